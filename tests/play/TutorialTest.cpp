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

// A new game on its own seed. QUIB_TUTORIAL_MONKEY_SECONDS and QUIB_TUTORIAL_MONKEY_SEEDS give the full run: 1800
// seconds on each of 10 seeds.
class TutorialMonkeyTest : public testing::TestWithParam<int> {
 protected:
  void Run(const std::string& steps) {
    std::istringstream lines(steps);
    drive::Script(rig).Run(lines, "steps");
  }

  platform::local::TemporaryFolder dataFolder;
  drive::Rig rig{{.dataFolder = dataFolder.Path(),
                  .contentFolder = engine::Content::ShippedFolder(),
                  .seed = static_cast<std::uint64_t>(GetParam()),
                  .developer = true},
                 engine::SimulatedClock::kDefaultStart,
                 {}};
};

TEST_P(TutorialMonkeyTest, RandomInputFromANewGameLeavesNoMaskBehindAndTheStickWalks) {
  Run(fmt::format("monkey {}", FromEnvironment("QUIB_TUTORIAL_MONKEY_SECONDS", 90)));
  // Whatever lesson the monkey left open, a player who does as it asks walks again. A lesson that has only just come
  // up gets a moment more.
  Run("autoplay 10");
  if (MaskIsUp()) Run("autoplay 3");
  EXPECT_FALSE(MaskIsUp());
  Run("walk-to 0 -5\nexpect errors == 0");
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialMonkeyTest,
                         testing::Range(1, 1 + FromEnvironment("QUIB_TUTORIAL_MONKEY_SEEDS", 2)));

}  // namespace
}  // namespace Tolvane
