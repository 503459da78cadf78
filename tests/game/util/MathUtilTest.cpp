/*
 * Checks the easing curves, colour texts and whole-number splitting, with curve values compared
 * within a tolerance because they are floats.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/util/MathUtil.h"

namespace Pendrel::Util::MathUtil {
namespace {

TEST(MathUtil, EveryCurveRunsFromZeroToOne) {
  // The cast from int reaches each curve only while the enum runs without gaps up to Bounce.
  for (int math = 0; math <= static_cast<int>(EaseMath::Bounce); ++math) {
    SCOPED_TRACE(math);
    for (const EaseType type : {EaseType::In, EaseType::Out, EaseType::InOut}) {
      EXPECT_NEAR(GetEaseFunction(type, EaseMath(math))(0), 0, 1e-6);
      EXPECT_NEAR(GetEaseFunction(type, EaseMath(math))(1), 1, 1e-6);
    }
    EXPECT_NEAR(GetEaseFunction(EaseType::InOut, EaseMath(math))(0.5f), 0.5f, 1e-6);
  }
  // A curve or type without a match falls back to EaseInQuad instead of failing.
  EXPECT_EQ(GetEaseFunction(EaseType::In, EaseMath(12)), EaseInQuad);
  EXPECT_EQ(GetEaseFunction(EaseType(7), EaseMath::Sine), EaseInQuad);
}

TEST(MathUtil, CurvesHaveTheirShapes) {
  const struct {
    EaseFunction curve;
    float x, eased;
  } cases[] = {{EaseInBack, 0.5f, -0.0877f},  {EaseOutBack, 0.5f, 1.0877f},      {EaseInOutBack, 0.25f, -0.1063f},
               {EaseOutElastic, 0.1f, 1.25f}, {EaseInOutElastic, 0.6f, 1.1175f}, {EaseOutBounce, 0.8f, 0.94f},
               {EaseOutSine, 1 / 3.0f, 0.5f}};
  for (const auto& [curve, x, eased] : cases) EXPECT_NEAR(curve(x), eased, 1e-4);
}

TEST(MathUtil, ReadsAndWritesColours) {
  EXPECT_EQ(ColorToHex(HexToColor("#0a10fF")), "0A10FFFF");
  // Eight digits carry alpha last, 0x80 being 128; the six digits above get FF.
  EXPECT_EQ(HexToColor("0x01020380"), (Color32{1, 2, 3, 128}));
  for (const char* text : {"", "#12345", "12345g"}) EXPECT_THROW(HexToColor(text), engine::FormatError) << text;
}

TEST(MathUtil, DistributesWhatIsLeftOverToTheFirstParts) {
  // 10 / 3 gives 3 to each part, and the 1 left over goes to the first. With zero ratios each part
  // gets 1, so the parts need not add up to the total.
  EXPECT_EQ(DistributeInteger(10, std::vector{1.0f, 1.0f, 1.0f}), (std::vector{4, 3, 3}));
  EXPECT_EQ(DistributeInteger(5, std::vector{0.0f, 0.0f}), (std::vector{1, 1}));
}

}  // namespace
}  // namespace Pendrel::Util::MathUtil
