/*
 * Hires cleaners from saved levels and answers where garbage is to be fetched next. At start, the
 * work-area table and the store's couches are joined into two maps, from cleaner index and from
 * clean-bot index to garbage spots; each search then picks the nearest suitable spot from one
 * list. Upgrades go to the saved record first and then to the cleaner, if hired.
 */
#include "game/store/staff/CleanerAssigner.h"

#include <set>

#include "engine/core/Fields.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/StaffTables.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/stations/GarbageSpawner.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/CleanBot.h"
#include "game/store/staff/CleanBotStation.h"
#include "game/store/staff/Cleaner.h"

namespace Tolvane::Brimwork::Workers {
namespace {

using Spots = CleanerAssigner::Spots;

// Two passes: the first gathers the couch IDs of each employee index, the second walks the couches
// and collects their spots. The lists are built from the couches registered at that moment.
std::map<int, Spots> SpotsByIndex(EmployeeType kind) {
  std::map<int, std::set<std::string>> couchIDs;
  for (const auto& row : ConfigManager::EmployeeHandleAreaConfigDatabase().EmployeeHandleAreaConfigs) {
    // Several rows may name the same index; the set merges them, so a couch ID listed twice does
    // not add its spots twice.
    if (row.employeeType == kind) couchIDs[row.EmployeeIndex].insert(row.WorkAreaIDs.begin(), row.WorkAreaIDs.end());
  }
  std::map<int, Spots> spots;
  for (const Couch* couch : InstanceManager::Instance()->couches) {
    for (const auto& [index, ids] : couchIDs) {
      // A couch in the areas of two indices gives its spots to both, which is why searches must
      // deal with sharing.
      if (ids.contains(couch->ID)) std::ranges::copy(couch->GarbageSpawners, std::back_inserter(spots[index]));
    }
  }
  return spots;
}

// Returns null when no spot is wanted. Squared distances keep the order, as 3 and 4 units compare
// as 9 and 16, and on a tie the earlier spot stays.
GarbageSpawner* NearestSpot(const Spots& spots, engine::Vec3 from, bool (*isWanted)(const GarbageSpawner&)) {
  const auto distanceTo = [&](const GarbageSpawner* spot) {
    return engine::SquaredDistance(spot->GetObject().Position(), from);
  };
  GarbageSpawner* nearest = nullptr;
  for (GarbageSpawner* spot : spots) {
    if (isWanted(*spot) && (!nearest || distanceTo(spot) < distanceTo(nearest))) nearest = spot;
  }
  return nearest;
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
  // Both maps are filled before the base class starts, because a cleaner looks for garbage as soon
  // as Create initializes it.
  cleanerIndexToGarbagSpawner = SpotsByIndex(EmployeeType::Cleaner);
  cleanBotIndexToGarbagSpawner = SpotsByIndex(EmployeeType::CleanBot);
  StaffAssigner::OnStart();
}

std::map<int, StaffData>& CleanerAssigner::Records() const {
  return PersistenceData::Instance().SceneData.Dic_CleanerData;
}

StaffMember& CleanerAssigner::Create(int slot, const StaffData& levels) {
  auto& cleaner = cleanerTemplate.Instantiate(InstantiatingPoints()[slot], {}).Require<Cleaner>();
  cleaner.Initialize(slot, _idlePoints[slot], _binPoints[slot], *this, _collectTime, _throwTime);
  // Must follow Initialize, which writes the common collect time; in the other order it would
  // overwrite the one that belongs to the saved level.
  cleaner.UpdateWorkerParams(Upgrades().GetCleanerCapacity(slot, levels.CapacityLevel),
                             Upgrades().GetCleanerMoveSpeed(slot, levels.MoveSpeedLevel),
                             Upgrades().GetCleanerCollectTime(slot, levels.CollectTimeLevel));
  return cleaner;
}

void CleanerAssigner::UpgradeMoveSpeed(int idx) {
  // The level rises even when nobody is hired in this slot; Create reads it on a later hire.
  const int level = RaiseLevel(idx, &StaffData::MoveSpeedLevel);
  if (auto* employee = Hired<Cleaner>(idx)) employee->UpdateWorkerMoveSpeed(Upgrades().GetCleanerMoveSpeed(idx, level));
}

void CleanerAssigner::UpgradeCapacity(int idx) {
  const int level = RaiseLevel(idx, &StaffData::CapacityLevel);
  if (auto* employee = Hired<Cleaner>(idx)) employee->UpdateWorkerCapacity(Upgrades().GetCleanerCapacity(idx, level));
}

void CleanerAssigner::UpgradeCollectSpeed(int idx) {
  const int level = RaiseLevel(idx, &StaffData::CollectTimeLevel);
  if (auto* employee = Hired<Cleaner>(idx))
    employee->UpdateWorkerCollectTime(Upgrades().GetCleanerCollectTime(idx, level));
}

GarbageSpawner* CleanerAssigner::GetNextGarbagePoint(const Cleaner& cleaner) {
  // The collecting flag is the claim that a CleaningRound sets on setting out, and it keeps two
  // cleaners with a common couch from walking to the same seat.
  const auto isFree = [](const GarbageSpawner& spot) { return spot.IsExistGarbage && !spot.IsCleanerCollecting; };
  // An index without any spots gets an empty list here, and so the answer null.
  return NearestSpot(cleanerIndexToGarbagSpawner[cleaner.CleanerIndex()], cleaner.Position(), isFree);
}

GarbageSpawner* CleanerAssigner::GetNextGarbagePoint(const CleanBot& bot) {
  const auto isDirty = [](const GarbageSpawner& spot) { return spot.IsExistGarbage; };
  // The bot must have its station by now, as the station's index picks the list.
  return NearestSpot(cleanBotIndexToGarbagSpawner[bot.station->index], bot.GetObject().Position(), isDirty);
}

}  // namespace Tolvane::Brimwork::Workers
