/*
 * Checks how a level fills a bar whose segments have gaps between them, and which level ends a
 * given cycle.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/progression/map/Rebirth.h"

namespace Tolvane {
namespace {

constexpr int kThresholds[] = {4, 8, 12};
constexpr FillRateArea kAreas[] = {{0, 0.16f}, {0.3f, 0.558f}, {0.677f, 1}};

TEST(RebirthRulesTest, EachCycleFillsItsOwnStretchOfTheBar) {
  // Level 6 is halfway from 4 to 8, so it fills 0.3 + 0.5 * 0.258 = 0.429; level 13 stays at 1.
  const std::pair<int, float> fills[] = {{1, 0.04f}, {4, 0.16f}, {6, 0.429f}, {8, 0.558f}, {12, 1}, {13, 1}};
  for (const auto& [level, fill] : fills) EXPECT_NEAR(RebirthBarFill(level, kThresholds, kAreas), fill, 1e-5) << level;
  EXPECT_THROW(RebirthBarFill(9, kThresholds, std::span(kAreas).first(2)), engine::InvalidOperation);
}

TEST(RebirthRulesTest, RebirthsBeyondTheTableStayOnItsLastThreshold) {
  EXPECT_EQ(LevelOfCycle(kThresholds, 1), 8);
  EXPECT_EQ(LevelOfCycle(kThresholds, 7), 12);
}

}  // namespace
}  // namespace Tolvane
