/*
 * Checks a number kept as a mantissa m and a power of ten n, from construction and arithmetic
 * through to text. The tables build their values first, and one loop then checks the rows.
 * ExpectAll is the loop shared by the tests of construction and arithmetic, which thereby look at
 * the stored pair itself and not at a rounded text.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/util/BigFloat.h"
#include "game/util/MathUtil.h"

namespace Tolvane::Numerics {
namespace {

struct Case {
  const char* what;
  BigFloat value;
  float m;
  int64_t n;
};

void ExpectAll(std::initializer_list<Case> cases) {
  for (const auto& [what, value, m, n] : cases) {
    EXPECT_NEAR(value.m, m, 1e-4) << what;
    EXPECT_EQ(value.n, n) << what;
  }
}

// Zero has the single form m 0, n 0, whatever exponent it was given. 25e+003 is 25,000, stored as
// 2.5 and 4.
TEST(BigFloatTest, EverySourceIsNormalised) {
  ExpectAll({
      {"zero", BigFloat(0, 7), 0, 0},
      {"int", -1500, -1.5f, 3},
      {"float", 0.025f, 2.5f, -2},
      {"double", 4.2e200, 4.2f, 200},
      {"big zero", BigInteger(0), 0, 0},
      {"big integer", BigInteger("-123456789012345678901234567890"), -1.23457f, 29},
      {"grouped", BigFloat::Parse(" 01,234 "), 1.234f, 3},
      {"exponent", BigFloat::Parse("25e+003"), 2.5f, 4},
      {"capital exponent", BigFloat::Parse("1.5E3"), 1.5f, 3},
  });
  for (const char* text : {"", "-", "12x", "1e", "e5", "1.2.3"}) EXPECT_FALSE(BigFloat::TryParse(text)) << text;
}

// The expected powers follow from logarithms: 61 * log10(20) is 79.3628, so n is 79 and m is
// 10^0.3628, or 2.3058. For 9 ^ -61 the logarithm is -58.2088, which rounds down to n -59 and
// leaves 10^0.7912, or 6.183.
TEST(BigFloatTest, Arithmetic) {
  ExpectAll({
      {"carry", BigFloat(950) + 75, 1.025f, 3},
      {"borrow", BigFloat(75) - 1000, -9.25f, 2},
      {"dwarfed term", BigFloat(1, 30) + 1, 1, 30},
      {"zero plus a speck", BigFloat::Zero + BigFloat(1, -30), 1, -30},
      {"a speck plus zero", BigFloat(1, -30) + BigFloat::Zero, 1, -30},
      {"product", BigFloat(5, 400) * BigFloat(-4, 400), -2, 801},
      {"quotient", BigFloat(1, 400) / 8, 1.25f, 399},
      {"zero divided", BigFloat::Zero / 800, 0, 0},
      {"large power", BigFloat(20) ^ 61, 2.30584f, 79},
      {"large negative power", BigFloat(9) ^ -61, 6.18310f, -59},
      {"root", BigFloat(4, 101).Pow(0.5f), 6.32456f, 50},
      {"large fractional power", BigFloat(100).Pow(45.25f), 3.16228f, 90},
      {"decimal logarithm", BigFloat(2, 500).Log10(), 5.00301f, 2},
      {"binary logarithm", BigFloat(256).Log(2), 8, 0},
  });
  EXPECT_THROW(BigFloat::One / BigFloat::Zero, engine::ArgumentError);
}

TEST(BigFloatTest, ComparisonOverlooksSmallDifferences) {
  const std::tuple<BigFloat, BigFloat, int> cases[] = {
      {100, 100.5f, 0}, {100, 101.5f, -1}, {100, 150, -1}, {{1, 90}, {9, 89}, 1}, {-5, 3, -1}, {0, {1, -30}, -1},
  };
  for (const auto& [left, right, order] : cases) EXPECT_EQ(left.CompareTo(right), order) << right.ToString();
}

TEST(BigFloatTest, ConversionsRefuseWhatDoesNotFit) {
  EXPECT_EQ(static_cast<int>(BigFloat(-1250.75f)), -1250);
  // 2.15e9 is just over the int maximum of 2,147,483,647 and is clamped to it, while 3e9 below
  // throws.
  EXPECT_EQ(static_cast<int>(BigFloat(2.15f, 9)), std::numeric_limits<int>::max());
  EXPECT_DOUBLE_EQ(static_cast<double>(BigFloat(2.5f, 300)), 2.5e300);
  EXPECT_EQ(BigFloat(42).ToBigInteger(), 42);
  EXPECT_EQ(BigFloat(-2.5f, 20).ToBigInteger(), BigInteger("-250000000000000000000"));
  EXPECT_THROW((void)static_cast<int>(BigFloat(3, 9)), engine::OverflowError);
  EXPECT_THROW((void)static_cast<float>(BigFloat(-1, 39)), engine::OverflowError);
  EXPECT_THROW((void)static_cast<double>(BigFloat(1, 309)), engine::OverflowError);
  EXPECT_THROW((void)static_cast<Decimal>(BigFloat(1, 29)), engine::OverflowError);
  EXPECT_THROW(BigFloat(1, 3'000'000'000).ToBigInteger(), engine::OverflowError);
}

TEST(BigFloatTest, Texts) {
  // Letters start at 10^15 and move on every three powers: 93 is 26 steps further, one past z,
  // hence aa. 248 falls in the group of 246, step 77, which is bz, and the 2 left over gives 500.
  // At 249 the letters end.
  const std::pair<BigFloat, const char*> cases[] = {
      {0, "0"},          {0.25f, "0.25"}, {999, "999"},     {1000, "1K"},        {1234.5f, "1.23K"},
      {-2.5e6, "-2.5M"}, {{1, 15}, "1a"}, {{1, 93}, "1aa"}, {{5, 248}, "500bz"}, {{5, 249}, "5.0000000000e249"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(value.ToIdleFormatString(), text);
  EXPECT_EQ(BigFloat(1.25f, 40).ToHumanFriendlyString(7), "1.25e40");
  EXPECT_EQ(BigFloat(1.25f, 40).ToHumanFriendlyString(2), "1e40");
}

TEST(BigFloatTest, ATotalIsSplitByRatiosOfAnySize) {
  using Pendrel::Util::MathUtil::DistributeInteger;
  // 10 split 1 to 3 is 2.5 and 7.5; the whole parts 2 and 7 leave 1, which goes to the first.
  // 1e500 is beyond a double, so the ratios cannot simply be converted.
  EXPECT_THAT(DistributeInteger(10, std::vector<BigFloat>{{1, 500}, {3, 500}}), testing::ElementsAre(3, 7));
  EXPECT_THAT(DistributeInteger(10, std::vector<BigFloat>{{1, -50}, {3, -50}}), testing::ElementsAre(3, 7));
  EXPECT_THAT(DistributeInteger(10, std::vector<BigFloat>{0, 0}), testing::ElementsAre(1, 1));
}

}  // namespace
}  // namespace Tolvane::Numerics
