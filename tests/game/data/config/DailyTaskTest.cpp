/*
 * Checks the drawing of five daily tasks, one from each tier, the daily refresh and the counting
 * of progress. Tests fill the table's tiers by hand, while the drawn tasks and their progress live
 * in the saved record, which they read and alter directly. The clock is simulated and set to a
 * zone with summer time, which the refresh test relies on.
 */
#include "game/data/config/DailyTaskConfigDataBase.h"
#include "support/SaveTest.h"

namespace Tolvane {
namespace {

using enum DailyTaskType;
using testing::ElementsAre;

class DailyTaskTest : public SaveTest {
 protected:
  DailyTaskTest() { clock.SetZone("Europe/Berlin"); }

  static DailyTaskData& Record() { return Data().GlobalData.DailyTaskPersistData; }
  void SetTime(const std::string& local) { clock.SetUnixSeconds(engine::DateTime::Parse(local).ToUnixSeconds()); }

  void SetTiers(const std::vector<std::vector<DailyTaskType>>& tiers) {
    // Adds rows to tiers that the table already has, so no more tiers may be passed than it holds.
    for (size_t tier = 0; tier < tiers.size(); ++tier) {
      for (const DailyTaskType type : tiers[tier])
        table.DailyTaskConfigs[tier].DailyTaskConfigs.push_back({.Type = type});
    }
  }

  DailyTaskConfigDataBase table;
};

TEST_F(DailyTaskTest, ADayHasFiveDifferentTasksAndKeepsThem) {
  // Only the fourth tier leaves a choice. The second must skip CarryGood, already taken by the
  // first, and the third must skip both earlier tasks, which leaves BuildGate.
  SetTiers({{CarryGood},
            {CarryGood, ServingVip},
            {CarryGood, ServingVip, BuildGate},
            {CatchThief, HireCashier},
            {ThrowGarbage}});
  std::set<DailyTaskType> fourthTier;
  for (int day = 0; day < 20; ++day) {
    table.ClearExpiredTask();
    const DailyTaskType fourth = table.GetTodayDailyTasks()[3].Type;
    EXPECT_EQ(table.GetTodayDailyTasks()[3].Type, fourth);
    EXPECT_THAT(Record().NowDayTaskType, ElementsAre(CarryGood, ServingVip, BuildGate, fourth, ThrowGarbage));
    fourthTier.insert(fourth);
  }
  EXPECT_EQ(fourthTier.size(), 2u);
}

TEST_F(DailyTaskTest, ATierWithNothingNewOrAStaleIndexGivesItsFirstRow) {
  SetTiers({{CarryGood}, {ServingVip}, {ServingVip, CarryGood}, {CatchThief}, {ThrowGarbage}});
  // Both rows of this tier are taken by the tiers before it, so the first is repeated and an error
  // logged.
  EXPECT_EQ(table.GetTodayDailyTasks()[2].Type, ServingVip);
  // The tier has one row, so 7 is out of range. The message counts tiers from 0, as this index
  // does.
  Record().NowDayTaskIdx->at(3) = 7;
  EXPECT_EQ(table.GetTodayDailyTasks()[3].Type, CatchThief);
  EXPECT_THAT(errors, ElementsAre("获取随机每日任务失败!", "第3档任务序号为7越界!"));
}

TEST_F(DailyTaskTest, TasksRefreshWhenTheCountdownEnds) {
  // The refresh is at 09:00 local time, and that very second is not yet past. The rows depend on
  // their order: 08:00 on the first day counts as past, but 08:59 on the last does not, because
  // the check before it has already counted.
  const std::tuple<const char*, bool, const char*> checks[] = {
      {"2026-03-27T08:00:00", true, "01:00:00"},
      {"2026-03-27T09:00:00", false, "00:00:00"},
      {"2026-03-27T09:00:01", true, "23:59:59"},
      {"2026-03-28T10:00:00", true, "22:00:00"},  // the night is an hour short
      {"2026-03-29T08:59:00", false, "00:01:00"},
      {"2026-03-29T09:00:01", true, "23:59:59"}};
  for (const auto& [time, isPast, countdown] : checks) {
    SetTime(time);
    EXPECT_EQ(table.IsPastRefreshTime(), isPast) << time;
    EXPECT_EQ(table.GetNextRefreshTime().ToString(), countdown) << time;
  }
}

TEST_F(DailyTaskTest, ProgressCountsOnlyForTodaysUncollectedTasks) {
  // CarryGood stands twice and only its first place counts. ServingVip is already collected, None
  // is no task, and BuildGate is not among today's. The two calls for CatchThief add up to 2.
  Record().NowDayTaskType = {CarryGood, ServingVip, CarryGood, None, CatchThief};
  Record().NowDayTaskCollectSate[1] = true;
  for (const DailyTaskType type : {CarryGood, ServingVip, None, BuildGate, CatchThief, CatchThief}) {
    Record().SetTaskProgress(type, 1);
  }
  EXPECT_THAT(Record().NowDayTaskProgress, ElementsAre(1, 0, 0, 0, 2));
}

}  // namespace

}  // namespace Tolvane
