/*
 * Drives a guard through four states. Initialize leaves it Deactive, in which it goes to the
 * patrol house and stands there; SetPatrolActive starts the rounds. From then on a rest leads to
 * walking between the points, a theft noticed on the walk leads to a chase, and the chase ends in
 * another rest. OnUpdate first runs a check for a guard that has stopped moving, which can change
 * the state, and then the step for the current state.
 */
#include "game/store/thieves/Patrol.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/StaffManager.h"
#include "game/store/thieves/PatrolAssigner.h"
#include "game/store/thieves/PatrolHouse.h"
#include "game/store/thieves/ThiefAssigner.h"

namespace Tolvane {
namespace {

constexpr float kStuckSeconds = 10;
constexpr float kStillWithin = 0.02f;
constexpr float kArriveSlack = 0.5f;
constexpr float kTurnRate = 15;
constexpr float kMinTurnDegrees = 5;

// Null when the store has no thief assigner; the callers then act as if nobody were stealing.
const Brimwork::Workers::ThiefAssigner* Thieves() { return StaffManager::Instance().thiefAssigner.Get(); }

PatrolHouse* House() {
  const auto store = InstanceManager::Instance();
  return store ? store->patrolHouse.Get() : nullptr;
}

}  // namespace

void Patrol::Describe(engine::Fields<Patrol>& fields) {
  ENGINE_FIELDS(fields, animator, navMeshAgent, purchaseEffect, walkSpeed, runSpeed, idleDuration,
                atThiefPosStayDuration);
}

ENGINE_REGISTER(Patrol);

void Patrol::Initialize(PatrolAssigner& assigner) {
  patrolAssigner = assigner;
  _currentPatrolPointIndex = 0;
  currentState = State::Deactive;
  idleTimer = 0;
  atThiefPosStayTimer = 0;
  // Keeps the first step from counting the time before this call as rest.
  lastUpdateTaskTime = engine::Time::Now();
}

void Patrol::SetPatrolActive() {
  currentState = State::Idle;
  const int count = GetPatrolPointCount();
  SetCurrentPatrolPointIndex(count > 0 ? engine::Random::Instance().Range(0, count) : 0);
}

void Patrol::SetCurrentPatrolPointIndex(int index) {
  // An index outside the list falls back to 0, which covers an empty list too.
  _currentPatrolPointIndex = index >= 0 && index < GetPatrolPointCount() ? index : 0;
}

int Patrol::GetPatrolPointCount() const {
  return patrolAssigner ? static_cast<int>(patrolAssigner->patrolPointList.size()) : 0;
}

engine::Vec3 Patrol::GetPatrolPoint(int index) const {
  // Without a valid point the guard's own position is returned, so it has nowhere to walk.
  if (index < 0 || index >= GetPatrolPointCount()) return GetObject().Position();
  return patrolAssigner->patrolPointList[static_cast<std::size_t>(index)];
}

bool Patrol::IsAtPos(engine::Vec3 pos) const {
  lastIsAtPosDistance = engine::Distance(GetObject().Position(), pos);
  // The slack lets the guard count as arrived a little before the agent's own stopping distance:
  // 0.2 would give 0.7 units.
  lastIsAtPosResult = lastIsAtPosDistance < navMeshAgent->stoppingDistance + kArriveSlack;
  return lastIsAtPosResult;
}

void Patrol::SetSpeed(float speed) { navMeshAgent->speed = speed; }

void Patrol::PatrolTo(engine::Vec3 target) {
  currentPatrolPoint = target;
  navMeshAgent->SetDestination(target);
}

bool Patrol::HasThiefStealing() const { return Thieves() && Thieves()->HasThiefStealing(); }

engine::Vec3 Patrol::GetThiefPos() const { return Thieves() ? Thieves()->GetThiefStealingPos() : engine::Vec3(0); }

void Patrol::OnEnable() {
  // Holds the state steps back for the first 0.1 seconds; the standstill check runs regardless.
  After(0.1f, [this] { canRunUpdateTask = true; });
}

void Patrol::OnUpdate() {
  UpdateDebug();
  if (canRunUpdateTask) UpdateTask();
}

// Does more than its name says: a guard that hardly moves for 10 seconds is sent to the next
// point.
void Patrol::UpdateDebug() {
  if (currentState == State::Deactive) return;
  const engine::Vec3 position = GetObject().Position();
  // Measured from the last noted position, not the last frame, so slow steps add up until they
  // pass 0.02 units and restart the count.
  if (engine::Distance(position, lastPos) >= kStillWithin) {
    lastPos = position;
    lastPosStayTimer = 0;
    return;
  }
  lastPosStayTimer += engine::Time::Delta();
  if (lastPosStayTimer < kStuckSeconds) return;
  lastPosStayTimer = 0;
  // Applies to resting and chasing as well, so a rest or a stay at the thief's spot is cut short
  // once the guard has stood for 10 seconds.
  currentState = State::Patrolling;
  WalkToNextPoint();
}

void Patrol::UpdateTask() {
  const float now = engine::Time::Now();
  const float elapsed = now - lastUpdateTaskTime;
  switch (currentState) {
    case State::Deactive:
      GoHome();
      break;
    case State::Idle:
      Rest(elapsed);
      break;
    case State::Patrolling:
      WalkRound();
      break;
    case State::Chasing:
      Chase(elapsed);
      break;
  }
  // Updated in every state, so the elapsed time covers one step and not the whole time since the
  // last rest.
  lastUpdateTaskTime = now;
}

void Patrol::GoHome() {
  PatrolHouse* house = House();
  if (!house) return;
  if (!IsAtPos(house->StandPoint())) return navMeshAgent->SetDestination(house->StandPoint());
  SetMove(0);
  const engine::Vec3 facing = engine::Flat(house->LookAtPoint() - GetObject().Position());
  // Standing right on the point to look at leaves no direction, and so nothing to normalise.
  if (engine::SquaredLength(facing) <= 1e-5f) return;
  const engine::Quat wanted = engine::LookRotation(engine::Normalized(facing));
  // Within 5 degrees the guard stops turning, as the easing below only ever covers part of what is
  // left.
  if (engine::AngleBetween(GetObject().Rotation(), wanted) <= kMinTurnDegrees) return;
  // At 60 frames a second the share is 15/60, so each frame closes a quarter of the remaining
  // angle.
  GetObject().SetRotation(engine::Slerp(GetObject().Rotation(), wanted, engine::Time::Delta() * kTurnRate));
}

void Patrol::Rest(float elapsed) {
  SetSpeed(walkSpeed);
  SetMove(0);
  idleTimer += elapsed;
  if (idleTimer < idleDuration) return;
  idleTimer = 0;
  currentState = State::Patrolling;
  // The index hasn't changed during the rest, so after a chase the guard goes back to the point it
  // was making for.
  PatrolTo(GetPatrolPoint(_currentPatrolPointIndex));
}

void Patrol::WalkRound() {
  SetSpeed(walkSpeed);
  SetMove(1);
  // Thieves are looked for only in this state; a resting guard must set off before it notices one.
  if (HasThiefStealing()) {
    // The standstill check can break off a chase midway, so the count from that one is cleared
    // here.
    atThiefPosStayTimer = 0;
    // Taken once: the chase runs to this spot even if the thief moves on.
    thiefPos = GetThiefPos();
    PatrolTo(thiefPos);
    currentState = State::Chasing;
    return;
  }
  if (IsAtPos(currentPatrolPoint)) WalkToNextPoint();
}

void Patrol::Chase(float elapsed) {
  SetSpeed(runSpeed);
  if (!IsAtPos(thiefPos)) {
    SetMove(2);
    // Below roughly 0.32 units a second the agent counts as stopped, and the destination is set
    // again to get it moving.
    if (engine::SquaredLength(navMeshAgent->Velocity()) < 0.1f) navMeshAgent->SetDestination(thiefPos);
    return;
  }
  SetMove(0);
  // Zero marks the first step at the spot, so the fight is triggered once and not on every update.
  if (atThiefPosStayTimer == 0) animator->SetTrigger("Fight");
  atThiefPosStayTimer += elapsed;
  if (atThiefPosStayTimer < atThiefPosStayDuration) return;
  atThiefPosStayTimer = 0;
  currentState = State::Idle;
}

void Patrol::WalkToNextPoint() {
  const int count = GetPatrolPointCount();
  // Wraps round at the end: with 4 points, 3 is followed by 0. The check for an empty list also
  // avoids a division by zero.
  _currentPatrolPointIndex = count > 0 ? (_currentPatrolPointIndex + 1) % count : 0;
  PatrolTo(GetPatrolPoint(_currentPatrolPointIndex));
}

void Patrol::SetMove(float move) { animator->SetFloat("Move", move); }

}  // namespace Tolvane
