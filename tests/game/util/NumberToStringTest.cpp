/*
 * Checks the short text of a number, where the suffix is picked before rounding, so 999.96 becomes
 * 1000 and not 1K.
 */
#include <gtest/gtest.h>

#include "game/util/NumberToString.h"

namespace Tolvane::NumberToString {
namespace {

TEST(NumberToString, ShortensToOneDecimalAndASuffix) {
  const std::pair<float, const char*> cases[] = {
      {0, "0"},         {12.34f, "12.3"},  {999.96f, "1000"},        {1000, "1K"},      {1250, "1.2K"},  {1350, "1.4K"},
      {-1500, "-1500"}, {999950, "1000K"}, {123456789.0f, "123.5M"}, {2.5e12f, "2.5T"}, {1e18f, "1E+18"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(ToString(number), text);
  EXPECT_EQ(ToString(int64_t{7'300'000'000'000'000}), "7.3Q");
}

TEST(NumberToString, PrecisionDecidesAHalf) {
  // As a float 1.45 lies just above the half, as a double just below it.
  EXPECT_EQ(ToString(1450), "1.5K");
  EXPECT_EQ(ToString(int64_t{1450}), "1.4K");
}

}  // namespace
}  // namespace Tolvane::NumberToString
