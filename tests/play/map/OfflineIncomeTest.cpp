/*
 * Sends the player away and checks, to the coin, what his stores earned meanwhile. The time away
 * becomes whole minutes, times the store's rate, cut off at its limit. The welcome back window
 * pays it for the store he is in, the map's panel for another one. SetUp writes rate and limit
 * into the first store's record and OpenPanelOfRichBakery into the bakery's, so the amounts
 * expected below follow from the minutes.
 */
#include <numeric>

#include "MapTest.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/config/EconomyTables.h"
#include "game/progression/offline/OfflineRewardCollectPanel.h"
#include "game/progression/unlocks/SceneEventManager.h"
#include "game/shop/ShopItem.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/StaffManager.h"

namespace Tolvane {
namespace {

class OfflineIncomeTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // At 20 a minute, 1800 seconds away earn 30 × 20 = 600, and the limit of 1000 is reached after
    // 50 minutes.
    RecordOf(0).OfflineRewardSpeed = 20;
    RecordOf(0).OfflineRewardLimit = 1000;
    Data().GlobalData.ShopSaveData.CanShowShop = true;
  }

  static OfflineRewardCollectPanel& Popup() { return *SceneEventManager::Instance()->offlineRewardCollectPanel; }
  // Reads the words on the screen, not the save, as the counter shows another store's money while
  // that store's panel is open.
  static std::string MoneyCounter() { return Named("CurrencyBar").Find("Money/Amount")->Require<ui::Text>().GetText(); }

  // 300 on its floor and 600 earned meanwhile.
  void OpenPanelOfRichBakery() {
    OpenBakery();
    RecordOf(1).OfflineRewardSpeed = 20;
    RecordOf(1).OfflineRewardLimit = 1000;
    RecordOf(1).TotalOffineMinutes = 30;
    RecordOf(1).IDtoPickableMoney["Counter"] = 300;
    OpenPanelOf("Bakery");
    Run("expect-text 900/");
  }
};

// Each absence counts its whole minutes: 570 seconds give 9, too few for the window, and 90
// seconds give 1 more, so 10 × 20 = 200. Added up in seconds, 660 would make 11 minutes and 220.
TEST_F(OfflineIncomeTest, WholeMinutesGatherUntilThereAreTen) {
  Run("away 570\nwait 0.5\nexpect popups == 0\naway 90\nwait 0.5\nexpect-text +200");
  EXPECT_FALSE(UIJoystick::IsJoystickEnable());
}

TEST_F(OfflineIncomeTest, TheOpeningWaitsForItAndSoDoesAReturnFromAnotherStore) {
  Run("restart 1800\nwait 10\nexpect-text +600");
  EXPECT_FALSE(UIManager::Instance()->TotalEnable());
  Run("tap Collect\nwait 1.5\nexpect money == 600");
  ExpectBackAtWorkIn(0);

  OpenBakery();
  OpenPanelOf("Bakery");
  // Two hours make 120 × 20 = 2400, which the limit cuts to 1000, shown as +1K.
  Run("tap Go\nwait 2\nconsole TimeAddHours 2\ntap MapButton\nwait 0.1\ntap GardenShop\nwait 0.4\ntap Go\nwait 2");
  Run("expect-text +1K");
}

TEST_F(OfflineIncomeTest, EachWayOutPaysExactlyOnce) {
  // All start from the same 600: Collect and the back key pay it as it is, the advert twice, the
  // diamonds three times for 5 of them. Hammer presses eight times, so a button that paid at each
  // press would give far more.
  const struct {
    const char* name;
    std::function<void()> choose;
    int money, diamonds;
  } cases[] = {
      {"plain", [this] { Hammer("Collect"); }, 600, 0},
      {"back key", [this] { Run("key escape"); }, 600, 0},
      {"advert", [this] { Hammer("DoubleByAdvert"), Run("tap GainReward"), Hammer("CloseAdvert"); }, 1200, 0},
      {"diamonds", [this] { Hammer("TripleByDiamonds"); }, 1800, 5},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Data().SetMoney(0);
    Data().SetDiamond(20);
    Run("away 1800\nwait 0.3");
    each.choose();
    Run("wait 3");
    EXPECT_EQ(Reading("money"), each.money);
    EXPECT_EQ(Reading("diamonds"), 20 - each.diamonds);
    EXPECT_NE(MoneyCounter(), "0");
    ExpectBackAtWorkIn(0);
  }
}

