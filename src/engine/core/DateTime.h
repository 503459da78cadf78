#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and clock reading between the years 1 and 9999. Comparison and subtraction look at the reading
// alone, so bring two values to one kind first. Leaving the range throws ArgumentError.
class DateTime {
 public:
  // The first moment of year 1, which stands for "not set".
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  // The device's clock.
  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocalTime(); }

  // Of kind UTC.
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);

  // Reads ISO 8601: "Z" gives a UTC value, an offset that instant in local time, no zone an unspecified value.
  // Throws FormatError for anything else.
  static DateTime Parse(std::string_view text);

  DateTimeKind Kind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }
  // The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  // An unspecified value is taken to be of the other kind.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Of the instant, whatever the kind, truncated toward zero.
  int64_t ToUnixSeconds() const { return ToUnixMilliseconds() / 1000; }
  int64_t ToUnixMilliseconds() const;

  // Replaces yyyy, MM, dd, HH, mm, ss and up to seven f in the pattern.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
  // "2024-08-19T00:00:00.0000000" and "Z", the local offset or nothing: what Parse reads back.
  std::string ToRoundTripString() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  static DateTime FromTicks(int64_t ticks, DateTimeKind kind);
  int LocalOffsetSeconds() const;

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
  // Set by ToLocalTime. It tells apart the two passes through the hour that repeats when summer time ends.
  std::optional<int> knownOffsetSeconds;
};

class Json;
class Reader;
template <class T>
struct Codec;

// As a field it is its round-trip text.
template <>
struct Codec<DateTime> {
  static void Read(const Reader& from, DateTime& value);
  static Json Write(const DateTime& value);
};

}  // namespace engine
