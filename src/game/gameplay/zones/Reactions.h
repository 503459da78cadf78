#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/Brimwork.h"

namespace engine {
class LookAtConstraint;
}

namespace Tolvane::Brimwork {

// A label that pops up, facing the camera, while the player is near.
class InteractablePopup final : public engine::Component {
 public:
  static void Describe(engine::Fields<InteractablePopup>& fields);

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Ref<engine::Object> _canvas;
  engine::Ref<engine::LookAtConstraint> _lookAtConstraint;
};

// Spins and bobs a pick-up for as long as it is enabled.
class InteractableTweener final : public engine::Component {
 public:
  static void Describe(engine::Fields<InteractableTweener>& fields);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ease _tweenRotateEase = Ease::Linear;
  Ease _tweenMoveEase = Ease::InOutSine;
  tween::Tween _rotateTween;
  tween::Tween _moveTween;
};

// Holds a lid open while the player is near.
class LidOpener final : public engine::Component {
 public:
  static void Describe(engine::Fields<LidOpener>& fields);

 private:
  void OnTriggerEnter(engine::Collider& other) override { Swing(other, 90); }
  void OnTriggerExit(engine::Collider& other) override { Swing(other, 0); }
  void Swing(const engine::Collider& visitor, float degrees) const;

  engine::Ref<engine::Object> _lidTransform;
};

// Runs what the scene binds to it when the player steps into its trigger volume and when he leaves it. Nobody else
// sets it off.
class PlayerTriggerActions final : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerTriggerActions>& fields);

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::ActionList onPlayerEnter;
  engine::ActionList onPlayerExit;
};

}  // namespace Tolvane::Brimwork
