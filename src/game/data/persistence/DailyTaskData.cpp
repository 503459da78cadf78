/*
 * Keeps the progress of today's tasks: a task type is looked up in NowDayTaskType, and its
 * position there is the slot used in the per-slot arrays.
 */
#include "game/data/persistence/DailyTaskData.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "game/data/persistence/MoneyRules.h"

namespace Tolvane {

void DailyTaskData::Describe(engine::Fields<DailyTaskData>& fields) {
  ENGINE_FIELDS(fields, LastDayTaskIdx, NowDayTaskIdx, NowDayTaskType, NowDayTaskProgress, NowDayTaskCollectSate,
                AllTaskCompleteRewardCollect, FirstTaskCompleteRewardCollect, IsInTutorialDailyTask,
                DailyTaskRefreshTime);
}

void DailyTaskData::ClearExpiredTask() {
  // The tutorial flag, the first-completion reward, the refresh time and LastDayTaskIdx outlive
  // the day.
  NowDayTaskIdx.reset();
  NowDayTaskType.clear();
  NowDayTaskProgress = {};
  NowDayTaskCollectSate = {};
  AllTaskCompleteRewardCollect = false;
}

void DailyTaskData::SetTaskProgress(DailyTaskType type, int addValue) {
  const auto task = std::ranges::find(NowDayTaskType, type);
  // None is refused even if a slot holds it. With an empty type list, as after ClearExpiredTask,
  // progress is dropped.
  if (type == DailyTaskType::None || task == NowDayTaskType.end()) return;
  const int slot = static_cast<int>(task - NowDayTaskType.begin());
  if (!NowDayTaskCollectSate.at(slot)) Advance(slot, addValue);
}

int DailyTaskData::GetCollectTaskCount() const {
  return static_cast<int>(std::ranges::count(NowDayTaskCollectSate, true));
}

void DailyTaskData::Debug_CompleteAllTask() {
  for (int slot = 0; slot < kSlots; ++slot) Advance(slot, 1'000'000);
}

void DailyTaskData::Advance(int slot, int amount) {
  // Stored before the signal, so listeners that read the record see the new total.
  NowDayTaskProgress[slot] = SaturatingAdd(NowDayTaskProgress[slot], amount);
  OnTaskProgressChanged.Emit(slot, NowDayTaskProgress[slot]);
}

}  // namespace Tolvane
