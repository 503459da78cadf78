#include "game/store/staff/CleanerAssigner.h"

#include <set>

#include "engine/core/Fields.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/StaffTables.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/stations/GarbageSpawner.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/Cleaner.h"

namespace Tolvane::Brimwork::Workers {
namespace {

std::map<int, std::set<std::string>> CouchIDsBySlot() {
  std::map<int, std::set<std::string>> ids;
  for (const auto& row : ConfigManager::EmployeeHandleAreaConfigDatabase().EmployeeHandleAreaConfigs) {
    if (row.employeeType != EmployeeType::Cleaner) continue;
    ids[row.EmployeeIndex].insert(row.WorkAreaIDs.begin(), row.WorkAreaIDs.end());
  }
  return ids;
}

}  // namespace

void CleanerAssigner::Describe(engine::Fields<CleanerAssigner>& fields) {
  fields.Inherit<StaffAssigner>();
  ENGINE_FIELDS(fields, cleanerTemplate, _upgradeCollectTimePositions, _idlePoints, _binPoints, _collectTime,
                _throwTime);
}

ENGINE_REGISTER(CleanerAssigner);

void CleanerAssigner::Validate() const {
  StaffAssigner::Validate();
  RequireOneForEachSlot(_upgradeCollectTimePositions, "_upgradeCollectTimePositions");
  RequireOneForEachSlot(_idlePoints, "_idlePoints");
  RequireOneForEachSlot(_binPoints, "_binPoints");
}

void CleanerAssigner::OnStart() {
  for (const auto& [slot, couchIDs] : CouchIDsBySlot()) {
    auto& spots = cleanerIndexToGarbagSpawner[slot];
    for (const Couch* couch : InstanceManager::Instance()->couches) {
      if (couchIDs.contains(couch->ID)) std::ranges::copy(couch->GarbageSpawners, std::back_inserter(spots));
    }
  }
  StaffAssigner::OnStart();
}

std::map<int, StaffData>& CleanerAssigner::Records() const {
  return PersistenceData::Instance().SceneData.Dic_CleanerData;
}

StaffMember& CleanerAssigner::Create(int slot) {
  auto& cleaner = cleanerTemplate.Instantiate(InstantiatingPoints()[slot], {}).Require<Cleaner>();
  cleaner.Initialize(slot, _idlePoints[slot], _binPoints[slot], *this, _collectTime, _throwTime);
  return cleaner;
}

void CleanerAssigner::UpgradeMoveSpeed(int idx) { Upgrade(idx, &StaffData::MoveSpeedLevel); }

void CleanerAssigner::UpgradeCapacity(int idx) { Upgrade(idx, &StaffData::CapacityLevel); }

void CleanerAssigner::UpgradeCollectSpeed(int idx) { Upgrade(idx, &StaffData::CollectTimeLevel); }

GarbageSpawner* CleanerAssigner::GetNextGarbagePoint(const Cleaner& cleaner) {
  const auto distanceTo = [&](const GarbageSpawner* spot) {
    return engine::SquaredDistance(spot->GetObject().Position(), cleaner.Position());
  };
  GarbageSpawner* nearest = nullptr;
  for (GarbageSpawner* spot : cleanerIndexToGarbagSpawner[cleaner.Idx()]) {
    if (!spot->IsExistGarbage || spot->IsCleanerCollecting) continue;
    if (!nearest || distanceTo(spot) < distanceTo(nearest)) nearest = spot;
  }
  return nearest;
}

}  // namespace Tolvane::Brimwork::Workers
