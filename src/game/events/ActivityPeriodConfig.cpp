/*
 * Reads, checks and queries the schedule of festivals and seasonal events. CreateFromJson parses a
 * text, validates it against the store catalogue and sorts the windows by start;
 * GetActivityConfigAt relies on that order and on a period length above zero. It shifts the period
 * by whole lengths to reach the moment asked about, so one short list of windows serves earlier
 * and later dates alike. Times are brought to UTC before they are compared.
 */
#include "game/events/ActivityPeriodConfig.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/services/ServerTimeLoader.h"

namespace Tolvane {
namespace {

using Activity = ActivityPeriodConfig::Period::Activity;

// Repeating a window that lies further off than this could carry it out of the calendar.
constexpr int kFirstYear = 1500;
constexpr int kLastYear = 3000;

engine::DateTime Now() { return ServerTimeLoader::NowUtcDateTime(); }

Activity Shifted(const Activity& window, engine::TimeSpan shift) {
  return {window.StartTime.ToUniversalTime() + shift, window.EndTime.ToUniversalTime() + shift, window.StoreIdx};
}

void RequireRepeatable(engine::DateTime start, engine::DateTime end) {
  if (std::min(start.Year(), end.Year()) < kFirstYear || std::max(start.Year(), end.Year()) > kLastYear) {
    throw engine::FormatError("The festival schedule lacks a date, or reaches too far to be repeated");
  }
}

// Integer division cuts towards zero, which already rounds a negative value up, so only a positive
// remainder adds 1: 7 by 5 gives 2, 10 by 5 gives 2, and -7 by 5 gives -1. The divisor must be
// above 0.
int64_t DivideRoundingUp(int64_t value, int64_t divisor) { return value / divisor + (value % divisor > 0 ? 1 : 0); }

}  // namespace

void ActivityPeriodConfig::Period::Activity::Describe(engine::Fields<Activity>& fields) {
  ENGINE_FIELDS(fields, StartTime, EndTime, StoreIdx);
}

void ActivityPeriodConfig::Period::Describe(engine::Fields<Period>& fields) {
  ENGINE_FIELDS(fields, StartTime, EndTime, Activities);
}

void ActivityPeriodConfig::SpecialEventPeriod::Describe(engine::Fields<SpecialEventPeriod>& fields) {
  ENGINE_FIELDS(fields, type, StartTime, EndTime);
}

void ActivityPeriodConfig::Describe(engine::Fields<ActivityPeriodConfig>& fields) {
  fields.Add<&ActivityPeriodConfig::period>("Period");
  fields.Add<&ActivityPeriodConfig::specialEventPeriods>("SpecialEventPeriods");
}

std::string Activity::ToString() const {
  return engine::Format("Activity[{0}],{1}=>{2}", StoreIdx, StartTime.ToString(), EndTime.ToString());
}

bool ActivityPeriodConfig::SpecialEventPeriod::IsInPeriod() const {
  return StartTime.ToUniversalTime() <= Now() && Now() <= EndTime.ToUniversalTime();
}

// Parts of a second are dropped, and the result turns negative once the event is over by a second
// or more.
int ActivityPeriodConfig::SpecialEventPeriod::GetEndRemainTime() const {
  return engine::Saturate((EndTime.ToUniversalTime() - Now()).Ticks() / engine::TimeSpan::kTicksPerSecond);
}

ActivityPeriodConfig ActivityPeriodConfig::CreateFromJson(const std::string& json) {
  engine::Json document = engine::Json::Parse(json);
  // An explicit null is treated as if the key were absent, which leaves the list empty.
  if (const engine::Json* events = document.Find("SpecialEventPeriods"); events && events->IsNull()) {
    document.Erase("SpecialEventPeriods");
  }
  ActivityPeriodConfig schedule;
  engine::FromJson(document, schedule, "festival schedule");
  schedule.Validate(ConfigManager::LevelMapperConfigDatabase());
  std::ranges::stable_sort(schedule.period.Activities, {},
                           [](const Activity& window) { return window.StartTime.ToUniversalTime(); });
  return schedule;
}

std::string ActivityPeriodConfig::GetJson() const { return engine::ToJson(*this).Dump(); }

void ActivityPeriodConfig::Validate(const LevelMapperConfigDatabase& catalogue) const {
  // The length is the divisor in GetActivityConfigAt, so 0 must not get through.
  if (PeriodTimeSpan() <= engine::TimeSpan()) throw engine::FormatError("The festival period must end after it starts");
  if (period.Activities.empty()) throw engine::FormatError("The festival period holds no festival");
  RequireRepeatable(period.StartTime, period.EndTime);
  for (const Activity& window : period.Activities) {
    RequireRepeatable(window.StartTime, window.EndTime);
    const LevelMapperConfig* store = catalogue.GetConfigByLevelID(window.StoreIdx);
    if (!store || !store->IsActivity()) throw engine::FormatError(window.ToString() + " names no festival store");
    if (window.EndTime.ToUniversalTime() <= window.StartTime.ToUniversalTime()) {
      throw engine::FormatError(window.ToString() + " ends before it starts");
    }
  }
  // One festival at a time: each window, repeated, must end before the next one starts.
  std::vector<Activity> windows = period.Activities;
  // Sorted in a copy, as Validate is const and CreateFromJson sorts only after calling it.
  std::ranges::sort(windows, {}, [](const Activity& window) { return window.StartTime.ToUniversalTime(); });
  for (std::size_t i = 0; i < windows.size(); ++i) {
    // The last window is held against the repeat of the first. In a period of 30 days with windows
    // on days 2 to 5 and 28 to 33, that repeat starts on day 32, so the last window is rejected.
    // An end equal to the next start passes.
    const bool isLast = i + 1 == windows.size();
    const engine::DateTime nextStart = isLast ? windows.front().StartTime.ToUniversalTime() + PeriodTimeSpan()
                                              : windows[i + 1].StartTime.ToUniversalTime();
    if (windows[i].EndTime.ToUniversalTime() > nextStart) {
      throw engine::FormatError(windows[i].ToString() + " overlaps the festival after it");
    }
  }
}

engine::TimeSpan ActivityPeriodConfig::PeriodTimeSpan() const {
  return period.EndTime.ToUniversalTime() - period.StartTime.ToUniversalTime();
}

Activity ActivityPeriodConfig::GetActivityConfig() const { return GetActivityConfigAt(Now()); }

Activity ActivityPeriodConfig::GetActivityConfigAt(engine::DateTime utcNow) const {
  const engine::TimeSpan length = PeriodTimeSpan();
  const engine::TimeSpan sinceFirstEnd = utcNow - period.EndTime.ToUniversalTime();
  // Picks the repeat of the period whose end is the first at or after utcNow. For a period from
  // day 0 to day 30, day 40 gives a shift of 30 days, day 30 gives none, and day -5 gives -30.
  const engine::TimeSpan shift = length * DivideRoundingUp(sinceFirstEnd.Ticks(), length.Ticks());
  for (const Activity& window : period.Activities) {
    if (const Activity repeated = Shifted(window, shift); repeated.EndTime >= utcNow) return repeated;
  }
  // The windows of this repeat have all ended, so the first one of the next repeat is due.
  return Shifted(period.Activities.at(0), shift + length);
}

}  // namespace Tolvane
