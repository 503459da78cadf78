/*
 * Checks the daily task tables at load, draws one task per tier for the day, and works out when
 * the next day's tasks are due. The draw lives in the account's save as row indices and types, so
 * the const methods here still change that save. GetTodayDailyTasks draws only when the save holds
 * no indices, and later calls read the same rows back. OnLoaded proves that types alone can never
 * block a later tier, which Draw relies on as it goes through the tiers in order.
 */
#include "game/data/config/DailyTaskConfigDataBase.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/ServerTimeLoader.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

// A reference into the account's save, so whatever is written through it changes the save's data
// directly.
DailyTaskData& Record() { return Account().DailyTaskPersistData; }

// Date() drops the time of day, so 07:15 and 22:40 on one day both give 09:00 of that day.
engine::DateTime RefreshOnDayOf(engine::DateTime local) {
  return local.Date().AddHours(DailyTaskConfigDataBase::TaskRefreshHour);
}

// Picks among the rows that are neither skipIndex nor of a type in `taken`. A skipIndex outside
// the tier, such as -1, rules out nothing.
int DrawRow(const std::vector<DailyTaskConfig>& tier, int skipIndex, const std::vector<DailyTaskType>& taken) {
  std::vector<int> candidates;
  for (int index = 0; index < std::ssize(tier); ++index) {
    if (index != skipIndex && std::ranges::count(taken, tier[index].Type) == 0) candidates.push_back(index);
  }
  if (!candidates.empty()) return engine::Random::Instance().Pick(candidates);
  Debug::LogError("获取随机每日任务失败!");
  // With no candidate left the draw still needs a row, and row 0 exists because OnLoaded refuses
  // an empty tier.
  return 0;
}

}  // namespace

void DailyTaskConfig::Describe(engine::Fields<DailyTaskConfig>& fields) {
  ENGINE_FIELDS(fields, ID, Type, RequiredValue, RewardValue);
}

void ListDailyTaskConfig::Describe(engine::Fields<ListDailyTaskConfig>& fields) {
  ENGINE_FIELDS(fields, DailyTaskConfigs);
}

void DailyTaskConfigDataBase::Describe(engine::Fields<DailyTaskConfigDataBase>& fields) {
  ENGINE_FIELDS(fields, DailyTaskConfigs, TutorialDailyTaskConfigs);
}

void DailyTaskConfigDataBase::OnLoaded() {
  // The number of tiers is settled first, because the loop below and RequireNewTypes index the
  // tiers up to kSlots.
  if (DailyTaskConfigs.size() != DailyTaskData::kSlots) {
    throw engine::ContentError(engine::Format("expected {0} tiers in DailyTaskConfigs, found {1}",
                                              DailyTaskData::kSlots, DailyTaskConfigs.size()));
  }
  const auto check = [](const DailyTaskConfig& task, const std::string& where) {
    if (task.Type == DailyTaskType::None || task.RequiredValue <= 0 || task.RewardValue <= 0) {
      throw engine::ContentError(where + ": a task needs a Type, and a RequiredValue and a RewardValue above 0");
    }
  };
  for (int tier = 0; tier < DailyTaskData::kSlots; ++tier) {
    const auto& rows = DailyTaskConfigs[tier].DailyTaskConfigs;
    if (rows.empty()) throw engine::ContentError(engine::Format("DailyTaskConfigs/{0} has no task", tier));
    for (std::size_t row = 0; row < rows.size(); ++row) {
      check(rows[row], engine::Format("DailyTaskConfigs/{0}/DailyTaskConfigs/{1}", tier, row));
    }
  }
  // Starts with no type taken and follows each possible sequence of types through the tiers.
  std::vector<DailyTaskType> taken;
  RequireNewTypes(0, taken);
  if (TutorialDailyTaskConfigs.size() != DailyTaskData::kSlots) {
    throw engine::ContentError(engine::Format("expected {0} TutorialDailyTaskConfigs, found {1}", DailyTaskData::kSlots,
                                              TutorialDailyTaskConfigs.size()));
  }
  for (std::size_t row = 0; row < TutorialDailyTaskConfigs.size(); ++row) {
    const DailyTaskConfig& task = TutorialDailyTaskConfigs[row];
    check(task, engine::Format("TutorialDailyTaskConfigs/{0}", row));
    const auto same = [&](const DailyTaskConfig& other) { return other.Type == task.Type; };
    // The row counts itself, so one match is normal and two mean a repeated type.
    if (std::count_if(TutorialDailyTaskConfigs.begin(), TutorialDailyTaskConfigs.end(), same) > 1) {
      throw engine::ContentError(
          engine::Format("TutorialDailyTaskConfigs/{0}: its type {1} stands twice", row, engine::EnumName(task.Type)));
    }
  }
}

