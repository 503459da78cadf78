#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "fuzz/Fuzzing.h"
#include "game/data/config/ConfigManager.h"
#include "game/events/ActivityPeriodConfig.h"
#include "game/events/ActivityRankDatabase.h"
#include "game/events/festival/ActivityRankUtils.h"

using namespace Tolvane;

namespace {

// Takings from none to more than a festival can earn, and the hours of a festival and past its end.
constexpr int64_t kTakings[] = {0, 1, 999, 35'000, 1'000'000'000'000, std::numeric_limits<int64_t>::max()};
constexpr double kHours[] = {0, 0.5, 23.9, 96, 1e6};

void TryRanks(std::string_view ranksFile, std::string_view rewardsFile) {
  std::unique_ptr<ActivityRankDatabase> rankTable;
  std::unique_ptr<ActivityRankRewardDatabase> rewardTable;
  if (!Accepts([&] {
        rankTable = engine::Content::ReadUnkept<ActivityRankDatabase>("tables/store3/ranks.json", ranksFile);
        rewardTable =
            engine::Content::ReadUnkept<ActivityRankRewardDatabase>("tables/store3/rank_rewards.json", rewardsFile);
      })) {
    return;
  }
  const ActivityRankDatabase& ranks = *rankTable;
  const ActivityRankRewardDatabase& rewards = *rewardTable;
  for (const double hours : kHours) {
    const int hourIndex = ActivityRankUtils::GetPassedHourIndex(ranks, static_cast<int>(hours));
    for (const int64_t takings : kTakings) {
      Accepts([&] { ActivityRankUtils::GetRankIndexByTotalIncoming(ranks, takings, hourIndex); });
      Accepts([&] { ActivityRankUtils::GetRankView(ranks, rewards, takings, hours, 96).ToString(); });
    }
  }
}

// The schedule as the game's configuration template holds it.
void TrySchedule(const engine::Json& manager) {
  ActivityPeriodConfig schedule;
  if (!Accepts([&] {
        ReadAuthored(manager.At("GlobalConfigManager").At("activityPeriodConfig"), schedule);
        schedule.Validate(ConfigManager::LevelMapperConfigDatabase());
      })) {
    return;
  }
  const engine::DateTime start = engine::DateTime::FromUnixSeconds(engine::SimulatedClock::kDefaultStart);
  for (const int days : {0, 3, 400, 20'000}) Accepts([&] { schedule.GetActivityConfigAt(start.AddDays(days)); });
  std::string sent;
  if (!Accepts([&] { sent = ActivityPeriodConfig::CreateFromJson(schedule.GetJson()).GetJson(); })) return;
  Require(ActivityPeriodConfig::CreateFromJson(sent).GetJson() == sent, "a schedule that was sent reads the same");
}

}  // namespace

// The festival store's rank and prize tables as the game loads them, then the schedule as the game's configuration
// template holds it, each after a form feed.
void Try(const std::string& input) {
  const std::vector<std::string_view> files = Files(input, 3);
  TryRanks(files[0], files[1]);
  engine::Json schedule;
  if (Accepts([&] { schedule = AuthoredJson(engine::Json::Parse(files[2])); })) TrySchedule(schedule);
}
