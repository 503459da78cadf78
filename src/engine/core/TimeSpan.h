/*
 * Holds a span as one signed 64-bit tick count, from which components, totals and texts are worked
 * out on demand. FromTicks takes the count as it is, while the factories for larger units go
 * through FromUnits, which checks the range and rounds to the nearest tick. Sums and comparisons
 * work on the count alone, with no floating point in between.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A signed length of time, in ticks of 100 nanoseconds.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;

  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // These throw OverflowError for a span that does not fit.
  static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
  static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
  static TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
  static TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }

  constexpr int64_t Ticks() const { return ticks; }

  // The components of the span as a clock would show them, each with the span's sign.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  // Integer division and remainder truncate toward zero, so the sign carries through: -90 minutes
  // give Hours() -1 and Minutes() -30.
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  // The whole span in one unit, fraction included: 36 hours are TotalDays() 1.5, while Days() is 1
  // and Hours() 12.
  constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  // "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;
  // "hh:mm:ss", without days or sign.
  std::string ToClockString() const;

  // Defaulted, so it also supplies ==; both compare ticks, the sole data member.
  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
  constexpr TimeSpan operator*(int64_t times) const { return TimeSpan(ticks * times); }

 private:
  // Private and explicit, so a bare integer cannot become a span without naming its unit.
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
  static TimeSpan FromUnits(double count, int64_t ticksPerUnit);

  int64_t ticks = 0;
};

}  // namespace engine
