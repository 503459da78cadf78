#include "game/data/config/DailyTaskConfigDataBase.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/ServerTimeLoader.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

DailyTaskData& Record() { return Account().DailyTaskPersistData; }

engine::DateTime RefreshOnDayOf(engine::DateTime local) {
  return local.Date().AddHours(DailyTaskConfigDataBase::TaskRefreshHour);
}

int DrawRow(const std::vector<DailyTaskConfig>& tier, int skipIndex, const std::vector<DailyTaskType>& taken) {
  std::vector<int> candidates;
  for (int index = 0; index < std::ssize(tier); ++index) {
    if (index != skipIndex && std::ranges::count(taken, tier[index].Type) == 0) candidates.push_back(index);
  }
  if (!candidates.empty()) return engine::Random::Instance().Pick(candidates);
  Debug::LogError("获取随机每日任务失败!");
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

std::string DailyTaskConfig::ToString() const {
  return engine::Format("DailyTaskConfig ID:{0},类型{1},实现数量:{2},奖励数量:{3}", ID, engine::EnumName(Type),
                        RequiredValue, RewardValue);
}

const std::vector<DailyTaskConfig>& DailyTaskConfigDataBase::GetTutorialDailyTasks() const {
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
    drawn[tier] = DrawRow(rows, record.LastDayTaskIdx[tier], types);
    types.push_back(rows.at(drawn[tier]).Type);
  }
  record.NowDayTaskIdx = drawn;
  record.NowDayTaskType = std::move(types);
}

void DailyTaskConfigDataBase::ClearExpiredTask() const { Record().ClearExpiredTask(); }

bool DailyTaskConfigDataBase::IsPastRefreshTime() const {
  if (ServerTimeLoader::TsInSec() <= Record().DailyTaskRefreshTime) return false;
  const engine::DateTime now = ServerTimeLoader::NowLocalDateTime();
  const engine::DateTime today = RefreshOnDayOf(now);
  Record().DailyTaskRefreshTime = (now < today ? today : today.AddDays(1)).ToUnixSeconds();
  return true;
}

engine::TimeSpan DailyTaskConfigDataBase::GetNextRefreshTime() const {
  const engine::DateTime now = ServerTimeLoader::NowLocalDateTime();
  const engine::DateTime today = RefreshOnDayOf(now);
  return (now <= today ? today : today.AddDays(1)).ToUniversalTime() - now.ToUniversalTime();
}

}  // namespace Tolvane
