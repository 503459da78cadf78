#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/events/ActivityRankDatabase.h"

namespace Tolvane {

// The festival's leaderboard, with no server behind it: the tables say, hour by hour, how much income reaches each
// rank, and the player's place follows from the festival store's total income and the time since the festival began.
//
// Prizes and reports go by the table as it stands at the last hour point reached. What the player sees is smoother:
// the limits glide between hour points, and the rank number between two rows.
namespace ActivityRankUtils {

// The rank that taking part shows with.
constexpr int kParticipationRank = std::numeric_limits<int>::max();

struct RankViewData {
  std::string ToString() const;

  int Rank = kParticipationRank;
  int64_t TotalIncomingLowerLimit = 0;
  ActivityRewardConfig Reward;
};

// The standing at one moment.
struct RankView {
  std::string ToString() const;

  std::vector<RankViewData> RankViewDatas;  // rank 1 first, taking part last
  int64_t TotalIncoming = 0;
  int RankIndex = -1;  // into RankViewDatas; -1 when no row is reached
  int RankLevel = 0;
  int ShowRank = 0;  // -1 on the two lowest rows, which show no number
  int64_t DistanceNextLevelIncoming = 0;
};

// These read the festival store in force: its tables, its income and the festival's clock.
int PassedHours();
int PassedHourIndex();
int GetPassedHourIndex(int passedHours);
// An hour index of -1 is the current one.
int GetRankIndexByTotalIncoming(int64_t totalIncoming, int passedHourIndex);
int GetRankByTotalIncoming(int64_t totalIncoming, int passedHourIndex);
// 0 for the best row.
int GetRankOrderByTotalIncoming(int64_t totalIncoming, int passedHourIndex);
ActivityRewardConfig GetReward(int64_t totalIncoming, int passedHourIndex);
RankView GetCurrentRankView();
std::string GetRankStr(int rank);

// The same rules on given tables and times.
int GetPassedHourIndex(const ActivityRankDatabase& table, int passedHours);
int GetRankIndexByTotalIncoming(const ActivityRankDatabase& table, int64_t totalIncoming, int passedHourIndex);
RankView GetRankView(const ActivityRankDatabase& table, const ActivityRankRewardDatabase& rewards,
                     int64_t totalIncoming, double passedHours, double festivalHours);

// Maps src from [srcA, srcB] onto [dstA, dstB]; dstA when the source interval is empty.
double LerpLike(double dstA, double dstB, double srcA, double srcB, double src);

}  // namespace ActivityRankUtils

std::string ToString(const ActivityRewardConfig& reward);

}  // namespace Tolvane
