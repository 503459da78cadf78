#include "game/store/staff/Cleaner.h"

#include "engine/core/Fields.h"
#include "engine/navigation/NavAgent.h"
#include "game/boot/PerformanceManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/StaffTables.h"
#include "game/data/persistence/RealTimer.h"
#include "game/data/persistence/SceneData.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/stations/GarbageSpawner.h"
#include "game/store/staff/CleanerAssigner.h"
#include "game/store/staff/Facing.h"

namespace Tolvane::Brimwork::Workers {
namespace {

float Boost() { return Misc::RealTimer::IsCleanerBufferOn() ? kBoostFactor : 1; }

}  // namespace

ENGINE_REGISTER(Cleaner);

void Cleaner::Initialize(int cleanerIndex, engine::Vec3 idlePoint, engine::Vec3 binPoint, CleanerAssigner& assigner,
                         float collectTime, float throwTime) {
  _idx = cleanerIndex;
  _idlePoint = idlePoint;
  _binPoint = binPoint;
  _cleanerAssigner = assigner;
  _collectTime = collectTime;
  _throwTime = throwTime;
  SearchNextPoint();
}

void Cleaner::LookUpLevels(const StaffData& record) {
  const UpgradeEmployeeDatabase& table = ConfigManager::UpgradeEmployeeDB();
  _inventoryManager->ChangeCapacity(table.GetCleanerCapacity(_idx, record.CapacityLevel));
  _moveSpeed = table.GetCleanerMoveSpeed(_idx, record.MoveSpeedLevel);
  _collectTime = table.GetCleanerCollectTime(_idx, record.CollectTimeLevel);
}

bool Cleaner::ShowsHireEffect() const { return Misc::PerformanceManager::IsMiddleOrHigh(); }

float Cleaner::CollectTime() const { return _collectTime / Boost(); }

float Cleaner::ThrowTime() const { return _throwTime / Boost(); }

void Cleaner::OnUpdate() {
  if (!_cleanerAssigner) return;
  _navMeshAgent->speed = _moveSpeed * Boost();
  Work();
  StaffMember::OnUpdate();
}

void Cleaner::Work() {
  if (cleanerState == CleanerState::Idle) {
    SearchNextPoint();
  } else if (!HasArrived()) {
    if (cleanerState == CleanerState::Collect && !IsGarbageStillThere()) SearchNextPoint();
  } else if (cleanerState == CleanerState::Wait) {
    Wait();
  } else {
    isWaitCollect = std::exchange(cleanerState, CleanerState::Wait) == CleanerState::Collect;
  }
}

void Cleaner::Wait() {
  PlayMove(0);
  if (!isWaitCollect) {
    if (!_inventoryManager->HasAnyVisiblePickable()) SearchNextPoint();
  } else if (!IsGarbageStillThere()) {
    SearchNextPoint();
  } else if (_inventoryManager->IsFull()) {
    // The seat next door has filled its hands, so this garbage must wait for the next round.
    _garbageSpawner->IsCleanerCollecting = false;
    SearchNextPoint();
  } else {
    TurnToward(GetObject(), _garbageSpawner->GetObject().Position());
  }
}

void Cleaner::SearchNextPoint() {
  _garbageSpawner = _cleanerAssigner->GetNextGarbagePoint(*this);
  if (_garbageSpawner && !_inventoryManager->IsFull()) {
    _garbageSpawner->IsCleanerCollecting = true;
    GoTo(_garbageSpawner->CollectPoint, CleanerState::Collect);
  } else if (_garbageSpawner || _inventoryManager->HasAnyVisiblePickable()) {
    GoTo(_binPoint, CleanerState::Throw);
  } else {
    GoTo(_idlePoint, CleanerState::Idle);
  }
}

void Cleaner::GoTo(engine::Vec3 target, CleanerState state) {
  cleanerState = state;
  _targetPos = target;
  if (state == CleanerState::Idle && HasArrived()) return Rest();
  _navMeshAgent->SetDestination(target);
  PlayMove(1);
}

void Cleaner::Rest() {
  _navMeshAgent->ClearPath();
  PlayMove(0);
}

bool Cleaner::HasArrived() const {
  return engine::SquaredDistance(Position(), _targetPos) < arriveDistance * arriveDistance;
}

bool Cleaner::IsGarbageStillThere() const { return _garbageSpawner && _garbageSpawner->IsExistGarbage; }

}  // namespace Tolvane::Brimwork::Workers
