/*
 * Checks how the game judges a device and adapts to it: memory tier, phone or tablet, render
 * features switched by name, and the render scale's answer to GPU times. The first three set or
 * pass in device values and read the verdict. The last feeds samples to a budget object that needs
 * no engine fixture.
 */
#include "engine/core/Screen.h"
#include "game/boot/DynamicResolution.h"
#include "game/boot/PerformanceManager.h"
#include "game/util/DeviceTypeChecker.h"
#include "game/util/RendererFeatureUtils.h"
#include "support/EngineTest.h"

namespace {

using DeviceTest = EngineTest;
using Tolvane::PerformanceManager;

TEST_F(DeviceTest, MemorySetsTheTier) {
  using enum PerformanceManager::DeviceTier;
  // The rows sit on the edges. One unit of system memory parts 2047 from 2048 and 3071 from 3072,
  // and plenty of one memory does not make up for too little of the other.
  for (const auto [system, graphics, tier] : {std::tuple{2047, 4096, VeryLow},
                                              {2048, 512, Low},
                                              {3071, 4096, Low},
                                              {4096, 512, Low},
                                              {3072, 513, MiddleOrHigh}}) {
    EXPECT_EQ(PerformanceManager::TierOf(system, graphics), tier) << system << " " << graphics;
  }
}

TEST_F(DeviceTest, LongOrSmallScreensArePhones) {
  using enum ENUM_Device_Type;
  // At 100 dpi the shape decides: 2400 by 1080 is 2.22 to 1, while 2159 by 1080 stays just under
  // 2, upright or not. The other two share a diagonal of 2560 pixels, which is 9.7 inches at 264
  // dpi and 6.4 at 400.
  for (const auto [width, height, dpi, type] : {std::tuple{2400, 1080, 100.f, Phone},
                                                {1080, 2159, 100.f, Tablet},
                                                {2048, 1536, 264.f, Tablet},
                                                {2048, 1536, 400.f, Phone}}) {
    engine::Screen::Instance() = {.width = width, .height = height, .dpi = dpi};
    EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), type) << width << " at " << dpi;
  }
}

TEST_F(DeviceTest, RenderFeaturesAreFoundByPartOfTheirName) {
  using namespace RendererFeatureUtils;
  SetRendererFeatureActive("AmbientOcclusion", false);
  SetRendererFeatureActive("shadows", false);
  // The second argument is the opposite of the expected answer here and in the next check, so
  // merely handing it back would fail. The lower-case "shadows" must leave "Shadows" on.
  EXPECT_FALSE(IsRendererFeatureActive("ScreenSpaceAmbientOcclusion", true));
  EXPECT_TRUE(IsRendererFeatureActive("Shadows", false));
  EXPECT_TRUE(IsRendererFeatureActive("Bloom", true));
}

TEST(FrameBudgetTest, TheScaleFallsAtOnceAndRisesAfterCalm) {
  struct Case {
    const char* name;
    std::vector<double> gpuMs;
    float lastChange;
  };
  // With a budget of 20, a frame of 25 gives (20 - 25) / 20 = -0.25. A jump from 10 to 16 exceeds
  // the 4 that remain and gives -6 / 20 = -0.3, while a jump to 15 equals the 5 that remain and
  // changes nothing. A rise takes 120 calm frames.
  const Case cases[] = {
      {"over budget", {25}, -0.25f},
      {"exactly on budget", {20}, 0},
      {"a jump beyond the headroom", {10, 16}, -0.3f},
      {"a jump equal to the headroom", {10, 15}, 0},
      {"one calm frame too few", std::vector(119, 10.0), 0},
      {"calm with room to spare", std::vector(120, 10.0), 0.035f},
      {"calm with little room", std::vector(120, 18.5), 0.00875f},
      {"calm without room", std::vector(120, 19.0), 0},
  };
  for (const Case& test : cases) {
    // A new budget for each case, since earlier samples count. The adjustment is asked for after
    // every sample, and only the last answer is compared.
    Ovra::Util::FrameBudget budget;
    float change = 0;
    for (const double milliseconds : test.gpuMs) {
      budget.Sample(milliseconds);
      change = budget.Adjustment(20);
    }
    EXPECT_FLOAT_EQ(change, test.lastChange) << test.name;
  }
}

}  // namespace
