#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/Brimwork.h"

namespace engine {
class Animator;
}

namespace Tolvane {

// Stays open while anyone is in the doorway.
class Door final : public engine::Component {
 public:
  static void Describe(engine::Fields<Door>& fields);

 private:
  void OnTriggerEnter(engine::Collider& other) override { Count(other, 1); }
  void OnTriggerExit(engine::Collider& other) override { Count(other, -1); }
  void Count(const engine::Collider& body, int change);

  engine::Ref<engine::Animator> _animator;
  int enterNumber = 0;
};

// Points its object's z at the camera.
class LookAtCamera final : public engine::Component {
 private:
  void OnUpdate() override;
};

// Points its object's z against the camera's, so that its face lies square to the screen.
class ParallelToCamera final : public engine::Component {
 private:
  void OnUpdate() override;
};

// Marks for whoever lays out a scene. They do nothing in the game.
class DisplayHelper final : public engine::Component {
 public:
  static void Describe(engine::Fields<DisplayHelper>& fields);

  bool stop = false;
};

class MoneyVariableMonitorHelper final : public engine::Component {};

}  // namespace Tolvane
