/*
 * Plays small scene reactions: a popup label, an idle spin and bob, a swinging lid and actions
 * bound in the scene. All but the tweener are set off by trigger events and ignore colliders that
 * IsPlayerMover rejects. The tweener follows its own enabling and disabling.
 */
#include "game/gameplay/zones/Reactions.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Constraints.h"
#include "engine/core/Fields.h"
#include "game/gameplay/helpers/TweenHelper.h"
#include "game/gameplay/zones/ZoneHelpers.h"

namespace Tolvane::Brimwork {

void InteractablePopup::Describe(engine::Fields<InteractablePopup>& fields) {
  ENGINE_FIELDS(fields, _canvas, _lookAtConstraint);
}
ENGINE_REGISTER(InteractablePopup);

void InteractablePopup::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayerMover(other)) return;
  _lookAtConstraint->target = engine::Camera::Main()->GetObject();
  _lookAtConstraint->SetEnabled(true);
  // A quick return can find the closing tween still running, and the two would pull the canvas
  // both ways.
  TweenHelper::KillAllTweens(*_canvas);
  TweenHelper::ShowSlowly(*_canvas, {1, 1, 1}, 0.5f);
}

void InteractablePopup::OnTriggerExit(engine::Collider& other) {
  if (!IsPlayerMover(other)) return;
  _lookAtConstraint->SetEnabled(false);
  TweenHelper::KillAllTweens(*_canvas);
  TweenHelper::DisappearSlowly(*_canvas);
}

void InteractableTweener::Describe(engine::Fields<InteractableTweener>& fields) {
  ENGINE_FIELDS(fields, _tweenRotateEase, _tweenMoveEase);
}
ENGINE_REGISTER(InteractableTweener);

void InteractableTweener::OnEnable() {
  // Both tweens are made together, so one stands for the pair. They move relative to where the
  // object is, so starting new ones in mid-bob would shift its resting place each time.
  if (_rotateTween.IsActive()) {
    _rotateTween.Resume();
    _moveTween.Resume();
    return;
  }
  _rotateTween = tween::RotateLocalBy(GetObject(), {0, 360, 0}, 2).Ease(_tweenRotateEase).Loops(tween::kForever);
  _moveTween =
      tween::MoveLocalBy(GetObject(), engine::kUp, 1).Ease(_tweenMoveEase).Loops(tween::kForever, tween::Loop::Yoyo);
}

// Pausing rather than killing leaves the tweens for OnEnable to resume.
void InteractableTweener::OnDisable() { tween::Pause(GetObject()); }

void LidOpener::Describe(engine::Fields<LidOpener>& fields) { ENGINE_FIELDS(fields, _lidTransform); }
ENGINE_REGISTER(LidOpener);

// The angle is a target and not a step, so leaving halfway through the opening still brings the
// lid to 0.
void LidOpener::Swing(const engine::Collider& visitor, float degrees) const {
  if (IsPlayerMover(visitor)) tween::RotateLocal(*_lidTransform, {degrees, 0, 0}, 0.5f);
}

void PlayerTriggerActions::Describe(engine::Fields<PlayerTriggerActions>& fields) {
  ENGINE_FIELDS(fields, onPlayerEnter, onPlayerExit);
}
ENGINE_REGISTER(PlayerTriggerActions);

void PlayerTriggerActions::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayerMover(other)) onPlayerEnter.Invoke();
}

void PlayerTriggerActions::OnTriggerExit(engine::Collider& other) {
  if (IsPlayerMover(other)) onPlayerExit.Invoke();
}

}  // namespace Tolvane::Brimwork
