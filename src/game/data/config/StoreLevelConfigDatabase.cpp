/*
 * Works out store levels, rebirth limits and level rewards from one table of rows. Stars are
 * turned into a level by spending them row by row, and a level into stars by adding the rows below
 * it. Rows flagged IsRebrith end a rebirth cycle; their levels are gathered in
 * StoreRebrithThresholds as rows are added, and their rates in RebirthRate by a separate rebuild.
 * The methods near the end place the saved store's level within those cycles. Rows must be added
 * in ascending level order, because the star walk and the threshold search rely on it.
 */
#include "game/data/config/StoreLevelConfigDatabase.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/util/Debug.h"

namespace Tolvane {

void StoreLevelConfig::Describe(engine::Fields<StoreLevelConfig>& fields) {
  ENGINE_FIELDS(fields, Level, NextLevelRequiredExp, RewardCash, RewardToken, rebirthReward, rebirthRate,
                StoreLevelLockShowTimeBranchOrder, StoreLevelLockPositionBranchOrder, IsRebrith);
}

void StoreLevelConfig::ParseColumns() {
  // Only the show-time text decides whether there is a lock; a position text alone is parsed but
  // leaves the flag false.
  HasStoreLevelLock = !StoreLevelLockShowTimeBranchOrder.empty();
  if (HasStoreLevelLock) {
    const UnlockGroup showTime = UnlockGroup::Parse(StoreLevelLockShowTimeBranchOrder);
    StoreLevelLockShowTimeBranch = showTime.branch;
    StoreLevelLockShowTimeOrder = showTime.order;
  }
  if (!StoreLevelLockPositionBranchOrder.empty()) {
    const UnlockGroup position = UnlockGroup::Parse(StoreLevelLockPositionBranchOrder);
    StoreLevelLockPositionBranch = position.branch;
    StoreLevelLockPositionOrder = position.order;
  }
}

std::string StoreLevelConfig::GetDebugString() const {
  return engine::Format(
      "Level: {0}, NextLevelRequiredExp: {1}, Reward: {2}, StoreLevelLockShowTimeBranchOrder: {3}, "
      "StoreLevelLockPositionBranchOrder: {4}, IsRebrith: {5}, rebirthReward: {6}, rebirthRate: {7}",
      Level, NextLevelRequiredExp, RewardCash, StoreLevelLockShowTimeBranchOrder, StoreLevelLockPositionBranchOrder,
      IsRebrith, rebirthReward, rebirthRate);
}

void StoreLevelConfigDatabase::Describe(engine::Fields<StoreLevelConfigDatabase>& fields) {
  ENGINE_FIELDS(fields, StoreLevelConfigs);
}

void StoreLevelConfigDatabase::OnLoaded() {
  // Adding appends to StoreLevelConfigs, so the loaded rows are moved out first; looping over the
  // same vector while it grows would invalidate the iteration. Going through the add method also
  // gathers the thresholds.
  for (StoreLevelConfig& row : std::exchange(StoreLevelConfigs, {})) AddStoreLevelConfig(std::move(row));
  RebuildRebirthRate();
}

// Does not touch RebirthRate, so call RebuildRebirthRate after the last row.
void StoreLevelConfigDatabase::AddStoreLevelConfig(StoreLevelConfig row) {
  row.ParseColumns();
  if (row.IsRebrith) StoreRebrithThresholds.push_back(row.Level);
  StoreLevelConfigs.push_back(std::move(row));
}

void StoreLevelConfigDatabase::RebuildRebirthRate() {
  RebirthRate.clear();
  for (const StoreLevelConfig& row : StoreLevelConfigs) {
    // The map's size before the insert is the next key, so rebirth rows with rates 1.5 and 2 are
    // stored under 0 and 1.
    if (row.IsRebrith) RebirthRate.emplace(static_cast<int>(RebirthRate.size()), row.rebirthRate);
  }
}

const StoreLevelConfig& StoreLevelConfigDatabase::LastRow() const {
  // On an empty table the subtraction wraps to a huge index and at() throws, where back() would be
  // undefined.
  return StoreLevelConfigs.at(StoreLevelConfigs.size() - 1);
}

// With 10, 20 and 30 stars required, 15 stars leave 5 after the first row, which is below 20, so
// the level is 2. Exactly 10 also gives level 2, since the test is strict. Stars beyond the table
// give the last level.
int StoreLevelConfigDatabase::GetStarAtLevel(int star) const {
  for (const StoreLevelConfig& row : StoreLevelConfigs) {
    if (star < row.NextLevelRequiredExp) return row.Level;
    star -= row.NextLevelRequiredExp;
  }
  return LastRow().Level;
}

// Sums the rows below the level: with 10, 20 and 30 required, level 3 takes 30 stars and level 1
// takes none.
int StoreLevelConfigDatabase::GetLevelRequiredStar(int level) const {
  int stars = 0;
  for (const StoreLevelConfig& row : StoreLevelConfigs) {
    if (row.Level < level) stars += row.NextLevelRequiredExp;
  }
  return stars;
}

bool StoreLevelConfigDatabase::isMaxLevel(int level) const { return level >= LastRow().Level; }

bool StoreLevelConfigDatabase::HasReachedMaxLevel(int level, int rebirthTimes) const {
  return isMaxLevel(level) || HasReachedRebirthLimitLevel(level, rebirthTimes);
}

// The count rises before the test, so the walk stops right on the n-th flagged row. Pass 1 or
// more: 0 already matches an unflagged first row.
const StoreLevelConfig* StoreLevelConfigDatabase::FindRebirthRow(int n) const {
  int rebirthRows = 0;
  for (const StoreLevelConfig& row : StoreLevelConfigs) {
    if (row.IsRebrith) ++rebirthRows;
    if (rebirthRows == n) return &row;
  }
  return nullptr;
}

int StoreLevelConfigDatabase::GetRebirthLevelLimit(int n) const {
  const StoreLevelConfig* row = FindRebirthRow(n);
  return row ? row->Level : 0;
}

int StoreLevelConfigDatabase::GetRebirthStarLimit(int n) const {
  const StoreLevelConfig* row = FindRebirthRow(n);
  // The highest int lies above any real level, so without a rebirth row the sum covers the whole
  // table, its last row included.
  return GetLevelRequiredStar(row ? row->Level : std::numeric_limits<int>::max());
}

int64_t StoreLevelConfigDatabase::GetRebirthReward(int n) const {
  const StoreLevelConfig* row = FindRebirthRow(n);
  return row ? row->rebirthReward : 0;
}

bool StoreLevelConfigDatabase::HasReachedRebirthLimitLevel(int level, int rebirthTimes) const {
  // The next rebirth to do is one more than those done. With a single rebirth row at level 10, no
  // rebirth done needs level 10; after one, the limit is 0 and level 1 already passes.
  return level >= GetRebirthLevelLimit(rebirthTimes + 1);
}

// Differs from the level test once the rebirth rows run out: here the stars must still cover the
// whole table.
bool StoreLevelConfigDatabase::HasReachedRebirthLimitLevelByStar(int star, int rebirthTimes) const {
  return star >= GetRebirthStarLimit(rebirthTimes + 1);
}

// Levels count from 1 and rows from 0, so the row at the level being left is that of the level reached.
const StoreLevelConfig* StoreLevelConfigDatabase::FindRewardRow(int level) const {
  if (level < std::ssize(StoreLevelConfigs)) return &StoreLevelConfigs.at(level);
  Debug::LogErrorFormat("商店升级后的等级:{0}大于上限!", level);
  return nullptr;
}

// With three rows, leaving level 1 pays the reward of row index 1, which is level 2. Leaving level
// 3 logs an error and pays 0.
int StoreLevelConfigDatabase::GetLevelRewardMoney(int level) const {
  const StoreLevelConfig* row = FindRewardRow(level);
  return row ? row->RewardCash : 0;
}

int StoreLevelConfigDatabase::GetLevelRewardToken(int level) const {
  const StoreLevelConfig* row = FindRewardRow(level);
  return row ? row->RewardToken : 0;
}

// Out-of-range indexes are clamped to the nearest cycle. Thresholds 10 and 20 give {0, 11} for
// index 0 and {11, 21} for index 1 or more. Without thresholds, at() throws.
std::pair<int, int> StoreLevelConfigDatabase::GetBeginAndEndStoreLevelThreshold(int thresholdIdx) const {
  const int idx = std::max(0, std::min(thresholdIdx, static_cast<int>(StoreRebrithThresholds.size()) - 1));
  return {idx == 0 ? 0 : StoreRebrithThresholds[idx - 1] + 1, StoreRebrithThresholds.at(idx) + 1};
}

// Finds the first threshold strictly above the level, held to the last one: with 10 and 20, level
// 9 gives 0, level 10 gives 1 and level 25 gives 1. Without thresholds the result is -1.
int StoreLevelConfigDatabase::ThresholdIdxAt(int level) const {
  const auto above = std::ranges::upper_bound(StoreRebrithThresholds, level) - StoreRebrithThresholds.begin();
  return static_cast<int>(std::min(above, std::ssize(StoreRebrithThresholds) - 1));
}

int StoreLevelConfigDatabase::GetCurStoreLevelThresholdIdx() const {
  return ThresholdIdxAt(PersistenceData::Instance().CurrentStoreLevel());
}

int StoreLevelConfigDatabase::GetActivityStoreLevelThresholdIdx() const {
  return ThresholdIdxAt(PersistenceData::Instance().ActivityStoreLevel());
}

int StoreLevelConfigDatabase::GetCurStoreLevelInterval() const {
  const int level = PersistenceData::Instance().CurrentStoreLevel();
  const int idx = ThresholdIdxAt(level);
  const int threshold = StoreRebrithThresholds.at(idx);
  if (level >= threshold) return threshold - StoreRebrithThresholds.at(idx - 1);
  // Counts from 0 at the first level after the previous threshold: with 10 and 20, level 15 gives
  // 4. At level 10 itself the sum is -1, which max raises to 0.
  return std::max(0, level - (idx == 0 ? 0 : StoreRebrithThresholds[idx - 1]) - 1);
}

bool StoreLevelConfigDatabase::IsInStoreLevelThresholds(int thresholdIdx) const {
  const auto [begin, end] = GetBeginAndEndStoreLevelThreshold(thresholdIdx);
  const int level = PersistenceData::Instance().CurrentStoreLevel();
  return level >= begin && level < end;
}

}  // namespace Tolvane
