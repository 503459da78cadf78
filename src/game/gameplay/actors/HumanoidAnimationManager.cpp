/*
 * Drives a person's animator through parameter ids hashed once from the configured names on
 * waking. Most calls write to the animator at once, but PlayMove only stores a target, which
 * OnUpdate eases towards and writes each frame. Each write first passes Drives, so a missing
 * animator or an id of 0 makes it do nothing.
 */
#include "game/gameplay/actors/HumanoidAnimationManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Tolvane::Brimwork {
namespace {

// Share of the remaining gap closed per second: at 60 frames a second each frame closes a third,
// so 0 to 1 runs 0.33, 0.56, 0.70.
constexpr float kMoveBlendRate = 20;
// Easing by shares only nears the target; within this distance the value is set to it exactly.
constexpr float kMoveSnap = 0.01f;
// Written to the interaction parameter to end one, so no real interaction type may be -1.
constexpr int kNoInteraction = -1;

}  // namespace

void HumanoidAnimationManager::Describe(engine::Fields<HumanoidAnimationManager>& fields) {
  ENGINE_FIELDS(fields, _animator, _moveName, _interactionName, _interactionSpeedName, _handHoldName, _enterName,
                _leaveName, _specialMoveName, _specialMove2Name);
}
ENGINE_REGISTER(HumanoidAnimationManager);

void HumanoidAnimationManager::OnWake() {
  using engine::Animator;
  _moveId = Animator::Hash(_moveName);
  _interactionId = Animator::Hash(_interactionName);
  _interactionSpeedId = Animator::Hash(_interactionSpeedName);
  _handHoldId = Animator::Hash(_handHoldName);
  _enterId = Animator::Hash(_enterName);
  _leaveId = Animator::Hash(_leaveName);
  _specialMoveId = Animator::Hash(_specialMoveName);
  _specialMove2Id = Animator::Hash(_specialMove2Name);
  // An animator already wired in is kept; otherwise the children are searched, inactive ones too.
  if (!_animator) _animator = GetObject().GetInChildren<Animator>(engine::Inactive::Include);
  if (_animator) _animator->SetCullingMode(Animator::CullingMode::WhenVisible);
}

void HumanoidAnimationManager::OnUpdate() {
  currentMoveValue = engine::Lerp(currentMoveValue, moveTargetValue, kMoveBlendRate * engine::Time::Delta());
  if (std::abs(currentMoveValue - moveTargetValue) < kMoveSnap) currentMoveValue = moveTargetValue;
  if (Drives(_moveId)) _animator->SetFloat(_moveId, currentMoveValue);
}

void HumanoidAnimationManager::PlayMove(float moveMagnitude) { moveTargetValue = moveMagnitude; }

void HumanoidAnimationManager::PlayInteraction(int type, float speed) {
  // Both parameters must be configured, or neither is written.
  if (!Drives(_interactionId) || !Drives(_interactionSpeedId)) return;
  _animator->SetFloat(_interactionSpeedId, speed);
  _animator->SetInt(_interactionId, type);
}

void HumanoidAnimationManager::StopInteraction() {
  if (Drives(_interactionId)) _animator->SetInt(_interactionId, kNoInteraction);
}

void HumanoidAnimationManager::PlayHandHold(bool isHold) {
  if (Drives(_handHoldId)) _animator->SetBool(_handHoldId, isHold);
}

void HumanoidAnimationManager::PlayEnter() { Fire(_enterId); }

void HumanoidAnimationManager::PlayLeave() { Fire(_leaveId); }

void HumanoidAnimationManager::PlaySpecialMove() {
  // With only one move configured that one is played, and with both each has about an even chance.
  // With neither, Fire gets 0 and does nothing.
  const bool first = _specialMove2Id == 0 || (_specialMoveId != 0 && engine::Random::Instance().Value() > 0.5f);
  Fire(first ? _specialMoveId : _specialMove2Id);
}

void HumanoidAnimationManager::Fire(int trigger) {
  if (Drives(trigger)) _animator->SetTrigger(trigger);
}

}  // namespace Tolvane::Brimwork
