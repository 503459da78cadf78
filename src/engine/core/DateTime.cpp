/*
 * Keeps a moment as ticks since the start of year 1 and converts it to and from calendar fields,
 * Unix time, ISO 8601 text and local time. The calendar work is left to chrono, after the day
 * count is moved to 1970, and zone offsets come from the Clock. Sums go through operator+, which
 * throws outside the range, while zone changes are clamped by Shifted. FromTicks checks nothing,
 * so its callers must pass ticks from 0 to below kEndTicks.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/core/Reader.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
// An exclusive bound: the last valid tick is one less.
constexpr int64_t kEndTicks = 3'652'059 * TimeSpan::kTicksPerDay;
constexpr int64_t kSecondsPerDay = 86'400;
constexpr size_t kFractionDigits = 7;

chrono::year_month_day CalendarDate(int64_t ticks) {
  // Tick 0 is day 0 here and day -719162 for chrono, which counts from 1970.
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

int64_t SecondsSinceEpoch(int64_t ticks) { return (ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond; }

int OffsetAt(int64_t unixSeconds) { return Clock::Instance().UtcOffsetSeconds(unixSeconds); }

// Changing zone at the very ends of the calendar stays inside it, so that "not set" can be converted like any value.
int64_t Shifted(int64_t ticks, int seconds) {
  return std::clamp<int64_t>(ticks + seconds * TimeSpan::kTicksPerSecond, 0, kEndTicks - 1);
}

// A cursor over the text: each successful read shortens rest, while text stays whole for the error
// message.
class IsoReader {
 public:
  explicit IsoReader(std::string_view text) : text(text), rest(text) {}

  bool Skip(char wanted) {
    if (!rest.starts_with(wanted)) return false;
    rest.remove_prefix(1);
    return true;
  }

  // Takes exactly this many digits and refuses a shorter run, so "2024-8-19" fails at the month.
  int Number(int digits) {
    int number = 0;
    while (digits-- > 0) number = number * 10 + Digit();
    return number;
  }

  int NumberAfter(char separator) {
    if (!Skip(separator)) Refuse();
    return Number(2);
  }

  TimeSpan Fraction() {
    int64_t ticks = 0;
    int64_t place = TimeSpan::kTicksPerSecond;
    // At least one digit must follow the point. For "25" the places are a tenth and a hundredth of
    // a second, which makes a quarter second. Digits finer than a tick are consumed but add
    // nothing, because place has reached 0.
    do {
      place /= 10;
      ticks += Digit() * place;
    } while (AtDigit());
    return TimeSpan::FromTicks(ticks);
  }

  TimeSpan Offset() {
    const bool behind = Skip('-');
    if (!behind && !Skip('+')) Refuse();
    const int hours = Number(2);
    const int minutes = NumberAfter(':');
    if (hours > 14 || minutes > 59) Refuse();
    // The sign is applied to the whole sum, so "-03:30" is -210 minutes and not -180 + 30.
    const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + minutes);
    return behind ? -offset : offset;
  }

  bool AtEnd() const { return rest.empty(); }
  [[noreturn]] void Refuse() const { throw FormatError(fmt::format("\"{}\" is not a date and time", text)); }

 private:
  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

  int Digit() {
    if (!AtDigit()) Refuse();
    const int digit = rest.front() - '0';
    rest.remove_prefix(1);
    return digit;
  }

  std::string_view text;
  std::string_view rest;
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
  const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // The plain numbers are checked as well, because chrono keeps months and days in a narrow type
  // where a large value could pass for a valid one. The ok() call then rejects days such as 30
  // February.
  const bool isDate = within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && date.ok();
  if (!isDate || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    throw ArgumentError(
        fmt::format("There is no {:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second));
  }
  const int64_t days = chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeUnixEpoch;
  ticks = (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  DateTime value;
  value.ticks = ticks;
  value.kind = kind;
  return value;
}

DateTime DateTime::UtcNow() { return FromUnixMilliseconds(Clock::Instance().UnixMilliseconds()); }

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // Adding to the epoch, instead of building ticks directly, brings in the range check of
  // operator+.
  return FromTicks(kUnixEpochTicks, DateTimeKind::Utc).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  return FromTicks(kUnixEpochTicks, DateTimeKind::Utc) + TimeSpan::FromMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::Parse(std::string_view text) {
  IsoReader reader(text);
  try {
    // The braces matter: they guarantee that the reads run from left to right, which the arguments
    // of a call in parentheses do not.
    DateTime value{reader.Number(4),        reader.NumberAfter('-'), reader.NumberAfter('-'),
                   reader.NumberAfter('T'), reader.NumberAfter(':'), reader.NumberAfter(':')};
    if (reader.Skip('.')) value = value + reader.Fraction();
    if (reader.Skip('Z')) {
      value.kind = DateTimeKind::Utc;
    } else if (!reader.AtEnd()) {
      // Subtracting the offset gives the UTC reading, which ToLocalTime accepts because the value
      // is still unspecified: 12:00 at +02:00 becomes 10:00 UTC and then local time.
      value = (value - reader.Offset()).ToLocalTime();
    }
    if (!reader.AtEnd()) reader.Refuse();
    return value;
  } catch (const ArgumentError&) {
    // Well-formed text can still name no real date, such as "2023-02-30T00:00:00". The caller then
    // gets a FormatError here too.
    reader.Refuse();
  }
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day())); }

int DateTime::LocalOffsetSeconds() const {
  if (knownOffsetSeconds) return *knownOffsetSeconds;
  // Near a change of offset the earlier one holds for as long as it can explain the reading.
  const int64_t reading = SecondsSinceEpoch(ticks);
  // The local reading is used as if it were UTC. That is wrong by less than a day, so a day either
  // way lands on both sides of a nearby change.
  const int before = OffsetAt(reading - kSecondsPerDay);
  const int after = OffsetAt(reading + kSecondsPerDay);
  // Say the offset rises from 3600 to 7200 at 01:00 UTC. A reading of 03:30 fails with 3600, since
  // 02:30 UTC already has 7200, and fits 7200, so that is returned. The skipped 02:30 fits neither
  // and gets 3600. When the offset falls back, a repeated reading fits both and gets the earlier
  // one.
  return OffsetAt(reading - before) != before && OffsetAt(reading - after) == after ? after : before;
}

DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  return FromTicks(Shifted(ticks, -LocalOffsetSeconds()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  const int offset = OffsetAt(SecondsSinceEpoch(ticks));
  DateTime local = FromTicks(Shifted(ticks, offset), DateTimeKind::Local);
  // If the offset falls from 7200 to 3600 at 01:00 UTC, 01:30 UTC reads 02:30 locally. Worked out
  // again from that reading, the offset would be 7200, and the way back would end an hour early.
  local.knownOffsetSeconds = offset;
  return local;
}

int64_t DateTime::ToUnixMilliseconds() const {
  return (ToUniversalTime().ticks - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // A run is a stretch of one repeated character; at the end of the pattern it takes all that is
    // left.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    // The run's length is a least width: August is "8" for "M" and "08" for "MM", but "yy" still
    // gives all of 2024.
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, run.size()); };
    switch (run.front()) {
      case 'y':
        text += padded(Year());
        break;
      case 'M':
        text += padded(Month());
        break;
      case 'd':
        text += padded(Day());
        break;
      case 'H':
        text += padded(Hour());
        break;
      case 'm':
        text += padded(Minute());
        break;
      case 's':
        text += padded(Second());
        break;
      case 'f':
        // Cuts the padded fraction without rounding; a run longer than seven still gives seven
        // digits.
        text += fmt::format("{:0{}}", ticks % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, run.size());
        break;
      default:
        text += run;
    }
  }
  return text;
}

std::string DateTime::ToRoundTripString() const {
  const std::string reading = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
  if (kind == DateTimeKind::Unspecified) return reading;
  if (kind == DateTimeKind::Utc) return reading + "Z";
  // The sign comes from the total, because at -30 minutes the hours alone would be 0 and lose it:
  // the result is "-00:30".
  const int minutes = LocalOffsetSeconds() / 60;
  return fmt::format("{}{}{:02}:{:02}", reading, minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                     std::abs(minutes) % 60);
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Compares before adding, so that a huge span cannot overflow the sum.
  if (span.Ticks() < -ticks || span.Ticks() >= kEndTicks - ticks) {
    throw ArgumentError("The date would lie outside the years 1 to 9999");
  }
  // The result carries no known offset, since the moment it lands on may have another.
  return FromTicks(ticks + span.Ticks(), kind);
}

void Codec<DateTime>::Read(const Reader& from, DateTime& value) {
  const std::string& text = from.Text();
  RefuseOnFailure(from, [&] { value = DateTime::Parse(text); });
}

Json Codec<DateTime>::Write(const DateTime& value) { return value.ToRoundTripString(); }

}  // namespace engine
