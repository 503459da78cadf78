#include "PlayTest.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/popups/WindowTurns.h"

namespace Tolvane {
namespace {

class WindowTurnsTest : public PlayTest {
 protected:
  // Plays on for at most that long, until a window comes up; false if none did.
  bool AWindowComesWithin(double seconds) {
    for (double waited = 0; waited < seconds && Reading("popups") == 0; waited += 0.5) Run("wait 0.5");
    return Reading("popups") > 0;
  }
  // Answers the windows of a start until the player has the store; false if the start takes too long.
  bool AnswersTheOpening() {
    for (int looks = 0; looks < 120 && !UIJoystick::Flags().EnableColdOpenUI; ++looks) {
      if (!CloseTopPopup()) Run("wait 0.5");
    }
    return UIJoystick::Flags().EnableColdOpenUI;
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

  ASSERT_TRUE(AnswersTheOpening());
  for (const char* offer : {"Starter pack", "60%"}) {
    EXPECT_FALSE(AWindowComesWithin(15)) << offer << " came while the player had just got the store back";
    EXPECT_TRUE(AWindowComesWithin(10)) << offer;
    EXPECT_TRUE(Shows(offer));
    Run("tap NotNow\nwait 0.5");
  }
}

// A start at Christmas brings the daily gift and the festive pack, and buying the pack brings the next on offer at
// once. None comes while the player walks, and each waits for his breath after the one before, whatever brought it.
TEST_F(WindowTurnsTest, AWalkingPlayerIsLeftAloneAndWindowsThatComeByThemselvesKeepABreath) {
  Run("console ShopUnlock\nconsole MoveTimeToChristmas\nconsole UnlockUntil 1 110 Shelf_Plant_2\nwait 3");
  for (int popups = 0; popups < 6 && CloseTopPopup(); ++popups) Run("wait 1");
  Account().HasEnableAutoOpenPack = true;
  Run("restart");
  ASSERT_TRUE(AnswersTheOpening());
  EXPECT_TRUE(WalksWithoutAWindowFor(WindowTurns::kBreathSeconds + 20));

  rig.SetServiceMode("store", "succeed");
  for (int window = 1; window <= 3; ++window) {
    SCOPED_TRACE(window);
    ASSERT_TRUE(AWindowComesWithin(window == 1 ? 3 : 10)) << "it comes once he stands";
    if (Reading("paid") == 0 && ui::FindTapTarget("Buy").screenPoint) {
      Run("tap Buy\nwait 1.5\ntap Claim\nwait 0.5");
    } else {
      for (int popups = 0; popups < 4 && CloseTopPopup(); ++popups) Run("wait 0.5");
    }
    EXPECT_FALSE(AWindowComesWithin(WindowTurns::kBreathSeconds - 2)) << "it came in a chain";
  }
  EXPECT_EQ(Reading("paid"), 1) << "the festive pack is still offered";
}

}  // namespace
}  // namespace Tolvane
