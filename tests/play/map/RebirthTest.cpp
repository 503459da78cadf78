/*
 * Puts stores through a rebirth, which clears their unlocked rows and floor money, pays a reward
 * and raises prices, but keeps their stars. Most tests first set the levels with
 * EarnRebirthOfFirstStore, then open the store's panel on the map, tap Rebirth and confirm with
 * GoRebirth. The rest is about what could spoil it: repeated presses, leftovers of the old life, a
 * crash, a full disk or a reward too large for an int.
 */
#include "MapTest.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/progression/map/Rebirth.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialSave.h"
#include "support/FullDisk.h"

namespace Tolvane {
namespace {

class RebirthTest : public MapTest {
 protected:
  // Gives the first row flagged as a rebirth, by reference, so a test can change its reward in
  // place. The find is not checked, so the table must have such a row.
  static StoreLevelConfig& RebirthRow() {
    return *std::ranges::find(ConfigManager::StoreLevelConfigDatabase().StoreLevelConfigs, true,
                              &StoreLevelConfig::IsRebrith);
  }
};

TEST_F(RebirthTest, IsOfferedPastTheGateAndAllowedAtTheThreshold) {
  enum class Button { Hidden, Waiting, Ready };
  const std::vector<int>& thresholds = Levels(0).StoreRebrithThresholds;
  // The gate opens with the bakery at level 3 or with the saved row: level 2 without the row hides
  // the button, level 1 with it does not. Past the gate the level decides, against thresholds[0]
  // for the first rebirth and thresholds[1] for the second.
  const struct {
    int level, rebirths, bakeryLevel;
    bool gateRow;
    Button button;
  } cases[] = {
      {thresholds[0], 0, 2, false, Button::Hidden},    {thresholds[0], 0, 3, false, Button::Ready},
      {thresholds[0], 0, 1, true, Button::Ready},      {thresholds[0] - 1, 0, 3, false, Button::Waiting},
      {thresholds[0], 1, 3, false, Button::Waiting},   {thresholds[1], 1, 3, false, Button::Ready},
      {thresholds.back(), 2, 3, true, Button::Hidden},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    SetLevel(0, each.level);
    SetLevel(1, each.bakeryLevel);
    RecordOf(0).RebirthLevel = each.rebirths;
    Quenby::TUTORIAL_SYSTEM::TutorialSave::SetBool("IsUnlocker_1_1_130_Shelf_Roll_2", each.gateRow);
    OpenPanelOf("GardenShop");
    EXPECT_EQ(Shows("Rebirth"), each.button != Button::Hidden);
    EXPECT_EQ(CanTap("Rebirth"), each.button == Button::Ready);
    EXPECT_EQ(Shows("Rebirth opens at level " + std::to_string(thresholds[each.rebirths])),
              each.button == Button::Waiting);
    Run("tap StoreWindow/Close\nwait 0.4");
  }
}

TEST_F(RebirthTest, EmptiesTheFloorAndPaysOnceWhateverIsPressedUnderTheOverlay) {
  Run("console UnlockNext\nconsole AddMoney 70\nwait 3");
  EarnRebirthOfFirstStore();
  const int stars = RecordOf(0).Star;
  OpenPanelOf("GardenShop");
  Run("tap Rebirth");
  Hammer("GoRebirth", 3);
  // These calls reach the canvas and the map directly while the rebirth is under way; it must
  // neither run twice nor be called off.
  Map().choseSceneCanvas->RebirthScene();
  Map().choseSceneCanvas->Close();
  Map().Close();
  Run("wait 2\nexpect rebirths == 1\nexpect rows_done == 0");

  ExpectBackAtWorkIn(0);
  EXPECT_EQ(RecordOf(0).Money, 70 + Levels(0).GetRebirthReward(1));
  EXPECT_EQ(RecordOf(0).Star, stars);
  EXPECT_FALSE(Data().IsSceneLocked(1));
}

TEST_F(RebirthTest, NothingOfABusyStoreSeepsIntoItsNewLife) {
  Run("console DisableBIAD");
  UnlockAllAndAnswerItsWindows();
  Run("wait 60\nexpect floor_money > 0");
  EarnRebirthOfFirstStore();
  OpenPanelOf("GardenShop");
  Run("tap Rebirth\ntap GoRebirth\nwait 2\nexpect rebirths == 1\nexpect rows_done == 0");
  ExpectBackAtWorkIn(0);
  // Piles whose key starts with SpawnFirstMoney may hold cash in the new life; money in another
  // pile would be left from the old one.
  for (const auto& [pile, money] : RecordOf(0).IDtoPickableMoney) {
    EXPECT_TRUE(money == 0 || pile.starts_with("SpawnFirstMoney")) << pile;
  }
  EXPECT_FALSE(Data().SceneData.StorageEmployeeHasAssigned);
}

TEST_F(RebirthTest, RaisesEveryPriceByItsRate) {
  // Looks the unlocker up again at each call, because the rebirth puts the rows back to the start.
  const auto firstPrice = [] { return Store().unlockManager->ShowingUnlockers().at(0)->RequiredResource(); };
  const int before = firstPrice();
  EarnRebirthOfFirstStore();
  OpenPanelOf("GardenShop");
  Run("tap Rebirth\ntap GoRebirth\nwait 2");
  EXPECT_NEAR(firstPrice(), before * RebirthRow().rebirthRate, 1);
}

TEST_F(RebirthTest, ARewardTooLargeForTheTillFillsIt) {
  // 70 + 5,000,000,000 is beyond the largest int, 2,147,483,647, so the sum must stop there and
  // not wrap round.
  RebirthRow().rebirthReward = 5'000'000'000;
  Run("console AddMoney 70");
  PerformRebirth(0);
  EXPECT_EQ(RecordOf(0).Money, std::numeric_limits<int>::max());
}

TEST_F(RebirthTest, ReachesTheDiskEvenRightAfterAnotherSave) {
  Run("console UnlockNext\nwait 3");
  EarnRebirthOfFirstStore();
  OpenPanelOf("GardenShop");
  // The save just before must not make the rebirth skip or put off its own, since the crash
  // follows at once and what is on the disk is what counts.
  Run("tap Rebirth\nconsole Save\ntap GoRebirth\ncrash\nexpect rebirths == 1\nexpect rows_done == 0");
  EXPECT_EQ(RecordOf(0).Money, Levels(0).GetRebirthReward(1));
}

TEST_F(RebirthTest, OnAFullDiskIsRefusedAndCostsNothing) {
  Run("console UnlockNext\nconsole AddMoney 70\nwait 3");
  EarnRebirthOfFirstStore();
  OpenPanelOf("GardenShop");
  {
    // The disk is full until the end of this block; the crash after it then shows that no
    // half-done rebirth was written.
    const FullDisk full;
    Run("tap Rebirth\ntap GoRebirth\nwait 2\nexpect rebirths == 0\nexpect money == 70\nexpect rows_done == 1");
  }
  Run("crash\nexpect rebirths == 0\nexpect money == 70\nexpect rows_done == 1");
}

TEST_F(RebirthTest, OfAnotherStoreGoesThereAndSparesThisOne) {
  Run("console GoToShop 1\nwait 2\nconsole UnlockNext\nwait 3");
  AnswerTheWindows();
  EarnRebirthOfFirstStore();
  OpenPanelOf("GardenShop");
  Run("tap Rebirth\ntap GoRebirth\nwait 2\nexpect rebirths == 1");
  ExpectBackAtWorkIn(0);
  Run("console GoToShop 1\nwait 1\nexpect rebirths == 0\nexpect rows_done == 1");
}

TEST_F(RebirthTest, AFestivalStoreIsRebornInPlaceAsOftenAsItLikes) {
  Run("console ActivityIsRunning start\nwait 1\nconsole GoToShop 3\nwait 2");
  SetLevel(3, Levels(3).StoreRebrithThresholds[0]);
  Run("wait 1.1\ntap FestivalRebirthButton\nwait 0.6\nkey escape\nwait 0.6");
  ExpectBackAtWorkIn(3);
  // The level was set once, to thresholds[0], and serves all five rounds; the first store would
  // ask for thresholds[1] the second time.
  for (int rebirths = 1; rebirths <= 5; ++rebirths) {
    Map().ActivityShow();
    Run("wait 0.6\ntap Rebirth");
    Hammer("GoRebirth");
    Run("wait 2");
    EXPECT_EQ(Reading("rebirths"), rebirths);
    ExpectBackAtWorkIn(3);
  }
}

}  // namespace
}  // namespace Tolvane
