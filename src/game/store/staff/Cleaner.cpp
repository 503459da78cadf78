/*
 * Joins a hired cleaner's body, upgrades and boost to the CleaningRound that decides where to go.
 * Initialize must come first, since it builds the round and releases OnUpdate, which then sets the
 * speed, advances the round and plays the matching movement each frame.
 */
#include "game/store/staff/Cleaner.h"

#include "engine/core/Fields.h"
#include "engine/navigation/NavAgent.h"
#include "game/boot/PerformanceManager.h"
#include "game/data/persistence/RealTimer.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/shop/circles/CircleAdRewardManager.h"
#include "game/store/staff/CleanerAssigner.h"

namespace Tolvane::Brimwork::Workers {

ENGINE_REGISTER(Cleaner);

void Cleaner::Initialize(int cleanerIndex, engine::Vec3 idlePoint, engine::Vec3 binPoint, CleanerAssigner& assigner,
                         float collectTime, float throwTime) {
  _idx = cleanerIndex;
  _collectTime = collectTime;
  _throwTime = throwTime;
  // The round asks for garbage through this callback and so needs to know nothing of the assigner.
  // It holds a plain pointer to this cleaner, who owns the round.
  const auto findGarbage = [this, hirer = engine::Ref(&assigner)] { return hirer->GetNextGarbagePoint(*this); };
  round = CleaningRound({_navMeshAgent, _inventoryManager, arriveDistance, idlePoint, binPoint, findGarbage});
  // Asks for garbage at once, so the index and the round must be set by now: the assigner looks up
  // the spots by CleanerIndex.
  SearchNextPoint();
  isInit = true;
}

// Sets all three values without the celebration that the single upgrades below bring.
void Cleaner::UpdateWorkerParams(int newCapacity, float newMoveSpeed, float newCollectTime) {
  _inventoryManager->ChangeCapacity(newCapacity);
  _moveSpeed = newMoveSpeed;
  _collectTime = newCollectTime;
}

void Cleaner::UpdateWorkerCapacity(int capacity) {
  _inventoryManager->ChangeCapacity(capacity);
  CelebrateUpgrade();
}

void Cleaner::UpdateWorkerMoveSpeed(float moveSpeed) {
  _moveSpeed = moveSpeed;
  CelebrateUpgrade();
}

void Cleaner::UpdateWorkerCollectTime(float collectTime) {
  _collectTime = collectTime;
  CelebrateUpgrade();
}

bool Cleaner::isBufferOn() const { return Misc::RealTimer::IsCleanerBufferOn(); }

float Cleaner::BuffFactor() const { return CircleAdReward::CircleAdRewardManager::CleanerBuffSpeed(); }

bool Cleaner::ShowsHireEffect() const { return Misc::PerformanceManager::IsMiddleOrHigh(); }

void Cleaner::OnUpdate() {
  if (!isInit) return;
  // Set anew each frame, so a boost that starts or ends takes effect without any notice.
  _navMeshAgent->speed = _moveSpeed * Boost();
  round.Update();
  PlayMove(round.IsWalking() ? 1 : 0);
  StaffMember::OnUpdate();
}

}  // namespace Tolvane::Brimwork::Workers
