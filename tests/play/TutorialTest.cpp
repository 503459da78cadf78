#include <cstdlib>

#include <fmt/format.h>

#include "PlayTest.h"
#include "engine/core/EventBus.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/views/Payloads.h"

namespace Tolvane {
namespace {

using TutorialTest = PlayTest;

bool MaskIsUp() { return UIManager::Instance()->TutorialHasAnyOpenMask(); }

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// The level-up popup's free doubling is the only thing that can be pressed, and pressing it frees the player.
TEST_F(TutorialTest, AMaskHoldsThePlayerToItsButtonAndLetsGoOncePressed) {
  Run("autoplay 300 until tutorial >= 9\nwait 3");
  ASSERT_TRUE(MaskIsUp());
  EXPECT_FALSE(UIJoystick::IsJoystickEnable());
  EXPECT_THROW(Run("tap Collect"), drive::Failure);

  // Something over the button puts the tutorial's aids away until it has gone.
  engine::EventBus::Publish(AlertPayload{.Title = "Alert_Title", .Description = "Alert_Title", .OnOK = [] {}});
  Run("wait 0.4");
  EXPECT_FALSE(MaskIsUp());
  Run("tap OK\nwait 0.5");
  EXPECT_TRUE(MaskIsUp());

  Run("tap DoubleByAdvert\nwait 1");
  EXPECT_FALSE(MaskIsUp());
  EXPECT_EQ(Reading("tutorial"), 10);
  Run("wait 2");
  EXPECT_TRUE(UIJoystick::IsJoystickEnable());
}

// QUIB_TUTORIAL_MONKEY_SECONDS and QUIB_TUTORIAL_MONKEY_SEEDS give the full run: 1800 and 10.
TEST_F(TutorialTest, RandomInputFromANewGameLeavesNoMaskBehindAndTheStickWalks) {
  const int seconds = FromEnvironment("QUIB_TUTORIAL_MONKEY_SECONDS", 90);
  const int seeds = FromEnvironment("QUIB_TUTORIAL_MONKEY_SEEDS", 2);
  for (int seed = 1; seed <= seeds; ++seed) {
    Run(fmt::format("monkey {}\nautoplay 20", seconds));
    // Whatever lesson the monkey left open, a player who does as it asks walks again. A lesson that has only just
    // come up gets a moment more.
    Run("autoplay 10");
    if (MaskIsUp()) Run("autoplay 3");
    EXPECT_FALSE(MaskIsUp()) << seed;
    Run("walk-to 0 -5\nexpect errors == 0");
    Run("restart");
  }
}

}  // namespace
}  // namespace Tolvane
