/*
 * Moves goods from storages to shelves as a state machine run by a timer, while OnUpdate handles
 * speed, capacity, facing and the standstill watch each frame. A run goes from Idle to the
 * storage, waits there, goes to the shelf, waits again, and then moves on to another shelf of the
 * same product or back to Idle. The handing over itself happens elsewhere: inventory events raise
 * hasAddPickable and hasTakePickable, and the next decision reads them. Initialize must supply the
 * runs before decisions begin.
 */
#include "game/store/staff/ShelfEmployee.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "game/data/persistence/RealTimer.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/shop/circles/CircleAdRewardManager.h"
#include "game/store/facilities/Shelf.h"
#include "game/store/staff/Facing.h"
#include "game/store/staff/ShelfEmployeeAssigner.h"
#include "game/store/staff/StaffManager.h"
#include "game/util/Debug.h"

namespace Tolvane::Brimwork::Workers {
namespace {

constexpr int kFirstPriority = 71;
constexpr float kDecisionInterval = 0.1f;
// Compared with a squared speed, so walking begins at about 0.32 units a second.
constexpr float kWalkingSpeedSquared = 0.1f;
// Likewise squared: about 0.55 units from the remembered place count as having moved.
constexpr float kStandstillRadiusSquared = 0.3f;
constexpr float kStandstillSeconds = 30;
constexpr float kFirstStorageCheck = 30;
constexpr float kStorageCheckInterval = 10;
constexpr int kPatientChecks = 3;

Stock StockOf(const Shelf& shelf) {
  if (shelf.IsEmpty()) return Stock::Empty;
  return shelf.IsFull() ? Stock::Full : Stock::Low;
}

}  // namespace

void ShelfEmployee::Describe(engine::Fields<ShelfEmployee>& fields) {
  fields.Inherit<StaffMember>();
  ENGINE_FIELDS(fields, everyItemWaitTime, additionalWaitDuration);
}

ENGINE_REGISTER(ShelfEmployee);

void ShelfEmployee::OnWake() {
  StaffMember::OnWake();
  _inventoryManager->OnAddPickable.Add(*this, [this] { hasAddPickable = true; });
  _inventoryManager->OnTakePickable.Add(*this, [this] { hasTakePickable = true; });
}

void ShelfEmployee::Initialize(ShelfEmployeeAssigner& assigner, int idx, std::vector<SupplyRun> supplyRuns) {
  shelfEmployeeAssigner = assigner;
  _idx = idx;
  runs = std::move(supplyRuns);
  spawnPos = Position();
  // Gives each index its own priority: index 0 gets 71, index 2 gets 73.
  _navMeshAgent->priority = kFirstPriority + idx;
  // Counts as the run served last, so the first choice avoids it and restockers with the same list
  // need not all begin alike.
  _lastWorkingShelfIndex = engine::Random::Instance().Range(0, static_cast<int>(runs.size()));
  StartDeciding(kDecisionInterval);
}

void ShelfEmployee::StartDeciding(float interval) {
  // ReInit comes here again, so the old timers must go or decisions would run twice over. The
  // random first delay keeps restockers from deciding in step.
  CancelTimers();
  Every(engine::Random::Instance().Range(3.0f, 6.0f), interval, [this] { TaskUpdate(); });
  Every(kFirstStorageCheck, kStorageCheckInterval, [this] { DebugResume(); });
}

void ShelfEmployee::UpdateWorkerParams(int newCapacity, float newMoveSpeed) {
  _capacity = newCapacity;
  _moveSpeed = newMoveSpeed;
}

void ShelfEmployee::UpdateWorkerCapacity(int capacity) {
  _capacity = capacity;
  CelebrateUpgrade();
}

void ShelfEmployee::UpdateWorkerMoveSpeed(float moveSpeed) {
  _moveSpeed = moveSpeed;
  CelebrateUpgrade();
}

bool ShelfEmployee::isBufferOn() const { return Misc::RealTimer::IsStaffBufferOn(); }

float ShelfEmployee::BuffFactor() const { return CircleAdReward::CircleAdRewardManager::StaffBuffSpeed(); }

float ShelfEmployee::GetMoveSpeed() const { return _moveSpeed * Boost(); }

// The boost enlarges the load too: 5 items at a boost of 1.25 give 6.25, rounded to 6.
int ShelfEmployee::GetCapacity() const { return engine::RoundToInt(Boost() * static_cast<float>(_capacity)); }

// A storage counts as taken from the moment someone sets out for it, and is free again once they
// leave for the shelf.
bool ShelfEmployee::Occupies(const StorageShelf& storage) const {
  return current.storage == &storage && _currentState != State::GoingToShelf && _currentState != State::WaitingShelf;
}

void ShelfEmployee::OnUpdate() {
  _navMeshAgent->speed = GetMoveSpeed();
  _inventoryManager->ChangeCapacity(GetCapacity());
  PlayMove(engine::SquaredLength(_navMeshAgent->Velocity()) > kWalkingSpeedSquared ? 1 : 0);
  if (_currentState != State::Idle && HasArrived()) {
    // Outside Idle both ends of the run are set, because ChooseRun leaves Idle only with a storage
    // in hand and ReInit clears the run together with the state.
    TurnToward(GetObject(), Occupies(*current.storage) ? current.storage->GetPosition() : current.shelf->GetPosition());
  }
  WatchForStandstill();
  StaffMember::OnUpdate();
}

void ShelfEmployee::TaskUpdate() {
  switch (_currentState) {
    case State::Idle:
      return ChooseRun();
    case State::GoingToStorage:
      return ApproachStorage();
    case State::WaitngStorage:
      return WaitAtStorage();
    case State::GoingToShelf:
      return ApproachShelf();
    case State::WaitingShelf:
      return WaitAtShelf();
  }
}

void ShelfEmployee::ChooseRun() {
  // Leftovers and old flags must not reach the new run: a stale hasAddPickable would start the
  // wait at the storage before arrival.
  DropEverything();
  hasAddPickable = hasTakePickable = false;
  // With no candidate the index becomes -1, which excludes nothing, so someone with a single run
  // skips one decision and may then take it again.
  _lastWorkingShelfIndex = FindWorkingShelfIndex();
  current = _lastWorkingShelfIndex >= 0 ? runs[_lastWorkingShelfIndex] : SupplyRun{};
  if (current.storage) GoTo(*current.storage, State::GoingToStorage);
}

int ShelfEmployee::FindWorkingShelfIndex() const {
  std::vector<RunOutlook> outlooks;
  for (const auto& [shelf, storage] : runs) {
    outlooks.push_back({shelf->HasUnlocked() && storage->HasUnlocked(), StockOf(*shelf),
                        shelfEmployeeAssigner->IsStorageShelfBeingOccupied(*storage)});
  }
  const std::vector<int> candidates = MostUrgentRuns(outlooks, _lastWorkingShelfIndex);
  return candidates.empty() ? -1 : engine::Random::Instance().Pick(candidates);
}

void ShelfEmployee::ApproachStorage() {
  _isInteractable = HasArrived();
  // The wait begins with the first item received, not with arrival; until then the restocker
  // stands ready at the storage.
  if (hasAddPickable) BeginWaiting(State::WaitngStorage);
}

void ShelfEmployee::WaitAtStorage() {
  // Cleared for the coming walk, so that only an item taken at the shelf starts the wait there.
  hasTakePickable = false;
  const bool nothingMoreComes =
      current.storage->IsEmpty() && !StaffManager::Instance().HasAnyStorageEmployeeDoingUnloading();
  // Full hands alone do not end the wait; the minimum time must pass as well. Hands that are not
  // full may leave only when the storage is empty and no one is unloading.
  if ((_inventoryManager->IsFull() || nothingMoreComes) && HasWaitedEnough()) GoTo(*current.shelf, State::GoingToShelf);
}

void ShelfEmployee::ApproachShelf() {
  hasAddPickable = false;
  _isInteractable = HasArrived();
  if (hasTakePickable) {
    BeginWaiting(State::WaitingShelf);
  } else if (_inventoryManager->IsEmpty() || current.shelf->IsFull()) {
    TryGotoNearbyShelf();
  }
}

void ShelfEmployee::WaitAtShelf() {
  hasAddPickable = false;
  if (HasWaitedEnough()) TryGotoNearbyShelf();
}

// Takes what is left to the first other open shelf in the list that has room for the same product;
// the storage of the run stays as it was. Empty hands or no such shelf end the run.
void ShelfEmployee::TryGotoNearbyShelf() {
  const auto other = std::ranges::find_if(runs, [this](const SupplyRun& run) {
    return run.shelf != current.shelf && run.shelf->HasUnlocked() && !run.shelf->IsFull() &&
           run.shelf->GetPickableDefinition() == current.shelf->GetPickableDefinition();
  });
  if (other == runs.end() || _inventoryManager->IsEmpty()) {
    _currentState = State::Idle;
    return;
  }
  current.shelf = other->shelf;
  _lastWorkingShelfIndex = static_cast<int>(other - runs.begin());
  // The flag still stands from the shelf just left and would start the next wait during the walk.
  hasTakePickable = false;
  GoTo(*current.shelf, State::GoingToShelf);
}

void ShelfEmployee::GoTo(const Shelf& place, State state) {
  _currentState = state;
  _navMeshAgent->SetDestination(place.GetStaffPointWorld());
}

void ShelfEmployee::BeginWaiting(State state) {
  _currentState = state;
  beginWaitingTimeStamp = engine::Time::Now();
}

bool ShelfEmployee::HasArrived() const { return _navMeshAgent->RemainingDistance() < arriveDistance; }

bool ShelfEmployee::HasWaitedEnough() const {
  // Reckoned from the capacity, not the items held: at 0.2 seconds an item, 1 second extra and a
  // capacity of 5, the wait is 2 seconds.
  const float waitDuration =
      additionalWaitDuration + everyItemWaitTime * static_cast<float>(_inventoryManager->GetCapacity());
  return engine::Time::Now() - beginWaitingTimeStamp >= waitDuration;
}

void ShelfEmployee::DropEverything() {
  _isInteractable = false;
  _inventoryManager->ReleaseAll();
  ShowLoad();
}

// Time adds up while the restocker stays near the remembered place, and any real move starts it
// afresh. After 30 seconds they are reset, whatever their state.
void ShelfEmployee::WatchForStandstill() {
  if (engine::SquaredDistance(Position(), lastStayPos) >= kStandstillRadiusSquared) {
    lastStayPos = Position();
    lastStayPosStayTime = 0;
    return;
  }
  lastStayPosStayTime += engine::Time::Delta();
  if (lastStayPosStayTime < kStandstillSeconds) return;
  lastStayPosStayTime = 0;
  try {
    ReInit();
  } catch (const std::exception& error) {
    Debug::LogErrorFormat("ShelfEmployee {0} ReInit error: {1}, {2}", GetObject().Name(), error.what(), ToString());
  }
}

void ShelfEmployee::ReInit() {
  // An idle restocker stands still while every shelf of his is full, and is sent home as a matter of course; one that
  // stood still in the middle of a run was stuck, which the developer must hear of.
  const bool wasIdle = _currentState == State::Idle;
  GetObject().SetPosition(spawnPos);
  current = {};
  _currentState = State::Idle;
  // Not a choice of run 0 but its exclusion from the next one.
  _lastWorkingShelfIndex = 0;
  DropEverything();
  _navMeshAgent->SetDestination(spawnPos);
  StartDeciding(engine::Random::Instance().Range(0.08f, 0.12f));
  if (wasIdle) {
    Debug::engineLogger().Info("ShelfEmployee ReInit success");
  } else {
    Debug::LogError("ShelfEmployee ReInit success");
  }
}

// Looks in every 10 seconds; three checks in a row that find the restocker waiting at the storage
// renew the walk there. Since hasAddPickable is still set, the next decision begins the wait again
// with a new time stamp.
void ShelfEmployee::DebugResume() {
  count = _currentState == State::WaitngStorage ? count + 1 : 0;
  if (count < kPatientChecks) return;
  count = 0;
  GoTo(*current.storage, State::GoingToStorage);
}

}  // namespace Tolvane::Brimwork::Workers
