/*
 * Finds or makes the scene's staff manager and answers for the assigners it refers to. Instance
 * and OnWake share the LiveInstance slot, and whichever comes first fills it.
 */
#include "game/store/staff/StaffManager.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/store/staff/CleanerAssigner.h"
#include "game/store/staff/ShelfEmployeeAssigner.h"
#include "game/store/staff/StorageEmployeeAssigner.h"
#include "game/store/thieves/PatrolAssigner.h"
#include "game/store/thieves/ThiefAssigner.h"
#include "game/util/Singleton.h"

namespace Tolvane {

void StaffManager::PatrolAndThiefShowCondition::Describe(engine::Fields<PatrolAndThiefShowCondition>& fields) {
  ENGINE_FIELDS(fields, showOnGameStart, branch, order, id, spawnThiefImmediately);
}

bool StaffManager::PatrolAndThiefShowCondition::IsUnlocked() const {
  return PersistenceData::Instance().IsUnlocked(branch, order, id);
}

void StaffManager::Describe(engine::Fields<StaffManager>& fields) {
  ENGINE_FIELDS(fields, storageEmployeeAssigner, shelfEmployeeAssigner, cleanerAssigner, thiefAssigner, patrolAssigner,
                patrolAndThiefShowCondition);
}

ENGINE_REGISTER(StaffManager);

StaffManager& StaffManager::Instance() {
  auto& instance = LiveInstance<StaffManager>();
  if (!instance) instance = engine::World::Instance().FindFirst<StaffManager>();
  // The new manager isn't stored here; its own OnWake puts it in the slot.
  return instance ? *instance : engine::Object::Create("StaffManager").Add<StaffManager>();
}

void StaffManager::OnWake() {
  auto& instance = LiveInstance<StaffManager>();
  if (!instance) instance = this;
  // A later manager takes its whole object with it, including the other components there. One that
  // Instance had already found is the stored one and stays.
  if (instance != this) GetObject().Destroy();
}

bool StaffManager::HasAnyStorageEmployeeDoingUnloading() const {
  // Without an assigner the answer is false, which covers the empty manager that Instance makes.
  return storageEmployeeAssigner && storageEmployeeAssigner->HasAnyOneDoingUnloading();
}

}  // namespace Tolvane
