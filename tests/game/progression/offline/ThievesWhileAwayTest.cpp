/*
 * Checks how many thief visits fit into the time that an offline reward took to earn.
 */
#include <gtest/gtest.h>

#include "game/progression/offline/OfflineRewardCanvasPatrolPart.h"

namespace Tolvane {
namespace {

TEST(ThievesWhileAwayTest, CountsWholeVisitsInTheTimeThatTheRewardTookAndAtLeastOne) {
  // 600 at 20 per minute takes 1800 seconds: 16 visits of 110 seconds, or 4 at rarity 4.
  const struct {
    int reward;
    int moneyPerMinute;
    float rarity;
    int thieves;
  } cases[] = {{600, 20, 1, 16}, {600, 20, 4, 4}, {10, 20, 1, 1}, {600, 0, 1, 1}};
  for (const auto& [reward, moneyPerMinute, rarity, thieves] : cases) {
    EXPECT_EQ(ThievesWhileAway(reward, moneyPerMinute, 110, rarity), thieves) << reward << " at " << moneyPerMinute;
  }
}

}  // namespace
}  // namespace Tolvane