// Only one window asks for the player at a time: the welcome back waits for the one he left open, and then comes up
// where it can be answered.
TEST_F(OfflineIncomeTest, ItWaitsForAPopupThatWasLeftOpen) {
  Data().SetDiamond(20);
  Run("console AddStar 10\nwait 0.5\naway 1800\nwait 0.3");
  EXPECT_FALSE(Popup().IsOpen());
  EXPECT_TRUE(CloseTopPopup());
  // It comes once he has stood a moment with the store back.
  for (int looks = 0; looks < 12 && !CanTap("TripleByDiamonds"); ++looks) Run("wait 0.25");
  EXPECT_TRUE(CanTap("TripleByDiamonds"));
}

// Four diamonds are one short of the price, so the tap leads to the shop. The advert is closed
// after half a second without GainReward, which is too early to earn anything.
TEST_F(OfflineIncomeTest, AnAdvertCutShortOrTooFewDiamondsLeaveTheOfferStanding) {
  Data().SetDiamond(4);
  Run("console ShopUnlock\naway 1800\nwait 0.3\ntap TripleByDiamonds\nwait 0.5\nexpect shop == 1");
  Run("tap ShopPanel/Close\nwait 0.5\nexpect shop == 0\nexpect-text +600");
  Run("tap DoubleByAdvert\nwait 0.5\ntap CloseAdvert\nwait 0.5");
  Run("expect money == 0\nexpect diamonds == 4\nexpect-text +600");
}

TEST_F(OfflineIncomeTest, StepsAsideForANewGuardAndComesBackWithItsBonus) {
  StaffManager::Instance().patrolAndThiefShowCondition.showOnGameStart = true;
  Run("away 1800\nwait 0.3");
  EXPECT_TRUE(Shows("Thieves who came by: 16\nA guard would have saved you 60."));
  RecordOf(0).SceneShopSaveData.hasPurchasePatrol = true;
  ShopItem guard;
  guard.contents.emplace_back().type = ShopItemContentType::patrol;
  Store().OnPurchaseSuccessWithShopItem.Emit(guard);

  // The first escape leaves the money at 0, so it has not answered the income window. After the
  // second the window is back with 600 + 60 = 660.
  Run("wait 0.5\nkey escape\nwait 0.6\nexpect money == 0\nkey escape\nwait 2.2\nexpect-text +660");
  EXPECT_FALSE(Named("WelcomeBack").Find("#Thieves")->IsActive());
  Run("tap Collect\nwait 0.3");
  // So soon after Collect, ReShow must not bring the window up again, or popups would not read 0.
  Popup().ReShow();
  ExpectBackAtWorkIn(0);
}

// The guard's offer is a popup of its own: it comes up on top, where it can be tapped, and the money waits behind it.
TEST_F(OfflineIncomeTest, TheGuardsOfferComesUpOverItAndTheMoneyWaits) {
  StaffManager::Instance().patrolAndThiefShowCondition.showOnGameStart = true;
  Run("console ShopUnlock\naway 1800\nwait 0.3\ntap HireGuard\nwait 0.6\nexpect-text Security guard");
  EXPECT_FALSE(Popup().AwaitsChoice());
  Run("tap Patrol/NotNow\nwait 0.8\nexpect-text +600\ntap Collect\nwait 1.5\nexpect money == 600");
}

TEST_F(OfflineIncomeTest, AnotherStoreIsEmptiedOnceFromTheMap) {
  Data().SetDiamond(20);
  OpenPanelOfRichBakery();
  // Eight presses take 5 diamonds once. The 900 goes to the bakery's record, while "money" reads
  // the store the player is in and stays 0.
  Hammer("CollectByDiamonds");
  Run("wait 3\nexpect-text 0/\nexpect diamonds == 15\nexpect money == 0");
  EXPECT_EQ(RecordOf(1).Money, 900);
  EXPECT_EQ(MoneyCounter(), "900");
  EXPECT_FALSE(CanTap("CollectByAdvert"));
}

