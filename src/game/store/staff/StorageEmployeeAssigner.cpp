/*
 * Hires porters from an asset that holds their template, and remembers in the save that there is
 * one. OnStart goes through the same Assign as a first hire, so a restored porter starts its round
 * afresh at the spawn point.
 */
#include "game/store/staff/StorageEmployeeAssigner.h"

#include "engine/core/Fields.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/store/staff/StorageEmployee.h"
#include "game/util/Debug.h"

namespace Tolvane::Brimwork::Workers {

void StorageEmployeeManager::Describe(engine::Fields<StorageEmployeeManager>& fields) {
  ENGINE_FIELDS(fields, storageEmployeeTemplate);
}

StorageEmployee& StorageEmployeeManager::AssignEmployee(engine::Vec3 loadPoint, engine::Vec3 unloadPoint,
                                                        float loadTime, float unloadTime,
                                                        engine::Vec3 instantiatingPoint) const {
  auto& porter = storageEmployeeTemplate.Instantiate(instantiatingPoint, {}).Require<StorageEmployee>();
  // Must come before the porter's first update, because it supplies the two points between which
  // it walks, and it also sends it off.
  porter.Initialize(loadPoint, unloadPoint, loadTime, unloadTime);
  return porter;
}

void StorageEmployeeAssigner::Describe(engine::Fields<StorageEmployeeAssigner>& fields) {
  ENGINE_FIELDS(fields, _storageEmployeeManager, _instantiatingPoint, _loadPoint, _unloadTarget, _loadTime,
                _unloadTime);
}

ENGINE_REGISTER(StorageEmployeeAssigner);

void StorageEmployeeAssigner::OnStart() {
  if (PersistenceData::Instance().SceneData.StorageEmployeeHasAssigned) Assign();
}

void StorageEmployeeAssigner::Assign() {
  // Leaves before the save is touched, so a porter that couldn't be made isn't recorded as hired.
  if (!_storageEmployeeManager || !_instantiatingPoint) return Debug::LogError(ToString() + " cannot make a porter");
  _activeEmployees.emplace_back(_storageEmployeeManager->AssignEmployee(_loadPoint, _unloadTarget, _loadTime,
                                                                        _unloadTime, _instantiatingPoint->Position()));
  // Set again, without effect, when OnStart is the caller.
  PersistenceData::Instance().SceneData.StorageEmployeeHasAssigned = true;
}

bool StorageEmployeeAssigner::HasAnyOneDoingUnloading() const {
  // One unloading porter is enough; with none hired the answer is false.
  return std::ranges::any_of(_activeEmployees, [](const auto& porter) { return porter->IsDoingUnloading(); });
}

}  // namespace Tolvane::Brimwork::Workers
