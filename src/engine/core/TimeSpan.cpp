/*
 * Turns counts of units into whole ticks and writes spans out as text, taking the sign once from
 * the ticks and each component by its absolute value.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace engine {

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit) {
  const auto limit = static_cast<double>(std::numeric_limits<int64_t>::max() / ticksPerUnit - 1);
  // Negated so that NaN, which fails the comparison, throws as well.
  if (!(std::abs(count) < limit)) throw OverflowError("The time span is too long");
  // Whole units are scaled as integers, so that decades of seconds lose no tick.
  const double whole = std::trunc(count);
  // 1.5 seconds become 1 * 10,000,000 + 5,000,000 ticks.
  return TimeSpan(static_cast<int64_t>(whole) * ticksPerUnit + std::llround((count - whole) * ticksPerUnit));
}

std::string TimeSpan::ToString() const {
  std::string text = ticks < 0 ? "-" : "";
  if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
  text += ToClockString();
  // The fraction is in ticks, so it takes seven digits: 500 ticks read ".0000500".
  if (const int64_t fraction = std::abs(ticks % kTicksPerSecond)) text += fmt::format(".{:07}", fraction);
  return text;
}

std::string TimeSpan::ToClockString() const {
  return fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
}

}  // namespace engine