// The map's card counts what waits in a store, the cash on its floor with what it earned away; going there, the
// welcome back pays what it earned away and the floor still holds the rest: the same money, all of it once.
TEST_F(OfflineIncomeTest, TheMapsCardCountsWhatTheWelcomeBackAndTheFloorHold) {
  OpenPanelOfRichBakery();
  Run("expect-text Cash waiting in this shop\ntap Go\nwait 10\nexpect store == 1\nexpect-text +600");
  Run("tap Collect\nwait 1.5\nexpect money == 600");
  EXPECT_EQ(RecordOf(1).IDtoPickableMoney.at("Counter"), 300);
}

// With too few diamonds the button still answers: the shop opens at its diamonds, and the store's panel is back after.
TEST_F(OfflineIncomeTest, TooFewDiamondsOnTheMapLeadToTheShopAndBack) {
  Run("console ShopUnlock");
  OpenPanelOfRichBakery();
  Run("tap CollectByDiamonds\nwait 1\nexpect shop == 1\nexpect-text Best offer");
  Run("tap ShopPanel/Close\nwait 1\nexpect shop == 0\nexpect-text 900/\nexpect diamonds == 0");
  EXPECT_EQ(RecordOf(1).Money, 0);
}

// The panel is closed before the 900 has landed. The bakery must still get all of it, but the
// counter has gone back to this store and must keep showing its 0.
TEST_F(OfflineIncomeTest, MoneyThatLandsAfterThePanelClosedLeavesTheCounterToThisStore) {
  OpenPanelOfRichBakery();
  Run("tap CollectByAdvert\nwait 0.2\ntap GainReward\ntap CloseAdvert\ntap StoreWindow/Close\nwait 3");
  EXPECT_EQ(RecordOf(1).Money, 900);
  EXPECT_EQ(MoneyCounter(), "0");
}

TEST_F(OfflineIncomeTest, TheCurrentStoreSellsNothingOnTheMap) {
  Data().SetSkillCoin(100);
  OpenPanelOf("GardenShop");
  for (const char* button : {"CollectByAdvert", "CollectByDiamonds", "Buy"}) EXPECT_FALSE(CanTap(button)) << button;
}

TEST_F(OfflineIncomeTest, TheRowsAlwaysOfferTheFirstTwoUpgradesLeft) {
  const OfflineRewardConfig& upgrades = ConfigManager::OfflineRewardConfDB().OfflineRewardConfigs[1];
  const auto offered = [] {
    std::vector<std::pair<float, std::string>> rows;
    for (const char* name : {"UpgradeA", "UpgradeB"}) {
      const engine::Object& title = *Named(name).Find("Title");
      const std::string text = title.Require<ui::Text>().GetText();
      if (Shows(text)) rows.emplace_back(-ui::ScreenPoint(title).y, text);
    }
    // The two row objects can change places, so the order is taken from the screen and not from
    // their names; the negated y puts the larger y first.
    std::ranges::sort(rows);
    std::string list;
    for (const auto& [depth, text] : rows) list += text + ";";
    return list;
  };
  const auto buy = [this](const std::string& row) {
    Hammer(row + "/Buy", 4);
    Run("wait 1");
  };
  OpenPanelOfRichBakery();
  EXPECT_FALSE(CanTap("Buy"));
  Data().SetSkillCoin(500);
  rig.Frame();

  buy("UpgradeB");
  EXPECT_EQ(offered(), "Cookie jar;Cake club;");
  buy("UpgradeA");
  EXPECT_EQ(offered(), "Cake club;Delivery bike;");
  // Cake club has stayed in UpgradeB, now listed first, and Delivery bike has come into UpgradeA
  // after it, so this purchase leaves the bike.
  buy("UpgradeB");
  EXPECT_EQ(offered(), "Delivery bike;");
  buy("UpgradeA");
  Run("expect-text Every upgrade is yours!");
  // Also shows that four quick taps on a button buy one upgrade and charge for it once.
  EXPECT_EQ(Reading("skill_coins"), 500 - std::reduce(upgrades.Costs.begin(), upgrades.Costs.end()));
  EXPECT_EQ(RecordOf(1).ExtraSpeed, std::reduce(upgrades.ExtraRewardSpeed.begin(), upgrades.ExtraRewardSpeed.end()));
}

}  // namespace
}  // namespace Tolvane
