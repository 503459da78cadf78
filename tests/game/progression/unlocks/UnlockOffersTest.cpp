/*
 * Plays the offers that come with unlocking: the level-up popup, the choice of a shelf's look, and
 * the panel that finishes a pad for gems or adverts. A test sets stars, diamonds and flags in the
 * save, triggers the offer, presses a button twice and lets adverts and flying icons finish. It
 * then compares the save with what listeners and the screen were told. The double press matters
 * throughout: a reward or price counted twice would show in the totals.
 */
#include <ranges>

#include "UnlockTest.h"
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/progression/unlocks/ChoseUpgradeCanvas.h"
#include "game/progression/unlocks/Unlockable.h"
#include "game/progression/unlocks/UseGemUnlockPanel.h"

namespace Tolvane {
namespace {

class UnlockOffersTest : public UnlockTest {
 protected:
  static constexpr auto kShelves =
      R"([{"BranchOrder": "1_1", "ID": "Shelf_A"}, {"BranchOrder": "1_2", "ID": "Shelf_B"}])";

  // As fast as no finger could: twice within a frame.
  static void DoubleTap(std::string_view path) {
    for (int i = 0; i < 2; ++i) {
      const ui::Button& button = At<ui::Button>(path);
      // Invoking onClick skips the checks of a real touch, so they are made here: the button is
      // active, its canvas enabled and the button usable. They are made anew for the second tap,
      // which has no effect if the first one closed or disabled the button.
      if (button.GetObject().IsActive() && button.GetObject().GetInParents<ui::Canvas>()->Enabled() &&
          button.IsUsable()) {
        button.onClick.Invoke();
      }
    }
  }
  // Stands in for the back key, which leaves a popup without choosing a button.
  static void PressBack() { PopPanelManager::Instance()->CloseTopPanel(); }
  static std::string TextAt(std::string_view path) { return At<ui::Text>(path).GetText(); }
  // Watches any advert to its end and lets the icons land.
  void Settle() {
    Play(6);
    // The close button is active only if an advert was shown, so tests without one can call this
    // too.
    if (At("#CloseAdvert").IsActive()) At<ui::Button>("#CloseAdvert").onClick.Invoke();
    Play(3);
  }
};

TEST_F(UnlockOffersTest, EveryWayOutOfALevelUpPaysOnceAndUpdatesTheCounter) {
  // The plain reward for level 3 is 150 money and 3 tokens, and a double makes it 300 and 6. The
  // last row gets three shares, 450 and 9: two from the save model's doubling and one more for the
  // 5 diamonds.
  const struct {
    const char* button;
    int starsBefore, stars;
    bool isFree;
    int money, tokens, diamonds;
  } cases[] = {{"Collect", 10, 20, false, 150, 3, 5},
               {nullptr, 10, 20, false, 150, 3, 5},
               {"DoubleByAdvert", 10, 20, false, 300, 6, 5},
               {"DoubleByDiamonds", 10, 20, false, 300, 6, 0},
               {"DoubleByAdvert", 0, 10, true, 200, 4, 5},
               {"DoubleByAdvert", 0, 10, false, 200, 4, 5},
               // Past level 2 to level 3, whose reward the save model doubles as the first.
               {"DoubleByDiamonds", 0, 30, false, 450, 9, 0}};
  Open(kShelves);
  int shownMoney = 0;
  Data().OnMoneyChange.Add(Manager(), [&](int, int, int after) { shownMoney = after; });
  for (const auto& [button, starsBefore, stars, isFree, money, tokens, diamonds] : cases) {
    SCOPED_TRACE(engine::Format("{0} from {1} stars", button ? button : "back key", starsBefore));
    // Writing the field sets the starting level directly: 10 stars is level 2, and AddStar then
    // carries the store over the next limit.
    Data().CurrentStoreDataGlobal().Star = starsBefore;
    Data().GlobalData.isFirstUpgradeStore = isFree;
    Data().SetMoneyWithUpdate(0);
    Data().SetSkillCoin(0);
    Data().SetDiamond(5);
    Data().AddStar(stars, true);
    Play(0.2);
    button ? DoubleTap(std::string("StoreUpgradeCanvas/#") + button) : PressBack();
    Settle();
    EXPECT_FALSE(PopPanelManager::Instance()->AnyPopPanelOpen());
    // The listener must have heard the final amount, so a reward that reaches the save without
    // updating the counter fails here.
    EXPECT_EQ(shownMoney, money);
    EXPECT_EQ(Data().GetSkillCoin(), tokens);
    EXPECT_EQ(Data().GetDiamond(), diamonds);
  }
}

TEST_F(UnlockOffersTest, ALevelUpStaysOpenWhenItsDoubleIsNotPaidFor) {
  Open(kShelves);
  Data().GlobalData.isFirstUpgradeStore = false;
  Data().CurrentStoreDataGlobal().Star = 10;
  Data().AddStar(20, true);
  // Adverts now fail, and no diamonds were given, so neither double can be paid for.
  desktop->SetMode("adverts", "fail");
  DoubleTap("StoreUpgradeCanvas/#DoubleByDiamonds");
  DoubleTap("StoreUpgradeCanvas/#DoubleByAdvert");
  Settle();
  EXPECT_TRUE(At("StoreUpgradeCanvas").IsActive());
  // The plain reward is already in the save while the popup is open; a failed double neither
  // removes it nor adds to it.
  EXPECT_EQ(Data().GetMoney(), 150);
}

TEST_F(UnlockOffersTest, EveryWayOfChoosingALookGivesItsStarsAndShowsIt) {
  // A normal look gives 2 stars and an advanced one 5. The back key settles for the first normal
  // look, 1a, and an advanced look costs 5 diamonds only when bought with them.
  const struct {
    const char* button;
    bool isFree;
    const char* look;
    int stars, diamonds;
  } cases[] = {{"NormalTwo", true, "1b", 2, 5},
               {nullptr, true, "1a", 2, 5},
               {"AdvancedByAdvert", true, "1c", 5, 5},
               {"AdvancedByAdvert", false, "1c", 5, 5},
               {"AdvancedByDiamonds", false, "1c", 5, 0}};
  Open(kShelves);
  Data().GlobalData.ShopSaveData.CanShowShop = true;
  int shownStars = 0;
  Data().OnStarChange.Add(Manager(), [&](int, int after) { shownStars = after; });
  for (const auto& [button, isFree, look, stars, diamonds] : cases) {
    SCOPED_TRACE(button ? button : "back key");
    // Clears the saved stars and the watched count together, so each case starts from nothing.
    Data().CurrentStoreDataGlobal().Star = shownStars = 0;
    Data().GlobalData.IsFirstChooseUpgrade = isFree;
    Data().SetDiamond(5);
    // Unlock puts the shelf back to its first level, so the upgrade offers level 2 in every case.
    At<Unlockable>("Shelf_A").Unlock();
    At<Unlockable>("Shelf_A").Upgrade();
    Play(1);
    EXPECT_EQ(TextAt("ChoseUpgradeCanvas/#Title"), "LEVEL 2");
    // Tapping a look only previews it. The choice made next must replace the preview, so after the
    // back key 1a has to show and not 1c.
    DoubleTap("ChoseUpgradeCanvas/#Look3");
    EXPECT_TRUE(At("Shelf_A/Looks/1c").IsActive());

    button ? DoubleTap(std::string("ChoseUpgradeCanvas/#") + button) : PressBack();
    Settle();
    EXPECT_FALSE(PopPanelManager::Instance()->AnyPopPanelOpen());
    EXPECT_TRUE(At("Shelf_A/Looks").Find(look)->IsActive());
    // The letter of the look gives its index: 1a is 0, 1b is 1 and 1c is 2.
    EXPECT_EQ(At<Unlockable>("Shelf_A").ModelIdx(), look[1] - 'a');
    EXPECT_EQ(shownStars, stars);
    EXPECT_EQ(Data().GetDiamond(), diamonds);
  }
}

TEST_F(UnlockOffersTest, ALookBoughtWhileStarsAreFlyingIsAnnouncedWhole) {
  Open(kShelves);
  Data().GlobalData.ShopSaveData.CanShowShop = true;
  Data().SetDiamond(5);
  // The stars add up to level 2 exactly: 3 here, 2 when Shelf_B settles for its normal look, and 5
  // for the advanced look of Shelf_A. Leaving out those still in flight would miss the level-up.
  Data().AddStar(3, true);
  Manager().UnlockAll();
  Play(1);
  At<Unlockable>("Shelf_B").Upgrade();
  Play(1);
  // A second offer while the first is open settles the first with its default look.
  At<Unlockable>("Shelf_A").Upgrade();
  EXPECT_TRUE(At("Shelf_B/Looks/1a").IsActive()) << "the first shelf is settled, and its stars take off";

  DoubleTap("ChoseUpgradeCanvas/#AdvancedByDiamonds");
  EXPECT_TRUE(At("StoreUpgradeCanvas").IsActive());
}

TEST_F(UnlockOffersTest, ALookIsSavedTogetherWithItsPrice) {
  Open(kShelves);
  Data().GlobalData.ShopSaveData.CanShowShop = true;
  Data().SetDiamond(5);
  Manager().UnlockAll();
  At<Unlockable>("Shelf_A").Upgrade();
  Play(2);
  DoubleTap("ChoseUpgradeCanvas/#AdvancedByDiamonds");
  // No time is played between the purchase and the crash, so diamonds, stars and look must be
  // saved at once, not by a later periodic save.
  Crash();
  Open(kShelves);
  EXPECT_EQ(Data().GetDiamond(), 0);
  EXPECT_EQ(Data().CurrentStoreStar(), 5);
  EXPECT_TRUE(At("Shelf_A/Looks/1c").IsActive());
}

TEST_F(UnlockOffersTest, AShelfThatWasNeverUpgradedOffersNoLooks) {
  Open(kShelves);
  Manager().UnlockNext();
  // Opening the canvas directly for a shelf that is unlocked but not upgraded must show nothing
  // and give no stars.
  At<ChoseUpgradeCanvas>("ChoseUpgradeCanvas").Init(At<Unlockable>("Shelf_A"));
  EXPECT_FALSE(PopPanelManager::Instance()->AnyPopPanelOpen());
  EXPECT_EQ(Data().CurrentStoreStar(), 0);
}

TEST_F(UnlockOffersTest, DiamondsFinishAPadOnceTheShopIsRevealed) {
  Open(R"([{"BranchOrder": "1_1", "ID": "Storage", "Price": 400}])");
  // With 100 of 400 paid, three quarters of the price is left. That costs 8 gems, so 12 of the 20
  // remain; a second charge by the double tap would show.
  Pad("1_1").SetCollectedResource(100);
  Data().SetDiamond(20);
  At("Player").SetPosition(Pad("1_1").GetObject().Position());
  Play(2);
  // The player already stands on the pad, so the shop flag is what keeps the button hidden.
  EXPECT_FALSE(At("#FinishForGems").IsActive());

  Data().GlobalData.ShopSaveData.CanShowShop = true;
  Play(2);
  DoubleTap("#FinishForGems");
  EXPECT_EQ(Data().GetDiamond(), 12);
  EXPECT_TRUE(At("Storage").IsActive());
}

TEST_F(UnlockOffersTest, AdvertsPayAGoodsPadBitByBit) {
  // The rows need the j delimiter because the bag count is followed by a bracket and a quote,
  // which would end a plain raw string.
  Open(
      R"j([{"BranchOrder": "1_1", "ID": "Storage", "Price": 80, "AdCashReward": 50, "Pickables": "Store1 Quib Bag(12)"}])j");
  Data().GlobalData.ShopSaveData.CanShowShop = true;
  At("Player").SetPosition(Pad("1_1").GetObject().Position());
  Play(2);
  // One advert covers 50 of the 80 money and 10 of the 12 bags, leaving 30 and 2. The next advert
  // covers both, which is when GetAll appears.
  EXPECT_EQ(TextAt("#Gain0/Covered"), "50/80");
  EXPECT_EQ(TextAt("#Gain1/Covered"), "10/12");
  EXPECT_FALSE(At("#Slot2").IsActive() || At("#Gains/GetAll").IsActive());

  DoubleTap("#GoodsForAdvert");
  Settle();
  EXPECT_EQ(TextAt("#Slot0/Missing"), "30");
  EXPECT_EQ(TextAt("#Slot1/Missing"), "2");
  EXPECT_TRUE(At("#Gains/GetAll").IsActive());

  DoubleTap("#GoodsForAdvert");
  Settle();
  EXPECT_TRUE(At("Storage").IsActive());
  EXPECT_FALSE(At<UseGemUnlockPanel>("UseGemUnlockPanel").IsShowing());
}

// A goods pad's bubble is wider than half the screen. Over a pad near either side it stays on the screen, and its tail
// goes on pointing down at the pad.
TEST_F(UnlockOffersTest, APadsBubbleNearTheScreensSideStaysOnItWithItsTailOverThePad) {
  Open(R"j([{"BranchOrder": "1_1", "ID": "Storage", "Price": 80, "Pickables": "Store1 Quib Bag(12)"}])j");
  Data().GlobalData.ShopSaveData.CanShowShop = true;
  const engine::Vec3 pad = Pad("1_1").GetObject().Position();
  At("Player").SetPosition(pad);
  // The follow camera would pull the view back to the player, and the test has to place the pad on
  // the screen itself.
  At("#FollowCamera").SetActive(false);
  engine::Camera& camera = *engine::Camera::Main();
  const float width = engine::Screen::Instance().Size().x;
  for (const float side : {-1.f, 1.f}) {
    SCOPED_TRACE(side < 0 ? "pad on the left" : "pad on the right");
    float along = 0;
    do {
      // Moves the camera sideways in steps of 0.25 until the pad is at least 0.3 of the width from
      // the centre. Moving right puts the pad on the left, hence the minus.
      camera.GetObject().SetPosition(pad + engine::Vec3(along -= side * 0.25f, 6, -12));
    } while (std::abs(camera.WorldToScreen(pad).x - width / 2) < 0.3f * width);
    Play(2);
    // Gives the left and right edge of a rect from the smallest and largest x of its corners.
    const auto across = [](std::string_view rect) {
      const auto corners = At<ui::Rect>(rect).Corners();
      const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&engine::Vec3::x));
      return std::pair(left, right);
    };
    const auto [left, right] = across("#GoodsView");
    EXPECT_GE(left, 0);
    EXPECT_LE(right, width);
    const auto [tailLeft, tailRight] = across("#Tail");
    // The tail points at a spot 1.7 above the pad and 0.2 behind it, so that point is projected
    // and not the pad itself. The tolerance is 2% of the width.
    EXPECT_NEAR((tailLeft + tailRight) / 2, camera.WorldToScreen(pad + engine::Vec3(0, 1.7f, 0.2f)).x, 0.02f * width);
  }
}

}  // namespace
}  // namespace Tolvane
