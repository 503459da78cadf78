#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/gameplay/inventory/IInteractor.h"

namespace engine {
class Animator;
class NavAgent;
class ParticleEmitter;
}  // namespace engine

namespace Tolvane {

class PatrolAssigner;

// The store's security guard. He waits at his hut until the store pays for him, by a purchase or a timed boost; then he
// rests and walks his round in turns, and runs to any thief he sees stealing while he walks. A touch catches the thief.
class Patrol final : public engine::Component, public Brimwork::IInteractor {
 public:
  enum class State { Deactive = 0, Idle = 1, Patrolling = 2, Chasing = 3 };

  static void Describe(engine::Fields<Patrol>& fields);

  void Initialize(PatrolAssigner& patrolAssigner);
  // Off duty, he heads home. On duty he first rests at a random point of his round.
  void SetPatrolActive();
  void SetPatrolDeactive() { currentState = State::Deactive; }
  void Active() { currentState = State::Idle; }

  State CurrentState() const { return currentState; }
  int currentPatrolPointIndex() const { return _currentPatrolPointIndex; }
  void SetCurrentPatrolPointIndex(int index);
  int GetPatrolPointCount() const;
  engine::Vec3 GetPatrolPoint(int index) const;
  bool IsAtPos(engine::Vec3 pos) const;
  void SetSpeed(float speed);
  void PatrolTo(engine::Vec3 target);
  bool HasThiefStealing() const;
  engine::Vec3 GetThiefPos() const;

  bool IsInteractable() const override { return false; }
  Brimwork::InteractorType CanInteractorType() const override { return Brimwork::InteractorType::Patrol; }

  engine::Ref<engine::ParticleEmitter> purchaseEffect;

 private:
  void OnEnable() override;
  void OnDisable() override { canRunUpdateTask = false; }
  void OnUpdate() override;

  // Someone who has not moved for a while is stuck, or has dawdled long enough: he moves on along his round.
  void UpdateDebug();
  void UpdateTask();
  void GoHome();
  void Rest(float elapsed);
  void WalkRound();
  void Chase(float elapsed);
  void WalkToNextPoint();
  void SetMove(float move);

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::NavAgent> navMeshAgent;
  float walkSpeed = 2;
  float runSpeed = 4;
  float idleDuration = 3;
  float atThiefPosStayDuration = 2;

  int _currentPatrolPointIndex = 0;
  State currentState = State::Deactive;
  engine::Vec3 thiefPos{0};
  float idleTimer = 0;
  float atThiefPosStayTimer = 0;
  engine::Vec3 currentPatrolPoint{0};
  engine::Vec3 lastPos{0};
  float lastPosStayTimer = 0;
  // The last arrival test, for a look in the debugger.
  mutable bool lastIsAtPosResult = false;
  mutable float lastIsAtPosDistance = 0;
  engine::Ref<PatrolAssigner> patrolAssigner;
  float lastUpdateTaskTime = 0;
  bool canRunUpdateTask = false;
};

}  // namespace Tolvane
