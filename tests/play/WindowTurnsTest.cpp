#include "PlayTest.h"
#include "game/gameplay/actors/UIJoystick.h"

namespace Tolvane {
namespace {

class WindowTurnsTest : public PlayTest {
 protected:
  // Plays on for at most that long, until a window comes up; false if none did.
  bool AWindowComesWithin(double seconds) {
    for (double waited = 0; waited < seconds && Reading("popups") == 0; waited += 0.5) Run("wait 0.5");
    return Reading("popups") > 0;
  }
};

TEST_F(WindowTurnsTest, TheWelcomeBackWaitsForTheCardOfAPurchase) {
  Run("console ShopUnlock\nwait 1\nservice store succeed\nbuy pack_noads\nwait 2");
  ASSERT_TRUE(Shows("You got"));
  Run("away 1800\nwait 2");
  EXPECT_EQ(Reading("popups"), 1);
  EXPECT_FALSE(Shows("Welcome back!"));

  Run("tap Claim\nwait 1.5");
  EXPECT_TRUE(Shows("Welcome back!"));
  EXPECT_FALSE(Shows("You got"));
}

// The first free skill brings the shop's first offer and the lesson on the daily tasks at once; and a later start
// brings a row of offers. Each waits for what was there first, and the offers for the player to have played a while.
TEST_F(WindowTurnsTest, WindowsThatComeByThemselvesTakeTurns) {
  Run("autoplay 1500 until tutorial >= 18\ntap Close\nwait 1.5");
  EXPECT_EQ(Reading("masks"), 1) << "the lesson came first";
  EXPECT_EQ(Reading("popups"), 0);
  Run("tap DailyTaskButton\nwait 5");
  EXPECT_FALSE(Shows("Starter pack"));
  Run("tap Close\nwait 1.5");
  EXPECT_TRUE(Shows("Starter pack"));
  Run("tap NotNow\nautoplay 60 until tutorial >= 21\nrestart");

  while (!UIJoystick::Flags().EnableColdOpenUI) {
    if (DailyGiftWaits() || !CloseTopPopup()) Run("wait 0.5");
  }
  for (const char* offer : {"Starter pack", "60%"}) {
    EXPECT_FALSE(AWindowComesWithin(15)) << offer << " came while the player had just got the store back";
    EXPECT_TRUE(AWindowComesWithin(10)) << offer;
    EXPECT_TRUE(Shows(offer));
    Run("tap NotNow\nwait 0.5");
  }
}

}  // namespace
}  // namespace Tolvane
