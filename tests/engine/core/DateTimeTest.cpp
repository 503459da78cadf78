/*
 * Checks reading, converting and writing of dates, with the fixture's clock set to Berlin time so
 * that local results do not depend on the machine.
 */
#include "engine/core/DateTime.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class DateTimeTest : public EngineTest {
 protected:
  DateTimeTest() { clock.SetZone("Europe/Berlin"); }
};

// An offset is converted to local time: midnight at -08:00 is 08:00 UTC and so 10:00+02:00 in
// summer. A text without a zone gets none when written, yet counts as local when turned into UTC.
// An eighth decimal is cut off, since rounding up would leave the year 9999.
TEST_F(DateTimeTest, ReadsAndWritesEachKindOfZone) {
  const std::pair<const char*, const char*> cases[] = {
      {"2024-02-29T23:59:58.1234567Z", "2024-02-29T23:59:58.1234567Z"},
      {"2024-08-19T00:00:00.0000000-08:00", "2024-08-19T10:00:00.0000000+02:00"},
      {"2024-12-31T23:30:00+00:00", "2025-01-01T00:30:00.0000000+01:00"},
      {"2024-08-19T07:00:00.5", "2024-08-19T07:00:00.5000000"},
      {"0001-01-01T00:00:00.0000000", "0001-01-01T00:00:00.0000000"},
      {"9999-12-31T23:59:59.99999999Z", "9999-12-31T23:59:59.9999999Z"},
  };
  for (const auto& [read, written] : cases) EXPECT_EQ(DateTime::Parse(read).ToRoundTripString(), written);
  EXPECT_EQ(DateTime::Parse("2024-08-19T07:00:00").ToUniversalTime().Hour(), 5);
}

TEST_F(DateTimeTest, RefusesWhatIsNoDate) {
  for (const char* text : {"", "tomorrow", "2023-02-29T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01T00:00:00+1",
                           "2024-01-01T00:00:00Zulu", "0001-01-01T00:00:00+05:00"}) {
    EXPECT_THROW(DateTime::Parse(text), FormatError) << text;
  }
  EXPECT_THROW(DateTime().AddSeconds(-1), ArgumentError);
  EXPECT_THROW(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::min()), OverflowError);
}

// In October the local hour from 02:00 to 03:00 comes twice: 00:30 and 01:30 UTC both read 02:30,
// so the clock reading alone cannot give back the instant.
TEST_F(DateTimeTest, KeepsTheInstantThroughChangesOfSummerTime) {
  for (const char* change : {"2026-03-29T01:00:00Z", "2026-10-25T01:00:00Z"}) {
    for (int minutes = -150; minutes <= 150; minutes += 30) {
      const DateTime instant = DateTime::Parse(change) + TimeSpan::FromMinutes(minutes);
      EXPECT_EQ(instant.ToLocalTime().ToUnixSeconds(), instant.ToUnixSeconds());
    }
  }
  const DateTime saturday(2026, 3, 28, 9, 0, 0, DateTimeKind::Local);
  // AddDays keeps the local hour: 09:00 is 08:00 UTC on Saturday but 07:00 UTC on Sunday, 23 hours
  // later.
  EXPECT_EQ(saturday.AddDays(1).ToUnixSeconds() - saturday.ToUnixSeconds(), 23 * 3600);
}

TEST_F(DateTimeTest, WritesPatternsAndSpans) {
  const DateTime moment = DateTime::Parse("2026-03-04T05:06:07.0891234Z");
  EXPECT_EQ(moment.ToString("dd-MM-yyyy HH:mm:ss"), "04-03-2026 05:06:07");
  EXPECT_EQ(moment.ToString("yyyyMMddHHmmssffff"), "202603040506070891");
  // 90061.5 seconds are 86400 + 3600 + 60 + 1.5, hence one day, 01:01:01 and a half.
  EXPECT_EQ(TimeSpan::FromSeconds(-90061.5).ToString(), "-1.01:01:01.5000000");
  EXPECT_EQ(TimeSpan::FromSeconds(86399.9).ToClockString(), "23:59:59");
}

}  // namespace

}  // namespace engine
