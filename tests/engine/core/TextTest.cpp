/*
 * Checks how values become text and back, with tables that pair an input with its exact result or
 * a refusal. No engine fixture is needed, as these functions work on their arguments alone.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

// The large integer is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
// through one. A half is rounded away from zero, 2.5 to 3, and a result of zero loses its minus
// sign.
TEST(Text, ShowsValuesPlainAndStyled) {
  const struct {
    TextValue value;
    std::string_view style, text;
  } cases[] = {{0.3f * 100, "", "30"},
               {0.1 + 0.2, "", "0.3"},
               {1234567.0f, "", "1234567"},
               {12345678.0f, "", "1.234568E+07"},
               {1e18, "", "1E+18"},
               {-0.0f, "", "0"},
               {std::numeric_limits<float>::infinity(), "F1", "Infinity"},
               {true, "", "True"},
               {int64_t{9007199254740993}, "", "9007199254740993"},
               {5, "00", "05"},
               {-5, "D2", "-05"},
               {123, "D2", "123"},
               {0, "D1", "0"},
               {31.45f, "F1", "31.5"},
               {9.96, "F1", "10.0"},
               {2.5, "F0", "3"},
               {-0.04, "F1", "0.0"},
               {0.006, "F2", "0.01"},
               {0.1f, "F10", "0.1000000000"},
               {1e9f, "0.0", "1000000000.0"},
               {1.5, "0.##", "1.5"},
               {2, "0.##", "2"}};
  for (const auto& [value, style, text] : cases) EXPECT_EQ(ToText(value, style), text);
}

TEST(Text, FillsTemplatesAndRefusesMalformedOnes) {
  EXPECT_EQ(Format("{1:00}m {0} {1} {{{2}}}", std::string("left"), 7, false), "07m left 7 {False}");
  EXPECT_EQ(Format("no holes"), "no holes");
  // One argument is passed, so {0} is the sole valid index and {1} already points past the end.
  for (const char* pattern : {"{1}", "{0", "0}", "{}", "{-1}", "{x}", "{0:Q}", "{0:F999999}"}) {
    EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
  }
}

TEST(Text, ParsesOnlyWholeTextsThatFit) {
  EXPECT_EQ(ParseInt(" +42 "), 42);
  EXPECT_EQ(ParseLong("-3000000000"), -3000000000);
  EXPECT_EQ(ParseFloat("1.5e2"), 150);
  EXPECT_TRUE(ParseBool(" TRUE"));
  // The last text is a proper number but exceeds a 32-bit int; ParseLong above takes one of that
  // size.
  for (const char* text : {"", " ", "1.5", "12x", "+-1", "1 2", "3000000000"}) {
    EXPECT_THROW(ParseInt(text), FormatError) << text;
  }
  for (const char* text : {"1,5", "1e99", "nan", "inf"}) EXPECT_FALSE(TryParseFloat(text)) << text;
  EXPECT_FALSE(TryParseBool("1"));
}

TEST(Text, SplitsAndReplaces) {
  EXPECT_EQ(Split("a,, b,", ','), (std::vector<std::string>{"a", "", " b", ""}));
  EXPECT_EQ(Join(Split("a_b_c", '_'), "--"), "a--b--c");
  // Inserted text is not searched again, or this replacement would never end.
  EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ToUpper("Level é2z"), "LEVEL é2Z");
}

}  // namespace
}  // namespace engine