// Tries each type this tier could draw after the types in `taken`, then goes one tier deeper. If
// tier 0 holds types A and B and tier 1 only A, drawing A first leaves tier 1 with nothing, so the
// table is refused even though drawing B would work.
void DailyTaskConfigDataBase::RequireNewTypes(int tier, std::vector<DailyTaskType>& taken) const {
  if (tier == DailyTaskData::kSlots) return;
  std::vector<DailyTaskType> offered;
  for (const DailyTaskConfig& task : DailyTaskConfigs[tier].DailyTaskConfigs) {
    // Rows that share a type lead to the same outcome, so each type is followed once.
    if (std::ranges::count(taken, task.Type) == 0 && std::ranges::count(offered, task.Type) == 0) {
      offered.push_back(task.Type);
    }
  }
  if (offered.empty()) {
    std::string types;
    for (const DailyTaskType type : taken) types += std::string(types.empty() ? "" : ", ") + engine::EnumName(type);
    throw engine::ContentError(engine::Format(
        "DailyTaskConfigs/{0} offers no task of a new type on a day whose earlier tiers drew {1}", tier, types));
  }
  for (const DailyTaskType type : offered) {
    // The push and the pop must stay paired: `taken` is shared by the whole recursion and has to
    // hold only the types of the current path.
    taken.push_back(type);
    RequireNewTypes(tier + 1, taken);
    taken.pop_back();
  }
}

std::string DailyTaskConfig::ToString() const {
  return engine::Format("DailyTaskConfig ID:{0},类型{1},实现数量:{2},奖励数量:{3}", ID, engine::EnumName(Type),
                        RequiredValue, RewardValue);
}

const std::vector<DailyTaskConfig>& DailyTaskConfigDataBase::GetTutorialDailyTasks() const {
  // Clearing first keeps repeated calls from piling up types. Only the types are recorded here;
  // NowDayTaskIdx is left as it was.
  Record().NowDayTaskType.clear();
  for (const DailyTaskConfig& task : TutorialDailyTaskConfigs) Record().NowDayTaskType.push_back(task.Type);
  return TutorialDailyTaskConfigs;
}

std::vector<DailyTaskConfig> DailyTaskConfigDataBase::GetTodayDailyTasks() const {
  if (!Record().NowDayTaskIdx) Draw(Record());
  std::vector<DailyTaskConfig> tasks;
  for (int tier = 0; tier < DailyTaskData::kSlots; ++tier) {
    const std::vector<DailyTaskConfig>& rows = DailyTaskConfigs.at(tier).DailyTaskConfigs;
    const int index = (*Record().NowDayTaskIdx)[tier];
    // The saved index may no longer fit the loaded table: a saved 7 in a tier of 5 rows is logged
    // and replaced by row 0 in the result, while the save keeps its 7.
    const bool isKnown = index >= 0 && index < std::ssize(rows);
    if (!isKnown) Debug::LogErrorFormat("第{0}档任务序号为{1}越界!", tier, index);
    tasks.push_back(rows.at(isKnown ? index : 0));
  }
  return tasks;
}

void DailyTaskConfigDataBase::Draw(DailyTaskData& record) const {
  DailyTaskData::PerSlot<int> drawn;
  std::vector<DailyTaskType> types;
  for (int tier = 0; tier < DailyTaskData::kSlots; ++tier) {
    const std::vector<DailyTaskConfig>& rows = DailyTaskConfigs.at(tier).DailyTaskConfigs;
    // The row saved for this tier in LastDayTaskIdx is skipped, as are the types drawn by the
    // tiers before it.
    drawn[tier] = DrawRow(rows, record.LastDayTaskIdx[tier], types);
    types.push_back(rows.at(drawn[tier]).Type);
  }
  // Indices and types are stored together once every tier has drawn, so an exception on the way
  // leaves the record as it was.
  record.NowDayTaskIdx = drawn;
  record.NowDayTaskType = std::move(types);
}

void DailyTaskConfigDataBase::ClearExpiredTask() const { Record().ClearExpiredTask(); }

bool DailyTaskConfigDataBase::IsPastRefreshTime() const {
  // The saved second itself still counts as not past.
  if (ServerTimeLoader::TsInSec() <= Record().DailyTaskRefreshTime) return false;
  const engine::DateTime now = ServerTimeLoader::NowLocalDateTime();
  const engine::DateTime today = RefreshOnDayOf(now);
  // Counted from now and not from the old saved time, so several missed days give a single true.
  // At 08:30 the new time is 09:00 today; from 09:00 on it is 09:00 tomorrow. The caller must act
  // on that true, as the following calls answer false until then.
  Record().DailyTaskRefreshTime = (now < today ? today : today.AddDays(1)).ToUnixSeconds();
  return true;
}

engine::TimeSpan DailyTaskConfigDataBase::GetNextRefreshTime() const {
  const engine::DateTime now = ServerTimeLoader::NowLocalDateTime();
  const engine::DateTime today = RefreshOnDayOf(now);
  // Both ends are turned into UTC before subtracting, so a clock change in between is counted. At
  // 08:30 this gives 30 minutes, and at 10:00 normally 23 hours.
  return (now <= today ? today : today.AddDays(1)).ToUniversalTime() - now.ToUniversalTime();
}

}  // namespace Tolvane
