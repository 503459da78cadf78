/*
 * Answers from the device's clocks and time zone, or from a start and an elapsed time that move
 * only on request.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <date/tz.h>

namespace engine {

double SystemClock::SteadySeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UnixMilliseconds() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds(std::int64_t unixSeconds) const {
  const std::time_t moment = unixSeconds;
  std::tm local{};
  // The offset includes daylight saving at that moment; a failed conversion counts as UTC.
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

// An unknown name throws and leaves the zone unchanged.
void SimulatedClock::SetZone(const std::string& name) { zone = date::locate_zone(name); }

// A start of 10 and 1.5 elapsed give 11500.
std::int64_t SimulatedClock::UnixMilliseconds() const { return start * 1000 + std::llround(elapsed * 1000); }

int SimulatedClock::UtcOffsetSeconds(std::int64_t unixSeconds) const {
  if (!zone) return 0;
  return static_cast<int>(zone->get_info(date::sys_seconds(std::chrono::seconds(unixSeconds))).offset.count());
}

}  // namespace engine
