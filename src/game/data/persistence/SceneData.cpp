/*
 * Lists the saved fields of a store's scene record and of its staff entries, resets that record
 * for a store, and looks up payment progress. The lookup walks three nested maps, by branch, then
 * by order, then by row id.
 */
#include "game/data/persistence/SceneData.h"

#include "engine/core/Fields.h"

namespace Tolvane {

void StaffData::Describe(engine::Fields<StaffData>& fields) {
  ENGINE_FIELDS(fields, UnlockState, MoveSpeedLevel, CollectTimeLevel, CapacityLevel);
}

void sceneData::Describe(engine::Fields<sceneData>& fields) {
  ENGINE_FIELDS(fields, SerializationVerison, StoreIndex, IDtoLevels, IDtoModels, UnlockIDs, ActiveBranches,
                ActiveBranchToCurrentOrderDic, IDtoGarbageStates, CounterIDtoCashierUnlockStateDic,
                StorageEmployeeHasAssigned, Dic_ShelfEmployeeData, Dic_CleanerData,
                CustomeUnlockEventIDtoUnlockStateDic, IDtoUnlockStateDic, BranchOrderIDToConfigSaveDataDic,
                CurrentAdCashReward, VIPWaiterUnlockStateDic, isFirstCashRewardGiven, couldActivityRebirth);
}

void sceneData::Init(int storeIndex) {
  *this = {};
  // Set after the reset, which puts StoreIndex back to -1.
  StoreIndex = storeIndex;
}

const UnlockConfig::SaveData* sceneData::FindProgress(int branch, int order, const std::string& id) const {
  // Each level uses find, so a miss adds no empty entry that would then be saved. The returned
  // pointer holds until its row is erased or Init replaces the record.
  const auto orders = BranchOrderIDToConfigSaveDataDic.find(branch);
  if (orders == BranchOrderIDToConfigSaveDataDic.end()) return nullptr;
  const auto group = orders->second.find(order);
  if (group == orders->second.end()) return nullptr;
  const auto row = group->second.find(id);
  return row == group->second.end() ? nullptr : &row->second;
}

}  // namespace Tolvane
