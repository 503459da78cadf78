/*
 * Works out a rank, its prize and the leaderboard view from the festival store's income and the
 * hours since its start. Functions for the store in force fetch its tables, income and clock, then
 * hand them to the overloads that take a table. Table rows climb from taking part (row 0) to the
 * best rank, while a RankView is sorted the other way, so a row from GetRankIndexByTotalIncoming
 * must not be used as a RankView's RankIndex. Reads through Table() or Rewards() throw until a
 * festival store is known.
 */
#include "game/events/festival/ActivityRankUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/ConfigStores.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane::ActivityRankUtils {
namespace {

int FestivalStore() {
  const int index = ConfigManager::CurrentActivityStoreIdx();
  if (index < 0) throw engine::InvalidOperation("No festival store is known yet");
  return index;
}

const ActivityRankDatabase& Table() { return ConfigStoresManager::Store(FestivalStore()).ActivityRankDatabase(); }

const ActivityRankRewardDatabase& Rewards() {
  return ConfigStoresManager::Store(FestivalStore()).ActivityRankRewardDatabase();
}

// Read without making the record: before the festival is entered there is no income.
int64_t FestivalIncome() {
  const auto& stores = Account().GlobalStoreDatas;
  const auto store = stores.find(FestivalStore());
  return store == stores.end() ? 0 : store->second.TotalIncoming;
}

double PassedHoursExactly() { return std::max(ConfigManager::LevelMapperConfigDatabase().GetPassedHoursDouble(), 0.0); }

double FestivalHours() { return ConfigManager::LevelMapperConfigDatabase().MaxActivitySpan().TotalHours(); }

// A row may hold fewer limits than there are hour points: an index past its end takes the row's
// last limit. An empty row must throw first, because size() - 1 would wrap to a huge number.
int64_t LimitOf(const ActivityRankDatabase& table, std::size_t row, int hourIndex) {
  const std::vector<int64_t>& limits = table.RankLowerLimits.at(row).RankLowerLimits;
  if (limits.empty()) throw engine::FormatError(engine::Format("Rank row {0} has no limits", row));
  return limits.at(std::clamp<std::size_t>(hourIndex, 0, limits.size() - 1));
}

// Rewards pair with table rows by index; a row without one gives a default reward instead of
// failing.
ActivityRewardConfig RewardOf(const ActivityRankRewardDatabase& rewards, std::size_t row) {
  return row < rewards.ActivityRewardConfigs.size() ? rewards.ActivityRewardConfigs[row] : ActivityRewardConfig{};
}

int Resolved(int passedHourIndex) { return passedHourIndex == -1 ? PassedHourIndex() : passedHourIndex; }

}  // namespace

std::string RankViewData::ToString() const {
  return engine::Format("Rank:{0}, TotalIncomingLowerLimit:{1}, Reward:{2}", Rank, TotalIncomingLowerLimit,
                        Tolvane::ToString(Reward));
}

std::string RankView::ToString() const {
  std::string text =
      engine::Format("TotalIncoming:{0}, RankIndex:{1}, RankLevel:{2}, ShowRank:{3}, DistanceNextLevelIncoming:{4}",
                     TotalIncoming, RankIndex, RankLevel, ShowRank, DistanceNextLevelIncoming);
  for (std::size_t row = 0; row < RankViewDatas.size(); ++row) {
    text += engine::Format("\n{0}:{1}", row, RankViewDatas[row].ToString());
  }
  return text;
}

int PassedHours() { return static_cast<int>(PassedHoursExactly()); }

int PassedHourIndex() { return GetPassedHourIndex(PassedHours()); }

int GetPassedHourIndex(int passedHours) { return GetPassedHourIndex(Table(), passedHours); }

// Takes the point before the first one still to come, so the points must ascend. With points 0, 6,
// 12 and 7 hours passed, the first later point is at index 2 and the result is 1. Past the last
// point the last index holds; before the first, or with no points, it is 0.
int GetPassedHourIndex(const ActivityRankDatabase& table, int passedHours) {
  const std::vector<int>& points = table.PassedHours;
  const auto later = std::ranges::find_if(points, [passedHours](int point) { return point > passedHours; });
  if (later == points.end()) return std::max(static_cast<int>(points.size()) - 1, 0);
  return std::max(static_cast<int>(later - points.begin()) - 1, 0);
}

int GetRankIndexByTotalIncoming(int64_t totalIncoming, int passedHourIndex) {
  return GetRankIndexByTotalIncoming(Table(), totalIncoming, Resolved(passedHourIndex));
}

// Limits must rise with the row, since the search ends at the first one above the income. With
// limits 0, 100, 500, an income of 250 stops at row 2 and gives row 1; exactly 100 also gives row
// 1.
int GetRankIndexByTotalIncoming(const ActivityRankDatabase& table, int64_t totalIncoming, int passedHourIndex) {
  const std::size_t rows = table.RankLowerLimits.size();
  for (std::size_t row = 1; row < rows; ++row) {
    if (LimitOf(table, row, passedHourIndex) > totalIncoming) return static_cast<int>(row) - 1;
  }
  return std::max(static_cast<int>(rows) - 1, 0);
}

int GetRankByTotalIncoming(int64_t totalIncoming, int passedHourIndex) {
  return Table().Ranks.at(GetRankIndexByTotalIncoming(totalIncoming, passedHourIndex));
}

