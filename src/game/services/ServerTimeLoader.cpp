/*
 * Supplies the game's clock from the date headers of web replies, so that it needn't rely on the
 * device's own clock. One base time is taken per run, and later readings add the real time passed
 * since then and a saved debug offset. The base lives in engine state outside the component, so a
 * later loader finds it ready and reports success at once. The device clock steps in when the save
 * asks for it or when no site gives a usable date.
 */
#include "game/services/ServerTimeLoader.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/debug/DebuggerOpen.h"
#include "game/services/HttpDate.h"
#include "game/services/Platform.h"
#include "game/util/Debug.h"
#include "game/util/Singleton.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Settings.h"

namespace Ovra::Loadable::LoadableBehaviour {
namespace {

using engine::DateTime;
namespace Debug = Tolvane::Debug;
using Tolvane::Account;
using Tolvane::PersistenceData;
using Tolvane::Platform;

constexpr double kWebRequestTimeout = 30;

// The base and the reading of the running clock belong to the same moment and must be replaced
// together. A base taken at second 100 and read at second 160 has 60 seconds added.
struct OnlineTime {
  float SecondsSinceTaken() const { return engine::Time::Real() - _realtimeSinceServerTimeOnLoaded; }

  bool _isLoadedBefore = false;
  std::int64_t _onlineMsUtc = 0;
  float _realtimeSinceServerTimeOnLoaded = 0;
};

OnlineTime& Online() { return engine::State<OnlineTime>(); }

bool FollowsDeviceClock() {
  const PersistenceData& save = PersistenceData::Instance();
  // The switch lives in the global data, so it counts as off until that data is loaded.
  return save.HasLoadGlobalData() && save.GlobalData.UseLocalTime;
}

std::optional<DateTime> TryGetDate(std::string_view source) {
  try {
    // A garbled date becomes an empty result here, so that one bad reply doesn't end the search
    // among the other sites.
    return Tolvane::ParseHttpDate(source);
  } catch (const std::exception& error) {
    Debug::LogErrorFormat("Error while parsing date! error: {0}", error.what());
    return std::nullopt;
  }
}

// Empty for a failed request, a missing or blank header and an unreadable date alike. The count of
// earlier failures serves only the log.
std::optional<DateTime> DateIn(const platform::HttpResponse& response, int failedBefore) {
  if (!response.succeeded) {
    Debug::LogErrorFormat("Load server time task failed: {0}, failed task count: {1}", response.error, failedBefore);
    return std::nullopt;
  }
  const auto header = response.headers.find("date");
  if (header == response.headers.end() || header->second.empty()) {
    Debug::LogErrorFormat("Couldn't find 'Date' response header value! responseCode: {0}", response.status);
    return std::nullopt;
  }
  const std::optional<DateTime> date = TryGetDate(header->second);
  if (!date) {
    Debug::LogErrorFormat("Couldn't find 'Date' response header value! dateHeader: {0}, responseCode: {1}",
                          header->second, response.status);
  }
  return date;
}

}  // namespace

ENGINE_REGISTER(ServerTimeLoader);

engine::Ref<ServerTimeLoader> ServerTimeLoader::Instance() { return Tolvane::LiveInstance<ServerTimeLoader>(); }

std::int64_t ServerTimeLoader::TsInSec() {
  if (FollowsDeviceClock()) return DateTime::UtcNow().ToUnixSeconds() + DebugAddSeconds();
  // Before a base is taken this counts from zero, so callers have to wait for the loader's
  // success.
  return Online()._onlineMsUtc / 1000 + DebugAddSeconds() + static_cast<std::int64_t>(Online().SecondsSinceTaken());
}

std::int64_t ServerTimeLoader::TsInMs() {
  // The debug offset is kept in seconds, hence the factor.
  if (FollowsDeviceClock()) return DateTime::UtcNow().ToUnixMilliseconds() + DebugAddSeconds() * 1000;
  return Online()._onlineMsUtc + DebugAddSeconds() * 1000 +
         static_cast<std::int64_t>(Online().SecondsSinceTaken() * 1000);
}

DateTime ServerTimeLoader::CalculateUtcDateTime(std::int64_t tsInSec) { return DateTime::FromUnixSeconds(tsInSec); }

DateTime ServerTimeLoader::CalculateLocalDateTime(std::int64_t tsInSec) {
  return CalculateUtcDateTime(tsInSec).ToLocalTime();
}

std::int64_t ServerTimeLoader::ConvertLocalDateTimeToTsInSec(const DateTime& value) {
  return value.ToUniversalTime().ToUnixSeconds();
}

engine::TimeSpan ServerTimeLoader::CalculateStampSpanByTwoTimeStamp(std::int64_t previousTimestamp,
                                                                    std::int64_t currentTimestamp) {
  // A current stamp of 0 stands for now.
  return CalculateLocalDateTime(currentTimestamp == 0 ? TsInSec() : currentTimestamp) -
         CalculateLocalDateTime(previousTimestamp);
}

bool ServerTimeLoader::IsTodaySequentialDayFromTimestampLocal(std::int64_t previousTimestamp) {
  // Compares calendar days, not 24 hours: from 23:50 to 00:10 the next day counts, while the same
  // day or a gap of two days doesn't.
  return CalculateLocalDateTime(previousTimestamp).AddDays(1).Date() == NowLocalDateTime().Date();
}

bool ServerTimeLoader::IsTodayAfterTimestampLocal(std::int64_t previousTimestamp) {
  // False for a stamp from today, and also for one that lies in the future.
  return NowLocalDateTime().Date() > CalculateLocalDateTime(previousTimestamp).Date();
}

std::string ServerTimeLoader::GetLeftTimeToNextDay() {
  const DateTime now = NowLocalDateTime();
  // At 22:30 this leaves an hour and a half; at midnight exactly it starts again from a full day.
  return (now.Date().AddDays(1) - now).ToClockString();
}

std::int64_t ServerTimeLoader::DebugAddSeconds() { return Account().DebugAddSeconds; }

void ServerTimeLoader::SetDebugAddSeconds(std::int64_t seconds) {
  // The offset is saved, so one that leaves the calendar would break every later run. This throws for it.
  NowUtcDateTime().AddSeconds(static_cast<double>(seconds - DebugAddSeconds()));
  // The check above adds only the difference, because the current time already carries the old
  // offset: going from 100 to 160 tries 60 more. If it throws, the saved offset stays as it was.
  Account().DebugAddSeconds = seconds;
  try {
    Platform().shell.ShowDialog("Time Debug", Tolvane::DebuggerOpen::GetDebugTime());
  } catch (const std::exception&) {
    // The offset holds with or without its report.
  }
}

void ServerTimeLoader::OnWake() { Tolvane::BecomeLiveInstance(*this); }

void ServerTimeLoader::OnLoadStart() {
  GetObject().KeepAcrossScenes();
  if (Online()._isLoadedBefore) return SetLoadSuccess();
  // The switch may go off later in the run, and the clock needs a base to fall back on then.
  if (FollowsDeviceClock()) return TakeTime(DateTime::UtcNow());
  StartLoadRoutine(LoadServerTime());
}

engine::Routine ServerTimeLoader::LoadServerTime() {
  // The one case that fails the load. With a network but no usable reply, the device clock is
  // taken instead.
  if (!Platform().device.IsNetworkReachable()) co_return SetLoadFail();

  std::vector<std::shared_ptr<const platform::HttpResponse>> running;
  for (const std::string& site : Platform().settings.timeSites) {
    // All sites are asked at once and the first readable date wins, so a slow site delays nothing
    // while another answers. The timeout sees to it that each request ends. A HEAD request is
    // enough, since only the headers are read.
    running.push_back(Platform().http.Send({platform::HttpRequest::Method::Head, site, kWebRequestTimeout, {}}));
  }
  for (int failed = 0; !running.empty(); ++failed) {
    // Searched afresh each time, because erasing a reply makes older iterators invalid.
    const auto firstDone = [&] { return std::ranges::find(running, true, &platform::HttpResponse::done); };
    co_await engine::Until([&] { return firstDone() != running.end(); });
    if (const std::optional<DateTime> date = DateIn(**firstDone(), failed)) co_return TakeTime(*date);
    // This reply had no usable date. Dropping it lets the wait go on for the rest, and the loop
    // ends when none are left.
    running.erase(firstDone());
  }
  TakeTime(DateTime::UtcNow());
}

void ServerTimeLoader::TakeTime(const DateTime& utc) {
  // The base is in place before success is reported, so whoever waits for the loader can read the
  // time straight away.
  Online() = {._isLoadedBefore = true,
              ._onlineMsUtc = utc.ToUnixMilliseconds(),
              ._realtimeSinceServerTimeOnLoaded = engine::Time::Real()};
  SetLoadSuccess();
}

}  // namespace Ovra::Loadable::LoadableBehaviour
