#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"

namespace Tolvane {

struct StoreLevelConfig {
  static void Describe(engine::Fields<StoreLevelConfig>& fields);

  // Fills the lock fields from the two texts.
  void ParseColumns();
  void OnLoaded() { ParseColumns(); }
  std::string GetDebugString() const;

  int Level = 0;
  int NextLevelRequiredExp = 0;
  int RewardCash = 0;  // paid on reaching this level
  int RewardToken = 0;
  int64_t rebirthReward = 0;
  double rebirthRate = 1;
  std::string StoreLevelLockShowTimeBranchOrder;  // the group after which this level's lock appears
  std::string StoreLevelLockPositionBranchOrder;  // the group that it holds back
  bool HasStoreLevelLock = false;
  int StoreLevelLockShowTimeBranch = 0;
  int StoreLevelLockShowTimeOrder = 0;
  int StoreLevelLockPositionBranch = 0;
  int StoreLevelLockPositionOrder = 0;
  bool IsRebrith = false;  // the store must be reborn to grow past this level
};

// A store's levels. The level is never saved: it follows from the stars, which keep counting across rebirths.
class StoreLevelConfigDatabase final : public engine::Asset {
 public:
  static void Describe(engine::Fields<StoreLevelConfigDatabase>& fields);

  void AddStoreLevelConfig(StoreLevelConfig row);
  void RebuildRebirthRate();

  // The level that so many stars reach.
  int GetStarAtLevel(int star) const;
  int GetLevelRequiredStar(int level) const;
  bool isMaxLevel(int level) const;
  // Also true at every level once no rebirth row is left.
  bool HasReachedMaxLevel(int level, int rebirthTimes) const;

  // Of the n-th rebirth row, counted from 1. Without one: level 0, the stars of the whole table, no reward.
  int GetRebirthLevelLimit(int n) const;
  int GetRebirthStarLimit(int n) const;
  int64_t GetRebirthReward(int n) const;
  bool HasReachedRebirthLimitLevel(int level, int rebirthTimes) const;
  bool HasReachedRebirthLimitLevelByStar(int star, int rebirthTimes) const;

  // For leaving that level.
  int GetLevelRewardMoney(int level) const;
  int GetLevelRewardToken(int level) const;

  // The levels of one rebirth cycle, the second one past its end.
  std::pair<int, int> GetBeginAndEndStoreLevelThreshold(int thresholdIdx) const;
  int GetCurStoreLevelThresholdIdx() const;
  int GetActivityStoreLevelThresholdIdx() const;
  int GetCurStoreLevelInterval() const;
  bool IsInStoreLevelThresholds(int thresholdIdx) const;

  std::vector<StoreLevelConfig> StoreLevelConfigs;
  std::vector<int> StoreRebrithThresholds;
  std::map<int, double> RebirthRate;  // by rebirths done, less one

 private:
  void OnLoaded() override;
  const StoreLevelConfig& LastRow() const;
  const StoreLevelConfig* FindRebirthRow(int n) const;
  const StoreLevelConfig* FindRewardRow(int level) const;
  int ThresholdIdxAt(int level) const;
};

}  // namespace Tolvane
