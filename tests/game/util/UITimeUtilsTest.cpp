/*
 * Checks the texts for time spans, which cut off what they do not show: 3 days, 5 hours and 7
 * seconds loses the 7 seconds.
 */
#include "game/util/UITimeUtils.h"
#include "support/EngineTest.h"

namespace Tolvane::Utils::UITimeUtils {
namespace {

using engine::TimeSpan;
using UITimeUtilsTest = EngineTest;

TEST_F(UITimeUtilsTest, ShowsTheTwoLargestUnits) {
  // Without zeros, a smaller unit of 0 is left out but a larger one stays, as in 0m 45s.
  const struct {
    double seconds;
    const char *withZeros, *without;
  } cases[] = {{3 * 86400, "3d 00h", "3d"},
               {3 * 86400 + 5 * 3600 + 7, "3d 05h", "3d 5h"},
               {7200, "02h 00m", "2h"},
               {45, "00m 45s", "0m 45s"}};
  for (const auto& [seconds, withZeros, without] : cases) {
    EXPECT_EQ(TimeFormatFor2Element(TimeSpan::FromSeconds(seconds), true), withZeros);
    EXPECT_EQ(TimeFormatFor2Element(TimeSpan::FromSeconds(seconds), false), without);
  }
}

TEST_F(UITimeUtilsTest, ShowsClocks) {
  EXPECT_EQ(TimeFormatToMinuteSecond(59.9), "00m59s");
  // Minutes do not roll over into hours: 3725 is 62 * 60 + 5.
  EXPECT_EQ(TimeFormatToMinuteSecond(3725), "62m05s");
  EXPECT_EQ(GetTimeString(TimeSpan::FromSeconds(86399)), "23:59:59");
  // From a full day on, the clock gives way to the two-unit form.
  EXPECT_EQ(GetTimeString(TimeSpan::FromDays(1)), "1d 00h");
}

}  // namespace
}  // namespace Tolvane::Utils::UITimeUtils
