/*
 * Holds the state of the daily tasks as parallel lists: the same slot number picks a task's type,
 * progress and collected flag. Progress changes go through Advance, which tells listeners by
 * OnTaskProgressChanged.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Signal.h"
#include "engine/core/TypeInfo.h"

namespace Tolvane {

enum class DailyTaskType {
  UnlockNewArea = 0,
  ServingVip = 1,
  BuildShelve = 2,
  BuildCashPoint = 3,
  BuildVIP_Unit = 4,
  BuildGate = 5,
  HireShelfEmployee = 6,
  HireCashier = 7,
  HireCleaner = 8,
  ServiceCustomer = 9,
  CarryGood = 10,
  CleanVIP_Unit = 11,
  ThrowGarbage = 12,
  UpgradeShelf = 13,
  UpgradeShelfEmployee = 14,
  UpgradeCashier = 15,
  UpgradeCleaner = 16,
  CatchThief = 17,
  None = 18,
};
// Boost.Describe knows just the names listed here, so a new enumerator has to be added to this
// list too.
BOOST_DESCRIBE_ENUM(DailyTaskType, UnlockNewArea, ServingVip, BuildShelve, BuildCashPoint, BuildVIP_Unit, BuildGate,
                    HireShelfEmployee, HireCashier, HireCleaner, ServiceCustomer, CarryGood, CleanVIP_Unit,
                    ThrowGarbage, UpgradeShelf, UpgradeShelfEmployee, UpgradeCashier, UpgradeCleaner, CatchThief, None)

// Today's tasks, one slot for each tier of the task table.
struct DailyTaskData {
  // LastDayTaskIdx spells out five values of -1. With a larger count the extra slots would start
  // at 0, a different value from the rest.
  static constexpr int kSlots = 5;
  template <class T>
  using PerSlot = std::array<T, kSlots>;

  static void Describe(engine::Fields<DailyTaskData>& fields);

  void ClearExpiredTask();
  // Counts only towards a task of today whose reward is still to be collected.
  void SetTaskProgress(DailyTaskType type, int addValue);
  int GetCollectTaskCount() const;
  void Debug_CompleteAllTask();

  PerSlot<int> LastDayTaskIdx = {-1, -1, -1, -1, -1};
  std::optional<PerSlot<int>> NowDayTaskIdx;  // nothing until today's draw
  // Indexed by slot like the arrays, but empty when no tasks are set, so its length has to be
  // respected.
  std::vector<DailyTaskType> NowDayTaskType;
  PerSlot<int> NowDayTaskProgress = {};
  PerSlot<bool> NowDayTaskCollectSate = {};
  bool AllTaskCompleteRewardCollect = false;
  bool FirstTaskCompleteRewardCollect = false;
  bool IsInTutorialDailyTask = true;
  int64_t DailyTaskRefreshTime = 0;

  // Carries the slot's new total, not the amount added.
  engine::Signal<int /*slot*/, int /*progress*/> OnTaskProgressChanged;

 private:
  void Advance(int slot, int amount);
};

}  // namespace Tolvane
