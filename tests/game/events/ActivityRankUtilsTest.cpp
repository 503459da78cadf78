/*
 * Checks how a festival's income tables turn an income and an hour into a rank. The fixture builds
 * one small table and its rewards, and At asks for the view at hour 12 of 72 unless told
 * otherwise. The view blends limits between hour points, while the prize lookup takes them
 * unblended from a single point, so the same income can give different ranks in the two.
 */
#include <limits>

#include <gtest/gtest.h>

#include "game/events/festival/ActivityRankUtils.h"

namespace Tolvane {
namespace {

using ActivityRankUtils::GetRankIndexByTotalIncoming;
using ActivityRankUtils::GetRankView;

// Five rows, from taking part up to rank 1, over three hour points of a 72-hour festival.
class ActivityRankUtilsTest : public testing::Test {
 protected:
  ActivityRankUtilsTest() {
    // Row i of the limits belongs to Ranks[i], worst rank first, and its columns follow
    // PassedHours.
    table.Ranks = {1000, 100, 10, 3, 1};
    table.PassedHours = {0, 24, 48};
    table.RankLowerLimits = {
        {{0, 0, 0}}, {{100, 1000, 3000}}, {{500, 5000, 15000}}, {{1000, 10000, 30000}}, {{2000, 20000, 60000}}};
    // The lowest row is 1000 in the table but 0 among the rewards. Each prize equals its rank, so
    // a wrong match shows in the number.
    for (int rank : {0, 100, 10, 3, 1}) rewards.ActivityRewardConfigs.push_back({.Rank = rank, .diamondReward = rank});
  }

  ActivityRankUtils::RankView At(int64_t income, double hours = 12, double length = 72) const {
    return GetRankView(table, rewards, income, hours, length);
  }

  ActivityRankDatabase table;
  ActivityRankRewardDatabase rewards;
};

TEST_F(ActivityRankUtilsTest, TheLimitsGlideBetweenHourPointsAndTheRanksSortBestFirst) {
  const auto view = At(3000);
  std::vector<std::pair<int, int64_t>> rows;
  for (const auto& row : view.RankViewDatas) rows.emplace_back(row.Rank, row.TotalIncomingLowerLimit);
  // Hour 12 is halfway from 0 to 24, so rank 1 needs (2000 + 20000) / 2 = 11000.
  EXPECT_EQ(rows, (std::vector<std::pair<int, int64_t>>{
                      {1, 11000}, {3, 5500}, {10, 2750}, {100, 550}, {ActivityRankUtils::kParticipationRank, 0}}));
  EXPECT_EQ(view.RankViewDatas[0].Reward.diamondReward, 1);
}

TEST_F(ActivityRankUtilsTest, TheShownRankClimbsBetweenRowsAndTheTwoLowestShowNone) {
  struct Case {
    int64_t income;
    int rankLevel;
    int showRank;
    int64_t distance;
  };
  // Income 5000 lies 0.82 of the way from 2750 to 5500, and 10 - 0.82 * 7 = 4.3 shows as 5. On the
  // top row the distance turns negative: 11000 - 20000 = -9000.
  const Case cases[] = {
      {3000, 10, 10, 2500}, {5000, 10, 5, 500},
      {600, 100, -1, 2150}, {100, ActivityRankUtils::kParticipationRank, -1, 450},
      {20000, 1, 1, -9000}, {5500, 3, 3, 5500},
  };
  for (const Case& c : cases) {
    const auto view = At(c.income);
    EXPECT_EQ(view.RankLevel, c.rankLevel) << c.income;
    EXPECT_EQ(view.ShowRank, c.showRank) << c.income;
    EXPECT_EQ(view.DistanceNextLevelIncoming, c.distance) << c.income;
  }
}

// Remote tables are not always sound: a limit below 0 and an income at the end of its range leave a distance that no
// 64-bit number holds, and it stops at the end of the range.
TEST_F(ActivityRankUtilsTest, TheDistanceToTheNextRowStopsAtTheEndsOfItsRange) {
  table.RankLowerLimits.back() = {{-200, -200, -200}};
  EXPECT_EQ(At(std::numeric_limits<int64_t>::max()).DistanceNextLevelIncoming, std::numeric_limits<int64_t>::min());
}

TEST_F(ActivityRankUtilsTest, PrizesGoByTheStepTableAtTheLastHourPointReached) {
  EXPECT_EQ(GetRankIndexByTotalIncoming(table, 3000, 0), 4) << "rank 1 at hour 0, though the view shows rank 10";
  EXPECT_EQ(GetRankIndexByTotalIncoming(table, 99, 0), 0);
  EXPECT_EQ(GetRankIndexByTotalIncoming(table, 100, 0), 1) << "a limit reached exactly counts";
  // Hour 30 has passed the point at 24 but not the one at 48.
  EXPECT_EQ(ActivityRankUtils::GetPassedHourIndex(table, 30), 1);
  EXPECT_EQ(ActivityRankUtils::GetPassedHourIndex(table, 500), 2);
}

TEST_F(ActivityRankUtilsTest, APointBeyondTheFestivalsEndIsNeverGlidedTowards) {
  // The next point, 24, lies after hour 20, so the limit stays at 2000.
  EXPECT_EQ(At(0, 12, 20).RankViewDatas[0].TotalIncomingLowerLimit, 2000);
  EXPECT_EQ(At(0, -5).RankViewDatas[0].TotalIncomingLowerLimit, 2000) << "before the start counts as hour 0";
}

}  // namespace
}  // namespace Tolvane
