/*
 * Makes a restocker for each hired slot and works out which shelves it serves. The base class
 * decides when a slot is filled and calls Create, which places the employee, hands it its supply
 * runs and then sets capacity and speed from the saved levels. For an upgrade the saved level
 * rises first, and only then is the new figure passed to the employee, if the slot has one.
 */
#include "game/store/staff/ShelfEmployeeAssigner.h"

#include "engine/core/Fields.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/StaffTables.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"
#include "game/store/staff/ShelfEmployee.h"
#include "game/util/Debug.h"

namespace Tolvane::Brimwork::Workers {

void ShelfEmployeeAssigner::Describe(engine::Fields<ShelfEmployeeAssigner>& fields) {
  fields.Inherit<StaffAssigner>();
  ENGINE_FIELDS(fields, storageEmployeeTemplate);
}

ENGINE_REGISTER(ShelfEmployeeAssigner);

std::map<int, StaffData>& ShelfEmployeeAssigner::Records() const {
  return PersistenceData::Instance().SceneData.Dic_ShelfEmployeeData;
}

StaffMember& ShelfEmployeeAssigner::Create(int slot, const StaffData& levels) {
  auto& employee = storageEmployeeTemplate.Instantiate(InstantiatingPoints()[slot], {}).Require<ShelfEmployee>();
  employee.GetObject().SetName("Shelf Employee " + std::to_string(slot));
  employee.Initialize(*this, slot, GetShelfProductFromStorageList(GetShelfEmployeeHandleShelfList(slot)));
  // The levels come from the saved record, so an employee brought back from a save starts with the
  // upgrades it already had.
  employee.UpdateWorkerParams(Upgrades().GetShelfEmployeeCapacity(slot, levels.CapacityLevel),
                              Upgrades().GetShelfEmployeeSpeed(slot, levels.MoveSpeedLevel));
  return employee;
}

void ShelfEmployeeAssigner::UpgradeShelfEmployeeMoveSpeed(int idx) {
  const int level = RaiseLevel(idx, &StaffData::MoveSpeedLevel);
  // The level counts even while the slot is empty, because Create reads it from the record when
  // the employee is made.
  if (auto* employee = Hired<ShelfEmployee>(idx))
    employee->UpdateWorkerMoveSpeed(Upgrades().GetShelfEmployeeSpeed(idx, level));
}

void ShelfEmployeeAssigner::UpgradeShelfEmployeeCapacity(int idx) {
  const int level = RaiseLevel(idx, &StaffData::CapacityLevel);
  if (auto* employee = Hired<ShelfEmployee>(idx))
    employee->UpdateWorkerCapacity(Upgrades().GetShelfEmployeeCapacity(idx, level));
}

bool ShelfEmployeeAssigner::IsStorageShelfBeingOccupied(const StorageShelf& storage) const {
  return std::ranges::any_of(_activeEmployees, [&](const auto& entry) {
    // The cast holds because Assign fills the map only with what Create returns, and here that is
    // a ShelfEmployee.
    return static_cast<const ShelfEmployee&>(*entry.second).Occupies(storage);
  });
}

std::vector<Shelf*> ShelfEmployeeAssigner::GetShelfEmployeeHandleShelfList(int idx) {
  std::vector<Shelf*> shelves;
  for (const auto& row : ConfigManager::EmployeeHandleAreaConfigDatabase().EmployeeHandleAreaConfigs) {
    if (row.EmployeeIndex != idx) continue;
    for (Shelf* shelf : InstanceManager::Instance()->shelves) {
      // Adds a shelf once for each time its ID stands in the row: IDs 3, 5, 3 give shelf 3 twice.
      // The order follows the store's shelves, not the row.
      shelves.insert(shelves.end(), std::ranges::count(row.WorkAreaIDs, shelf->ID), shelf);
    }
  }
  return shelves;
}

std::vector<SupplyRun> ShelfEmployeeAssigner::GetShelfProductFromStorageList(const std::vector<Shelf*>& shelves) {
  const auto& storages = InstanceManager::Instance()->storages;
  std::vector<SupplyRun> runs;
  for (Shelf* shelf : shelves) {
    const auto storage = std::ranges::find_if(storages, [&](const StorageShelf* candidate) {
      return candidate->GetPickableDefinition() == shelf->GetPickableDefinition();
    });
    if (storage == storages.end()) {
      Debug::LogErrorFormat("Shelf {0} cannot be restocked: no storage shelf holds its product", shelf->ID);
    } else {
      // Runs keep the order of the shelves, but a shelf left out shifts the index of those after
      // it.
      runs.push_back({shelf, *storage});
    }
  }
  return runs;
}

}  // namespace Tolvane::Brimwork::Workers
