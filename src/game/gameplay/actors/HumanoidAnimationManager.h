#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/gameplay/Brimwork.h"

namespace engine {
class Animator;
}

namespace Tolvane::Brimwork {

// How every person is animated. A parameter with an empty name is not configured, and calls on it do nothing.
class HumanoidAnimationManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<HumanoidAnimationManager>& fields);

  // The animation eases towards it: 0 stands, 1 walks.
  void PlayMove(float moveMagnitude);
  void PlayInteraction(int type, float speed);
  void StopInteraction();
  void PlayHandHold(bool isHold);
  void PlayEnter();
  void PlayLeave();
  // One of the two, at random.
  void PlaySpecialMove();
  bool HasSpeicalMoveAnim() const { return !_specialMoveName.empty() || !_specialMove2Name.empty(); }

  engine::Ref<engine::Animator> _animator;

 private:
  void OnWake() override;
  void OnUpdate() override;
  bool Drives(int parameter) const { return parameter != 0 && _animator; }
  void Fire(int trigger);

  std::string _moveName = "Move";
  std::string _interactionName = "Interaction";
  std::string _interactionSpeedName = "InteractionSpeed";
  std::string _handHoldName = "HandHold";
  std::string _enterName;
  std::string _leaveName;
  std::string _specialMoveName;
  std::string _specialMove2Name;

  int _moveId = 0;
  int _interactionId = 0;
  int _interactionSpeedId = 0;
  int _handHoldId = 0;
  int _enterId = 0;
  int _leaveId = 0;
  int _specialMoveId = 0;
  int _specialMove2Id = 0;
  float currentMoveValue = 0;
  float moveTargetValue = 0;
};

}  // namespace Tolvane::Brimwork
