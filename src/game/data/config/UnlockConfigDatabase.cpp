/*
 * Turns a flat table of unlock rows into a graph of prerequisites. Init indexes the rows by branch
 * and order, decides for each row what kind of condition holds it back, then links it to the rows
 * before it, which get a link back. The index and the links are raw pointers into UnlockConfigs,
 * so adding a row marks the table unresolved. The two map accessors, and FindGroup and the
 * neighbour searches through them, run Init again on their next use.
 */
#include "game/data/config/UnlockConfigDatabase.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/util/Debug.h"

namespace Tolvane {

using PreCondition = UnlockConfig::UnlockPreConditionType;

void UnlockConfigDatabase::Describe(engine::Fields<UnlockConfigDatabase>& fields) {
  ENGINE_FIELDS(fields, UnlockConfigs);
}

void UnlockConfigDatabase::AddUnlockConfig(UnlockConfig row) {
  row.ParseColumns();
  UnlockConfigs.push_back(std::move(row));
  // push_back may move the whole vector, which leaves the pointers in the indexes and links
  // dangling until Init rebuilds them.
  isResolved = false;
}

void UnlockConfigDatabase::ResolveUnlockConfigs(const engine::Ref<StoreLevelConfigDatabase>& storeLevelConfigDatabase) {
  // Only keeps the reference. The locks are read in Init, so this has to come before the table is
  // resolved.
  _storeLevelConfigDatabase = storeLevelConfigDatabase;
}

void UnlockConfigDatabase::Init() {
  // Set first because FindGroup, used below, goes through BranchOrderUnlockConfigs, which would
  // otherwise call Init again without end.
  isResolved = true;
  IndexRows();
  for (UnlockConfig& row : UnlockConfigs) {
    row.preUnlockConfigs.clear();
    row.afterUnlockConfigs.clear();
    // Never null here, as IndexRows has just put the row into this very group. The row itself is
    // among its group.
    row.SameBranchOrderUnlockConfigs = *FindGroup(row.branch, row.order);
    row.storeLevel = LevelsThatLock(row);
    row.preConditionType = FindUnlockConfigUnlockPreConditionType(row);
  }
  // A second pass, since Link also writes to the prerequisite's afterUnlockConfigs. In a single
  // pass, a row that names a later one would have its back link wiped when that later row was
  // cleared.
  for (UnlockConfig& row : UnlockConfigs) ResolveUnlockConfig(row);
}

void UnlockConfigDatabase::IndexRows() {
  _branchUnlockConfigs.clear();
  _branchOrderUnlockConfigs.clear();
  for (const UnlockConfig& row : UnlockConfigs) {
    _branchUnlockConfigs[row.branch].push_back(&row);
    _branchOrderUnlockConfigs[row.branch][row.order].push_back(&row);
  }
  // The sort is stable, so rows that share an order keep their table order.
  for (auto& [branch, rows] : _branchUnlockConfigs) std::ranges::stable_sort(rows, {}, &UnlockConfig::order);
}

std::vector<int> UnlockConfigDatabase::LevelsThatLock(const UnlockConfig& row) const {
  std::vector<int> levels;
  // Without a level table no row counts as locked by a store level.
  if (!_storeLevelConfigDatabase) return levels;
  for (const StoreLevelConfig& level : _storeLevelConfigDatabase->StoreLevelConfigs) {
    const bool isHere =
        level.StoreLevelLockPositionBranch == row.branch && level.StoreLevelLockPositionOrder == row.order;
    if (level.HasStoreLevelLock && isHere) levels.push_back(level.Level);
  }
  return levels;
}

PreCondition UnlockConfigDatabase::FindUnlockConfigUnlockPreConditionType(const UnlockConfig& row) {
  // The first match wins: a row locked by a store level gets no links, even when its PreCondition
  // column is filled.
  if (!row.storeLevel.empty()) return PreCondition::StoreLevel;
  if (!row.PreCondition.empty()) return PreCondition::SpecificBranchOrder;
  if (FindPreviousOrderUnlockConfig(row.branch, row.order)) return PreCondition::NormalBranchOrder;
  return PreCondition::FirstOrder;
}

void UnlockConfigDatabase::ResolveUnlockConfig(UnlockConfig& row) {
  if (row.preConditionType == PreCondition::SpecificBranchOrder) {
    LinkToNamedGroups(row);
  } else if (row.preConditionType == PreCondition::NormalBranchOrder) {
    Link(row, *FindPreviousOrderUnlockConfig(row.branch, row.order));
  }
}

void UnlockConfigDatabase::LinkToNamedGroups(UnlockConfig& row) {
  // Spaces go before the split, so names may be spaced freely around the commas. An unknown group
  // is logged and passed over, and the others are still linked.
  for (const std::string& name : engine::Split(engine::Replace(row.PreCondition, " ", ""), ',')) {
    const auto [branch, order] = UnlockGroup::Parse(name);
    if (const Rows* group = FindGroup(branch, order)) {
      Link(row, *group);
    } else {
      Debug::LogErrorFormat("解锁配置错误，该解锁项 “{0}，{1}” 的前置解锁条件 “{2}” 是不存在的", row.Name,
                            row.BranchOrder, row.PreCondition);
    }
  }
}

void UnlockConfigDatabase::Link(UnlockConfig& row, const Rows& prerequisites) {
  for (const UnlockConfig* prerequisite : prerequisites) {
    row.preUnlockConfigs.push_back(prerequisite);
    // Rows hold const pointers, so the writable row is reached by its index, the pointer's
    // distance from the start of the vector. This works only for pointers into UnlockConfigs.
    UnlockConfigs[prerequisite - UnlockConfigs.data()].afterUnlockConfigs.push_back(&row);
  }
}

const std::map<int, UnlockConfig::Rows>& UnlockConfigDatabase::BranchUnlockConfigs() {
  if (!isResolved) Init();
  return _branchUnlockConfigs;
}

const std::map<int, std::map<int, UnlockConfig::Rows>>& UnlockConfigDatabase::BranchOrderUnlockConfigs() {
  if (!isResolved) Init();
  return _branchOrderUnlockConfigs;
}

const UnlockConfig::Rows* UnlockConfigDatabase::FindGroup(int branch, int order) {
  const auto groups = BranchOrderUnlockConfigs().find(branch);
  if (groups == _branchOrderUnlockConfigs.end()) return nullptr;
  const auto group = groups->second.find(order);
  return group == groups->second.end() ? nullptr : &group->second;
}

const UnlockConfig::Rows* UnlockConfigDatabase::FindPreviousOrderUnlockConfig(int branch, int order) {
  // Steps over gaps: with orders 1, 2 and 5, the search from 5 tries 4 and 3, then returns group
  // 2. Orders below 1 are never tried, so order 1 has no predecessor.
  for (int earlier = order - 1; earlier >= 1; --earlier) {
    if (const Rows* group = FindGroup(branch, earlier)) return group;
  }
  return nullptr;
}

const UnlockConfig::Rows* UnlockConfigDatabase::FindNextOrderUnlockConfig(int branch, int order) {
  const auto groups = BranchOrderUnlockConfigs().find(branch);
  if (groups == _branchOrderUnlockConfigs.end()) return nullptr;
  const auto next = groups->second.upper_bound(order);
  // With orders 1, 2 and 5 there are three groups, so from 2 the step of 3 to order 5 is allowed.
  // With only 1 and 6, the step of 5 exceeds two groups and gives null.
  const bool isWithinReach = next != groups->second.end() && next->first - order <= std::ssize(groups->second);
  return isWithinReach ? &next->second : nullptr;
}

bool UnlockConfigDatabase::CheckIfUnlockConfigExsit(int branch, int order, const std::string& id) const {
  // Scans the table itself, so it needs no resolved index and can stay const.
  return std::ranges::any_of(UnlockConfigs, [&](const UnlockConfig& row) {
    return row.branch == branch && row.order == order && row.ID == id;
  });
}

int UnlockConfigDatabase::GetFirstADCashReward(int storeIndex) const {
  // Row 0 is the first in table order, whatever its branch and order. An empty table makes at
  // throw std::out_of_range.
  return UnlockConfigs.at(0).GetAdCashRewardWithRebirthRate(storeIndex);
}

int UnlockConfigDatabase::GetFirstOfflineRewardLimit(int storeIndex) const {
  return UnlockConfigs.at(0).GetOfflineRewardLimitWithRebirthRate(storeIndex);
}

int UnlockConfigDatabase::GetFirstOfflineRewardSpeed(int storeIndex) const {
  return UnlockConfigs.at(0).GetOfflineRewardSpeedWithRebirthRate(storeIndex);
}

}  // namespace Tolvane
