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

void TryRanks(const engine::Json& ranksFile, const engine::Json& rewardsFile) {
  ActivityRankDatabase ranks;
  ActivityRankRewardDatabase rewards;
  if (!Accepts([&] {
        ReadAuthored(ranksFile, ranks);
        ReadAuthored(rewardsFile, rewards);
      })) {
    return;
  }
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

// The festival store's rank and prize tables and the schedule, as members "ranks", "rewards" and "schedule".
void Try(const std::string& input) {
  engine::Json tables;
  if (!Accepts([&] { tables = AuthoredJson(engine::Json::Parse(input)); })) return;
  if (!tables.IsObject()) return;
  if (tables.Find("ranks") && tables.Find("rewards")) TryRanks(tables.At("ranks"), tables.At("rewards"));
  if (tables.Find("schedule")) TrySchedule(tables.At("schedule"));
}
