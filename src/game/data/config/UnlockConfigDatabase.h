#pragma once

#include <map>
#include <vector>

#include "engine/core/Asset.h"
#include "game/data/config/UnlockConfig.h"

namespace Tolvane {

class StoreLevelConfigDatabase;

// A store's unlock rows and the graph they form. Once it is resolved, rows stay where they are and may be pointed at.
class UnlockConfigDatabase final : public engine::Asset {
 public:
  using Rows = UnlockConfig::Rows;

  static void Describe(engine::Fields<UnlockConfigDatabase>& fields);

  void AddUnlockConfig(UnlockConfig row);
  // Names the level table whose locks hold rows back.
  void ResolveUnlockConfigs(const engine::Ref<StoreLevelConfigDatabase>& storeLevelConfigDatabase);
  void Init();

  // Each branch's rows by ascending order, and the groups. Both resolve the table when it is not yet.
  const std::map<int, Rows>& BranchUnlockConfigs();
  const std::map<int, std::map<int, Rows>>& BranchOrderUnlockConfigs();

  // Null when there is no such group.
  const Rows* FindGroup(int branch, int order);
  const Rows* FindPreviousOrderUnlockConfig(int branch, int order);
  // Looks only as many orders ahead as the branch has groups.
  const Rows* FindNextOrderUnlockConfig(int branch, int order);
  bool CheckIfUnlockConfigExsit(int branch, int order, const std::string& id) const;

  // What a store starts with: the first row's values at its rebirth rate.
  int GetFirstADCashReward(int storeIndex) const;
  int GetFirstOfflineRewardLimit(int storeIndex) const;
  int GetFirstOfflineRewardSpeed(int storeIndex) const;

  std::vector<UnlockConfig> UnlockConfigs;
  bool isResolved = false;

 private:
  void IndexRows();
  UnlockConfig::UnlockPreConditionType FindUnlockConfigUnlockPreConditionType(const UnlockConfig& row);
  void ResolveUnlockConfig(UnlockConfig& row);
  void LinkToNamedGroups(UnlockConfig& row);
  void Link(UnlockConfig& row, const Rows& prerequisites);
  std::vector<int> LevelsThatLock(const UnlockConfig& row) const;

  engine::Ref<StoreLevelConfigDatabase> _storeLevelConfigDatabase;
  std::map<int, Rows> _branchUnlockConfigs;
  std::map<int, std::map<int, Rows>> _branchOrderUnlockConfigs;
};

}  // namespace Tolvane
