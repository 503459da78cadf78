/*
 * Adds console commands that move the game's clock by changing one shared offset in seconds, kept
 * by ServerTimeLoader. Moves by a count of units, to a festival or to a season end up in
 * MoveClock, which adds to the offset, so they build on one another until RestoreClock sets it to
 * 0.
 */
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/debug/Console.h"
#include "game/services/ServerTimeLoader.h"

namespace Tolvane {
namespace {

using SpecialEventType = ActivityPeriodConfig::SpecialEventType;

void MoveClock(std::int64_t seconds) {
  ServerTimeLoader::SetDebugAddSeconds(ServerTimeLoader::DebugAddSeconds() + seconds);
}

// Drops the part of a second: 90.7 seconds become 90.
void MoveClock(engine::TimeSpan span) { MoveClock(static_cast<std::int64_t>(span.TotalSeconds())); }

auto MoveClockIn(std::int64_t unitSeconds) {
  // The product is taken in 64 bits, as unitSeconds is: 30000 days make 2592000000 seconds, more
  // than a 32-bit int holds.
  return [unitSeconds](int count) { MoveClock(count * unitSeconds); };
}

void RestoreClock() { ServerTimeLoader::SetDebugAddSeconds(0); }

const LevelMapperConfigDatabase& CatalogueWithWindow() {
  LevelMapperConfigDatabase& catalogue = ConfigManager::LevelMapperConfigDatabase();
  // The spans that MoveToFestival asks for need a festival window, so the catalogue is updated if
  // it has none yet.
  if (!catalogue.GetActivityPeroidLevelMapperConfig()) catalogue.UpdateActivityDateTime();
  return catalogue;
}

void MoveToFestival(const std::string& word) {
  // Case and blanks around the word do not matter, but the error below quotes the word as typed.
  const std::string moment = engine::ToLower(engine::Trim(word));
  if (moment == "start") return MoveClock(CatalogueWithWindow().GetStartRemainSpan());
  if (moment == "end") return MoveClock(CatalogueWithWindow().GetEndRemainSpan());
  if (moment == "normal") return RestoreClock();
  throw engine::ArgumentError("ActivityIsRunning takes start, end or normal, not \"" + word + "\"");
}

void MoveToSeason(SpecialEventType type) {
  for (const auto& season : GlobalConfigManager::Instance()->activityPeriodConfig.specialEventPeriods) {
    // A start ten days ahead adds 864000 seconds; one two days past takes 172800 off. Without a
    // season of this type the clock stays put.
    if (season.type == type) MoveClock(season.StartTime.ToUniversalTime() - ServerTimeLoader::NowUtcDateTime());
  }
}

}  // namespace

CONSOLE_COMMANDS(console) {
  console.Add("TimeAddSeconds", "Moves the clock on", {"seconds"}, MoveClockIn(1));
  console.Add("TimeAddMinutes", "Moves the clock on", {"minutes"}, MoveClockIn(60));
  console.Add("TimeAddHours", "Moves the clock on", {"hours"}, MoveClockIn(3600));
  console.Add("TimeAddDays", "Moves the clock on", {"days"}, MoveClockIn(86400));
  console.Add("TimeRestoreNormal", "Puts the clock back to the real time", &RestoreClock);
  console.Add("UseLocalTime", "Makes the clock follow the device's", {"isUseLocalTime"},
              [](bool use) { Account().UseLocalTime = use; });
  console.Add("ActivityIsRunning", "Moves the clock to the festival's start or end, or back to normal", {"isRunning"},
              &MoveToFestival);
  console.Add("MoveTimeToHalloween", "Moves the clock to Halloween", [] { MoveToSeason(SpecialEventType::Halloween); });
  console.Add("MoveTimeToChristmas", "Moves the clock to Christmas", [] { MoveToSeason(SpecialEventType::Christmas); });
}

}  // namespace Tolvane
