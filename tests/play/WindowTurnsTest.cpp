#include <fmt/format.h>

#include "PlayTest.h"
#include "engine/core/World.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/popups/WindowTurns.h"
#include "game/services/adverts/FullScreenAdCanvas.h"
#include "game/shop/PackPanelCanvas.h"

namespace Tolvane {
namespace {

using testing::Contains;

class WindowTurnsTest : public PlayTest {
 protected:
  // Plays on for at most that long, until a window comes up; false if none did.
  bool AWindowComesWithin(double seconds) {
    for (double waited = 0; waited < seconds && drive::WindowsUp().empty(); waited += 0.25) Run("wait 0.25");
    return !drive::WindowsUp().empty();
  }
  // A window that comes by itself comes a stand after the one before it closed, and a little more for the pack
  // opener's tick.
  static constexpr double kRightAfter = WindowTurns::kStandSeconds + 1.5;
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

// Back from elsewhere right after a window that came by itself, closed before he went or left open while he was away,
// the welcome back comes as soon as he stands with the store his, not a while after that window.
TEST_F(WindowTurnsTest, TheWelcomeBackRightAfterAnotherWindowComesAtOnce) {
  Data().GlobalData.ShopSaveData.HasUnlockStarterPack = true;
  for (const char* steps : {"tap NotNow\nwait 0.5\naway 1800", "away 1800\ntap NotNow\nwait 0.5"}) {
    SCOPED_TRACE(steps);
    Run("restart 1");
    ASSERT_THAT(AnswerTheWindows(kQuietSeconds, "Starter"), Contains("Starter"));
    Run(steps);
    EXPECT_TRUE(AWindowComesWithin(kRightAfter));
    EXPECT_THAT(drive::WindowsUp(), testing::ElementsAre("WelcomeBack"));
    AnswerTheWindows(0);
  }
}

// The first free skill brings the shop's first offer and the lesson on the daily tasks at once; and a later start
// brings a row of offers. Each waits for what was there first, and then comes as soon as the player stands.
TEST_F(WindowTurnsTest, WindowsThatComeByThemselvesTakeTurns) {
  Run("autoplay 1500 until tutorial >= 19\ntap Close\nwait 1.5");
  EXPECT_EQ(Reading("masks"), 1) << "the lesson came first";
  EXPECT_EQ(Reading("popups"), 0);
  Run("tap DailyTaskButton\nwait 5");
  EXPECT_FALSE(Shows("Starter pack"));
  Run("tap Close\nwait 0.5");
  EXPECT_THAT(AnswerTheWindows(kQuietSeconds, "Starter"), testing::ElementsAre("Starter"));
  EXPECT_TRUE(Shows("Starter pack"));
  Run("tap NotNow\nautoplay 60 until tutorial >= 21\nrestart");

  // The start hands the store over before its offers.
  for (int looks = 0; looks < 120 && !UIJoystick::Flags().EnableColdOpenUI; ++looks) {
    if (!drive::WindowsUp().empty()) AnswerTheWindows(0);
    Run("wait 0.5");
  }
  ASSERT_TRUE(UIJoystick::Flags().EnableColdOpenUI);
  for (const char* offer : {"Starter pack", "60%"}) {
    EXPECT_TRUE(AWindowComesWithin(kRightAfter)) << offer;
    // It swings in before its words can be read.
    Run("wait 0.5");
    EXPECT_TRUE(Shows(offer));
    Run("tap NotNow\nwait 0.5");
  }
}

// A start at Christmas brings the daily gift and the festive pack, and buying the pack brings the next on offer at
// once. None comes while the player walks, and each comes as soon as he stands after the one before.
TEST_F(WindowTurnsTest, AWalkingPlayerIsLeftAloneAndWindowsThatComeByThemselvesComeOnceHeStands) {
  Run("console ShopUnlock\nconsole MoveTimeToChristmas\nconsole UnlockUntil 1 110 Shelf_Plant_2\nwait 3");
  AnswerTheWindows();
  Account().HasEnableAutoOpenPack = true;
  Run("restart");
  for (int looks = 0; looks < 120 && !UIJoystick::Flags().EnableColdOpenUI; ++looks) {
    if (!drive::WindowsUp().empty()) AnswerTheWindows(0);
    Run("wait 0.5");
  }
  ASSERT_TRUE(UIJoystick::Flags().EnableColdOpenUI);
  EXPECT_TRUE(WalksWithoutAWindowFor(30));

  // The start's offers, one after the other; the festive pack bought brings the next on offer.
  rig.SetServiceMode("store", "succeed");
  std::vector<std::string> came;
  for (int window = 1; window <= 3; ++window) {
    SCOPED_TRACE(window);
    ASSERT_TRUE(AWindowComesWithin(kRightAfter)) << "it comes once he stands, after " << testing::PrintToString(came);
    came.push_back(drive::WindowsUp().back());
    if (ui::FindTapTarget("Buy").screenPoint) {
      Run("tap Buy\nwait 1.5\ntap Claim\nwait 0.5");
    } else {
      AnswerTheWindows(0);
    }
  }
  EXPECT_THAT(came, testing::ElementsAre("Starter", "Default1", "Default2"));
}

// A full-screen advert holds the game, and the player with it: a window that comes by itself once it has gone waits
// until he has stood a moment in the store again, as after any other hold, and not only until his finger is up.
TEST_F(WindowTurnsTest, AfterAnAdvertAWindowWaitsUntilHeHasStoodInTheStoreAgain) {
  AnswerTheWindows();
  Run("wait 2");
  ASSERT_TRUE(WindowTurns::PlayerStands());
  Run("console PlayRewardAd\nwait 6");
  ASSERT_TRUE(engine::World::Instance().Held()) << "the advert is up";
  // It closes by itself, as an interstitial does when its time is up, with no tap that would count as a stroke.
  engine::World::Instance().FindAll<FullScreenAdCanvas>().front()->Close();
  rig.Frame();
  ASSERT_FALSE(engine::World::Instance().Held());
  Run("wait 0.5");
  EXPECT_FALSE(WindowTurns::PlayerStands());
  Run(fmt::format("wait {}", WindowTurns::kStandSeconds));
  EXPECT_TRUE(WindowTurns::PlayerStands());
}

// A press that walks, as a player's thumb does between one stroke and the next, buys nothing from a pack that has
// just come up under it: a press that began before it came, one on its price button that travels as a walk does, and
// one within its first moment. A plain tap on the price still buys.
TEST_F(WindowTurnsTest, AWalkThatLandsOnAPackThatCameByItselfBuysNothing) {
  Data().GlobalData.ShopSaveData.HasUnlockStarterPack = true;
  Run("restart 1");
  ASSERT_THAT(AnswerTheWindows(kQuietSeconds, "Starter"), Contains("Starter"));
  rig.SetServiceMode("store", "succeed");
  const engine::Vec2 price = *ui::FindTapTarget("Buy").screenPoint;
  // Across the price button, coming down and lifting on it.
  const std::string from = fmt::format("{} {}", price.x - 35, price.y);
  const std::string to = fmt::format("{} {}", price.x + 35, price.y);
  engine::Input& input = engine::Input::Instance();

  Run("tap NotNow\nwait 0.5");
  input.Press(price + engine::Vec2(0, 200));
  Run("wait 0.1");
  PackPanelCanvas::Find()->OpenCurrentStarterPackPanel();
  Run("wait 1.5");
  input.Move(price);
  Run("wait 0.3");
  input.Release(price);
  Run("wait 1");
  EXPECT_EQ(Reading("paid"), 0) << "a press from before it came";

  Run("drag " + from + " " + to + " 0.6\nwait 1");
  EXPECT_EQ(Reading("paid"), 0) << "a press that travels";

  Run("tap NotNow\nwait 0.5");
  PackPanelCanvas::Find()->OpenCurrentStarterPackPanel();
  Run("wait 0.5");
  input.Press(price);
  Run("wait 0.1");
  input.Release(price);
  Run("wait 1");
  EXPECT_EQ(Reading("paid"), 0) << "a tap in its first moment";

  Run("tap Buy\nwait 1.5");
  EXPECT_EQ(Reading("paid"), 1);
}

}  // namespace
}  // namespace Tolvane