int GetRankOrderByTotalIncoming(int64_t totalIncoming, int passedHourIndex) {
  return static_cast<int>(Table().RankLowerLimits.size()) - 1 -
         GetRankIndexByTotalIncoming(totalIncoming, passedHourIndex);
}

ActivityRewardConfig GetReward(int64_t totalIncoming, int passedHourIndex) {
  return RewardOf(Rewards(), GetRankIndexByTotalIncoming(totalIncoming, passedHourIndex));
}

RankView GetCurrentRankView() {
  return GetRankView(Table(), Rewards(), FestivalIncome(), PassedHoursExactly(), FestivalHours());
}

RankView GetRankView(const ActivityRankDatabase& table, const ActivityRankRewardDatabase& rewards,
                     int64_t totalIncoming, double passedHours, double festivalHours) {
  const double hours = std::max(passedHours, 0.0);
  const int from = GetPassedHourIndex(table, static_cast<int>(hours));
  int to = from + 1 < std::ssize(table.PassedHours) ? from + 1 : from;
  const double fromHour = table.PassedHours.empty() ? 0 : table.PassedHours.at(from);
  double toHour = table.PassedHours.empty() ? 0 : table.PassedHours.at(to);
  // A point beyond the festival's end is never reached, so nothing glides towards it.
  if (festivalHours < toHour) {
    to = from;
    toHour = fromHour;
  }

  RankView view;
  view.TotalIncoming = totalIncoming;
  for (std::size_t row = 0; row < table.RankLowerLimits.size(); ++row) {
    // At 7.5 hours, between points 6 and 12, limits of 100 and 200 give 100 + 100 * 1.5 / 6 = 125.
    // From the last point on, from and to are the same and the limit stays put.
    const double limit = LerpLike(static_cast<double>(LimitOf(table, row, from)),
                                  static_cast<double>(LimitOf(table, row, to)), fromHour, toHour, hours);
    view.RankViewDatas.push_back(
        {row == 0 ? kParticipationRank : table.Ranks.at(row), static_cast<int64_t>(limit), RewardOf(rewards, row)});
  }
  std::ranges::stable_sort(view.RankViewDatas, {}, &RankViewData::Rank);

  const std::vector<RankViewData>& rows = view.RankViewDatas;
  // Rows now run from best to lowest, so the first limit within the income marks the best rank
  // reached. If even the lowest is above it, RankIndex stays -1.
  const auto reached = std::ranges::find_if(
      rows, [totalIncoming](const RankViewData& row) { return row.TotalIncomingLowerLimit <= totalIncoming; });
  if (reached == rows.end()) return view;
  const int k = static_cast<int>(reached - rows.begin());
  // The next better row, or the same row at the top, where the distance below is then zero or
  // negative.
  const int p = std::max(k - 1, 0);
  view.RankIndex = k;
  view.RankLevel = rows[k].Rank;
  if (k >= std::ssize(rows) - 2) {
    view.ShowRank = -1;
  } else {
    // Between rank 50 at 1000 and rank 20 at 2000, an income of 1400 gives 50 - 30 * 400 / 1000 =
    // 38. Rounding up holds a better number back until it is fully earned.
    const double glided =
        std::ceil(LerpLike(rows[k].Rank, rows[p].Rank, static_cast<double>(rows[k].TotalIncomingLowerLimit),
                           static_cast<double>(rows[p].TotalIncomingLowerLimit), static_cast<double>(totalIncoming)));
    view.ShowRank = std::min(static_cast<int>(glided), rows[k].Rank);
  }
  // An income at the far end of its range may lie further from a row than a 64-bit number can say; the distance then
  // stops at the end of the range.
  int64_t distance = 0;
  if (__builtin_sub_overflow(rows[p].TotalIncomingLowerLimit, totalIncoming, &distance)) {
    distance = totalIncoming > 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  view.DistanceNextLevelIncoming = distance;
  return view;
}

// Row 1's rank is the bound: if it is 500, rank 120 shows its number, while 500 itself and taking
// part share the participation text.
std::string GetRankStr(int rank) {
  if (rank < 4) return TranslateUtil::GetTranslationByKey(engine::Format("ActivityMode_RankUI_TOP{0}", rank));
  const std::vector<int>& ranks = Table().Ranks;
  if (ranks.size() > 1 && rank < ranks[1]) {
    return engine::Format(TranslateUtil::GetTranslationByKey("ActivityMode_RankUI_TopRank"), rank);
  }
  return TranslateUtil::GetTranslationByKey("ActivityMode_RankUI_TopParticipation");
}

// The equality check avoids dividing by zero. src is not clamped, so a value outside the source
// interval runs on along the same line.
double LerpLike(double dstA, double dstB, double srcA, double srcB, double src) {
  if (srcA == srcB) return dstA;
  return dstA + (dstB - dstA) * (src - srcA) / (srcB - srcA);
}

}  // namespace Tolvane::ActivityRankUtils

namespace Tolvane {

std::string ToString(const ActivityRewardConfig& reward) {
  return engine::Format(
      "Rank: {0}, diamondReward: {1}, coinReward: {2}, bufferSeconds: {3}, managerTicketForever: {4}, "
      "managerTicket5min: {5}, managerTicket10min: {6}, managerTicket30min: {7}",
      reward.Rank, reward.diamondReward, reward.coinReward, reward.bufferSeconds, reward.managerTicketForever,
      reward.managerTicket5min, reward.managerTicket10min, reward.managerTicket30min);
}

}  // namespace Tolvane
