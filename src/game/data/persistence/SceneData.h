#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/config/UnlockConfig.h"
#include "game/data/persistence/StoreDataGlobal.h"

namespace Tolvane {

struct StaffData {
  static void Describe(engine::Fields<StaffData>& fields);

  bool UnlockState = false;
  int MoveSpeedLevel = 0;
  int CollectTimeLevel = 0;
  int CapacityLevel = 0;
};

// What has been built, hired and paid for in one store. Each store keeps it in a file of its own.
struct sceneData {
  static void Describe(engine::Fields<sceneData>& fields);

  // Makes it the record of that store before anything is built.
  void Init(int storeIndex);
  // Null while nothing has been paid into the row.
  const UnlockConfig::SaveData* FindProgress(int branch, int order, const std::string& id) const;

  std::string SerializationVerison = kSaveVersion;
  int StoreIndex = -1;
  std::map<std::string, int> IDtoLevels;
  std::map<std::string, int> IDtoModels;
  std::set<std::string> UnlockIDs;
  std::vector<int> ActiveBranches;
  std::map<int, int> ActiveBranchToCurrentOrderDic;
  std::map<std::string, std::vector<bool>> IDtoGarbageStates;  // by couch, then by seat
  std::map<std::string, bool> CounterIDtoCashierUnlockStateDic;
  bool StorageEmployeeHasAssigned = false;
  std::map<int, StaffData> Dic_ShelfEmployeeData;
  std::map<int, StaffData> Dic_CleanerData;
  std::map<std::string, bool> CustomeUnlockEventIDtoUnlockStateDic;
  std::map<std::string, bool> IDtoUnlockStateDic;
  std::map<int, std::map<int, std::map<std::string, UnlockConfig::SaveData>>> BranchOrderIDToConfigSaveDataDic;
  int CurrentAdCashReward = 0;
  std::map<std::string, std::vector<int>> VIPWaiterUnlockStateDic;  // by couch, the seats that have a waiter
  bool isFirstCashRewardGiven = false;
  bool couldActivityRebirth = false;
};

}  // namespace Tolvane
