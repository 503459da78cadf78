/*
 * Drives an agent through collecting, throwing away and resting. Update acts on arrival: a walk to
 * a seat or the bin turns into Wait, and Wait ends once the garbage is gone or the hands are
 * empty. The items are moved elsewhere; here only their effects are watched.
 */
#include "game/store/staff/CleaningRound.h"

#include "engine/navigation/NavAgent.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/stations/GarbageSpawner.h"
#include "game/store/staff/Facing.h"

namespace Tolvane::Brimwork::Workers {

void CleaningRound::Update() {
  if (state == State::Idle) {
    SearchNextPoint();
  } else if (!HasArrived()) {
    // Garbage that vanishes during the walk ends the trip early.
    if (state == State::Collect && !IsGarbageStillThere()) SearchNextPoint();
  } else if (state == State::Wait) {
    Wait();
  } else {
    // Remembers which walk led to this wait before the state is overwritten, since Wait has to
    // tell seat from bin.
    isWaitCollect = std::exchange(state, State::Wait) == State::Collect;
  }
}

void CleaningRound::Wait() {
  if (!isWaitCollect) {
    if (!setup.hands->HasAnyVisiblePickable()) SearchNextPoint();
  } else if (!IsGarbageStillThere()) {
    SearchNextPoint();
  } else if (setup.hands->IsFull()) {
    // The seat next door has filled its hands, so this garbage must wait for the next round.
    _garbageSpawner->IsCleanerCollecting = false;
    SearchNextPoint();
  } else {
    TurnToward(setup.agent->GetObject(), _garbageSpawner->GetObject().Position());
  }
}

// With garbage and room it claims the spot and goes there; with garbage but full hands, or with a
// load and no garbage, it goes to the bin; otherwise home.
void CleaningRound::SearchNextPoint() {
  _garbageSpawner = setup.findGarbage();
  if (_garbageSpawner && !setup.hands->IsFull()) {
    _garbageSpawner->IsCleanerCollecting = true;
    GoTo(_garbageSpawner->CollectPoint, State::Collect);
  } else if (_garbageSpawner || setup.hands->HasAnyVisiblePickable()) {
    GoTo(setup.binPoint, State::Throw);
  } else {
    GoTo(setup.idlePoint, State::Idle);
  }
}

void CleaningRound::GoTo(engine::Vec3 target, State newState) {
  state = newState;
  _targetPos = target;
  // IsWalking reads both the state and the target, so they are set first. Someone already at the
  // idle point gets no new path.
  if (IsWalking()) {
    setup.agent->SetDestination(target);
  } else {
    setup.agent->ClearPath();
  }
}

bool CleaningRound::HasArrived() const {
  return engine::Distance(setup.agent->GetObject().Position(), _targetPos) < setup.arriveDistance;
}

bool CleaningRound::IsGarbageStillThere() const { return _garbageSpawner && _garbageSpawner->IsExistGarbage; }

}  // namespace Tolvane::Brimwork::Workers
