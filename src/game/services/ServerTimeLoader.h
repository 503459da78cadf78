#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "game/boot/LoadableBehaviourBase.h"

namespace Ovra::Loadable::LoadableBehaviour {

// The trusted clock, and the step that sets it. It takes the time once, from the "Date" header of the first site to
// give one or else from the device, and counts on by itself: setting the device's clock later does not move it.
// Until the step has run it counts from 1970.
class ServerTimeLoader final : public LoadableBehaviourBase {
 public:
  static engine::Ref<ServerTimeLoader> Instance();

  // Unix time, with the developer offset.
  static std::int64_t TsInSec();
  static std::int64_t TsInMs();
  static engine::DateTime NowUtcDateTime() { return CalculateUtcDateTime(TsInSec()); }
  static engine::DateTime NowLocalDateTime() { return CalculateLocalDateTime(TsInSec()); }

  static engine::DateTime CalculateUtcDateTime(std::int64_t tsInSec);
  static engine::DateTime CalculateLocalDateTime(std::int64_t tsInSec);
  static std::int64_t ConvertLocalDateTimeToTsInSec(const engine::DateTime& value);
  static std::int64_t ConvertCurrentLocalDateTimeToTsInSec() { return TsInSec(); }
  // Up to now when `currentTimestamp` is 0.
  static engine::TimeSpan CalculateStampSpanByTwoTimeStamp(std::int64_t previousTimestamp,
                                                           std::int64_t currentTimestamp = 0);

  // Whether the stamp lies in yesterday, and whether in any day before today, by the local calendar.
  static bool IsTodaySequentialDayFromTimestampLocal(std::int64_t previousTimestamp);
  static bool IsTodayAfterTimestampLocal(std::int64_t previousTimestamp);
  // "hh:mm:ss" to local midnight; all zeros at midnight itself.
  static std::string GetLeftTimeToNextDay();

  static std::int64_t DebugAddSeconds();
  // Also shows the "Time Debug" dialog.
  static void SetDebugAddSeconds(std::int64_t seconds);

 private:
  void OnWake() override;
  void OnLoadStart() override;
  engine::Routine LoadServerTime();
  void TakeTime(const engine::DateTime& utc);
};

}  // namespace Ovra::Loadable::LoadableBehaviour

namespace Tolvane {
using Ovra::Loadable::LoadableBehaviour::ServerTimeLoader;
}
