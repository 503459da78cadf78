#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace engine {
class Animator;
}

// Components that only put on a show.
namespace Tolvane {

// Spins an interface image.
class ImageLoopRoate final : public engine::Component {
 public:
  static void Describe(engine::Fields<ImageLoopRoate>& fields);

 private:
  void OnUpdate() override;

  float RotateSpeed = 500;  // degrees a second
};

// A fountain of goods: throws copies of a template up and outwards for a while.
class RigidProductGenerator final : public engine::Component {
 public:
  static void Describe(engine::Fields<RigidProductGenerator>& fields);

 private:
  void OnStart() override { StartRoutine(Generate()); }

  engine::Routine Generate();
  void ThrowOne() const;

  engine::Template productTemplate;
  float generateInterval = 1;
  float duration = 10;
  float minSpeed = 5;
  float maxSpeed = 15;
};

// Plays an animation for ten seconds when anything enters its trigger volume.
class TriggerCutscenePlayer final : public engine::Component {
 public:
  static void Describe(engine::Fields<TriggerCutscenePlayer>& fields);

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  // Authored disabled.
  engine::Ref<engine::Animator> director;
};

}  // namespace Tolvane
