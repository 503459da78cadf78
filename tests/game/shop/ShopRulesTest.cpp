/*
 * Exercises the shop's rules on a small catalogue: purchase limits, prices, grants and timed
 * offers. Purchases go through the item manager, which answers by callback and records them in the
 * save; limits and offers are then read from that record. Time comes from a clock that the tests
 * advance, so hours and days pass at once and the limits can be checked to the second. Entering
 * another store or restarting shows which parts of the record belong to one store or outlast the
 * session.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/persistence/PersistenceData.h"
#include "game/services/ServerTimeLoader.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopRules.h"
#include "support/SaveTest.h"

namespace {

using namespace Tolvane;
using Result = ShopItemManager::PurchaseResult;
using State = DefaultPackDisplayState;

// The small catalogue of tests/content/tables/test/global.json, in store 0.
class ShopRulesTest : public SaveTest {
 protected:
  ShopRulesTest() { EnterStore(0); }

  static ShopItemManager& Shop() { return *ShopItemManager::Instance(); }
  static ShopItem& Item(const std::string& id) { return *Shop().GetShopItemByID(id); }
  static ShopSaveData& Record() { return ShopItemManager::ShopSaveData(); }

  // Turns the callback into a return value. The answer has to come before Purchase returns; a
  // later one fails the test and counts as Failed.
  Result Buy(const std::string& id) {
    std::optional<Result> result;
    Shop().Purchase(Item(id), [&](const ShopItem&, Result answer) { result = answer; });
    EXPECT_TRUE(result.has_value()) << id << " answered later";
    return result.value_or(Result::Failed);
  }
  bool AtLimit(const std::string& id) { return Shop().HasReachPurchaseLimit(Item(id)); }
  // Moves the clock without waiting. Nothing is ticked here, so tests call the shop's per-second
  // update themselves where they need it.
  void Pass(double seconds) { clock.Advance(seconds); }
};

// Every limit kind: how many purchases go through before the entry is at its limit, and what frees it again.
struct LimitCase {
  const char* id;
  int purchases;      // that succeed in a row
  // Measured from the purchase, as the clock does not move between buying and the first check.
  double freedAfter;  // seconds after which it may be bought again; 0 for never
};

// Shows the entry's id in failure messages instead of the bytes of the struct.
void PrintTo(const LimitCase& limit, std::ostream* out) { *out << limit.id; }

class EveryLimit : public ShopRulesTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(EveryLimit, StopsAfterItsPurchasesAndFreesItselfOnlyAsItsKindSays) {
  const LimitCase& limit = GetParam();
  for (int bought = 0; bought < limit.purchases; ++bought) ASSERT_EQ(Buy(limit.id), Result::Success) << bought;
  EXPECT_EQ(Buy(limit.id), Result::ReachLimit);
  const bool freed = limit.freedAfter > 0;
  // Stops one second short, then steps over the edge: the hourly entry is still blocked after 3599
  // seconds and free after 3600. A limit that does not expire is given three days to prove it.
  Pass(freed ? limit.freedAfter - 1 : 3 * 86400);
  EXPECT_TRUE(AtLimit(limit.id)) << "one second early";
  Pass(1);
  EXPECT_EQ(AtLimit(limit.id), !freed);
}

INSTANTIATE_TEST_SUITE_P(ShopRulesTest, EveryLimit,
                         testing::Values(LimitCase{"group_a", 1, 0}, LimitCase{"per_account", 1, 0},
                                         LimitCase{"hourly", 1, 3600}, LimitCase{"guard", 1, 0}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(ShopRulesTest, AnEntryWithoutALimitIsNeverAtIt) {
  for (int bought = 0; bought < 5; ++bought) EXPECT_EQ(Buy("free"), Result::Success);
  EXPECT_EQ(Data().GetSkillCoin(), 5);
  // Purchases without a limit are recorded too, one record for each.
  EXPECT_EQ(Record().purchaseActivityList.size(), 5u);
}

// The two entries are linked by the group "g": buying the first writes it to the record, and the
// second reads it there.
TEST_F(ShopRulesTest, ABoughtGroupBlocksTheEntriesThatReadIt) {
  EXPECT_FALSE(AtLimit("group_b"));
  Buy("group_a");
  EXPECT_TRUE(AtLimit("group_b"));
  EXPECT_THAT(Record().hasPurchasePackageGroupList, testing::ElementsAre("g"));
}

TEST_F(ShopRulesTest, OncePerStoreCountsEachStoreApart) {
  Buy("per_store");
  EXPECT_TRUE(AtLimit("per_store"));
  // The record of the first purchase stays, but it does not count in store 1.
  EnterStore(1);
  EXPECT_FALSE(AtLimit("per_store"));
}

TEST_F(ShopRulesTest, DailyCountsStartAgainAtLocalMidnight) {
  // The first of each day is the free copy, which counts as one of the day's purchases.
  EXPECT_TRUE(Shop().ShouldShowDailyFreeAlert());
  EXPECT_EQ(Buy("daily_one"), Result::Success);
  EXPECT_TRUE(ShopItemManager::IsTodayFreeShopItemHasGot("daily_one"));
  EXPECT_EQ(ShopItemManager::GetWatchADNum("daily_one"), 1);
  // The free copy uses up the single purchase of the day.
  EXPECT_TRUE(AtLimit("daily_one"));

  EXPECT_EQ(Buy("daily_three"), Result::Success);
  EXPECT_EQ(Buy("daily_three"), Result::AD_WatchFailed) << "the second one needs an advert";
  // The alert is for free copies, so it goes off once both entries have given theirs, even though
  // daily_three still has purchases left.
  EXPECT_FALSE(Shop().ShouldShowDailyFreeAlert());
  // Sets the count directly to reach the limit without showing adverts.
  ShopItemManager::SetWatchADNum("daily_three", 3);
  EXPECT_TRUE(AtLimit("daily_three"));

  const engine::DateTime now = ServerTimeLoader::NowLocalDateTime();
  // Goes to 23:59:59 local time from whatever time the clock shows. At 10:30:00, 37800 seconds
  // have passed, so it advances 86400 - 37800 - 1 = 48599.
  Pass(86400 - (now.Hour() * 3600 + now.Minute() * 60 + now.Second()) - 1);
  EXPECT_TRUE(AtLimit("daily_three")) << "a second before midnight";
  Pass(1);
  EXPECT_FALSE(AtLimit("daily_three"));
  EXPECT_FALSE(AtLimit("daily_one"));
  EXPECT_TRUE(Shop().ShouldShowDailyFreeAlert());
}

TEST_F(ShopRulesTest, OwnedThingsRetireTheEntriesThatSellThem) {
  EXPECT_FALSE(AtLimit("pack_NoAds"));
  Account().SetHasPurchaseRemoveAD(true);
  // The contents are worked out again from what the player owns, so this has to follow the change
  // of ownership.
  Shop().UpdateAllShopItemContent();
  EXPECT_TRUE(AtLimit("pack_NoAds")) << "its id holds noads in some case";
  EXPECT_FALSE(AtLimit("bundle_plain"));
  // The bundle loses its noads part but can still be bought for the rest of it.
  EXPECT_FALSE(Item("bundle_plain").HasContentType(ShopItemContentType::noads));

  EXPECT_FALSE(AtLimit("pack_premium"));
  Buy("speed");  // both permanent upgrades at once
  Shop().UpdateAllShopItemContent();
  // Both of its upgrades are owned, so nothing is left to sell and the pack counts as at its
  // limit.
  EXPECT_TRUE(Item("pack_premium").contents.empty());
  EXPECT_TRUE(AtLimit("pack_premium"));
}

// Every price kind: what it costs and what the buttons say.
TEST_F(ShopRulesTest, EachPriceKindChargesWhatItShows) {
  PersistenceData& save = Data();
  EXPECT_EQ(Buy("by_gem"), Result::Failed);
  save.SetDiamond(80);
  EXPECT_EQ(Buy("by_gem"), Result::Success);
  EXPECT_EQ(save.GetDiamond(), 0) << "exactly the price leaves nothing";
  EXPECT_EQ(save.GetSkillCoin(), 5);

  save.SceneData.CurrentAdCashReward = 150;
  // Cash contents are a multiple of the store's advert reward, here 3 * 150 = 450.
  EXPECT_EQ(Item("by_cash").GetContentValue(ShopItemContentType::cash), 450);
  EXPECT_EQ(Buy("by_cash"), Result::Failed);
  save.SetMoney(60);
  EXPECT_EQ(Buy("by_cash"), Result::Success);
  // The price is taken and the contents added in one purchase: 60 - 50 + 450 = 460.
  EXPECT_EQ(save.GetMoney(), 60 - 50 + 450);

  EXPECT_EQ(Item("by_gem").GetPriceString(), "80");
  // The price before a discount of 0.2 is 80 / (1 - 0.2) = 100. Without a discount both texts are
  // the same, as for by_cash.
  EXPECT_EQ(Item("by_gem").GetOriginalPriceString(), "100");
  EXPECT_EQ(Item("by_cash").GetPriceString(), "50");
  EXPECT_EQ(Item("by_cash").GetOriginalPriceString(), "50");
  EXPECT_EQ(Item("daily_three").GetPriceString(), "Free");
  EXPECT_EQ(Item("free").GetPriceString(), "");
  EXPECT_EQ(Item("gems").GetPriceString(), "") << "no store is running here";
}

TEST(ShopPriceTextTest, StorePricesAreTurnedBackIntoThePriceBeforeTheDiscount) {
  struct Case {
    const char* price;
    float discount;
    const char* original;
  };
  // The number is divided by 1 minus the discount: 4.99 / 0.8 = 6.2375, shown as 6.24. The
  // currency sign moves to the front and the thousands comma is dropped. A discount of 0 or 1
  // leaves the text as it was.
  for (const Case& test :
       {Case{"$0.99", 0.5f, "$1.98"}, Case{"4.99 €", 0.5f, "€9.98"}, Case{"$4.99", 0.2f, "$6.24"},
        Case{"$1,299.00", 0.5f, "$2598.00"}, Case{"$0.99", 1.0f, "$0.99"}, Case{"$0.99", 0.0f, "$0.99"}}) {
    EXPECT_EQ(ShopRules::OriginalPriceText(test.price, test.discount), test.original) << test.price;
  }
  // A text without a number cannot be converted and throws.
  EXPECT_THROW(ShopRules::OriginalPriceText("free", 0.5f), std::invalid_argument);
  EXPECT_EQ(ShopRules::OriginalWholePrice(80, 0.2f), 100);
  EXPECT_EQ(ShopRules::OriginalWholePrice(80, 1.0f), 80) << "nothing to divide by";
  // Values beyond the range of int stop at its limits, since converting them directly would be
  // undefined.
  EXPECT_EQ(ShopRules::TruncateToInt(3e10f), std::numeric_limits<int>::max());
  EXPECT_EQ(ShopRules::TruncateToInt(-3e10f), std::numeric_limits<int>::min());
  // A roll equal to a running total still belongs to the entry that reaches it: 1.0 picks the
  // first and 1.5 the second.
  EXPECT_EQ(ShopRules::PickByPossibility({1, 1}, 1.0f), 0);
  EXPECT_EQ(ShopRules::PickByPossibility({1, 1}, 1.5f), 1);
}

// Offers, on the injected clock

TEST_F(ShopRulesTest, ANewAreaPackRunsItsHourFromEnteringTheStoreAndSurvivesARestart) {
  Data().SceneData.CurrentAdCashReward = 100;
  // Starts the pack's hour, as entering a store in the game does.
  Shop().InitAfterSceneLoad();
  EXPECT_EQ(Shop().GetCurrentAvaliableUnlockNewAreaPack(), "area_pack");
  EXPECT_EQ(Shop().GetCurrentAvaliableUnlockNewAreaLeftTime(), "01:00:00");
  EXPECT_EQ(Item("area_pack").GetContentValue(ShopItemContentType::cash), 300);
  // Saved by hand, so that the restart finds the time at which the pack began.
  Data().Save(PersistenceData::OnSaveState::Manually);
  Restart();
  EnterStore(0);
  Pass(3600);
  EXPECT_EQ(Shop().GetCurrentAvaliableUnlockNewAreaPack(), "area_pack") << "live to the last second";
  Pass(1);
  EXPECT_EQ(Shop().GetCurrentAvaliableUnlockNewAreaPack(), std::nullopt);
  Shop().InitAfterSceneLoad();
  EXPECT_EQ(Shop().GetCurrentAvaliableUnlockNewAreaPack(), std::nullopt) << "entering arms a pack once for the account";
}

TEST_F(ShopRulesTest, ANewAreaPackBoughtInOneStoreKeepsItsCashForThatStore) {
  Data().SceneData.CurrentAdCashReward = 100;
  Shop().InitAfterSceneLoad();
  // Remembers store 0 as the place of purchase. The cash goes there even though store 1 is open
  // when the purchase is completed.
  const ShopItemListItem bought{Item("area_pack"), 0};
  EnterStore(1);
  const int before = Data().GetStoreDataGlobalByIdx(0).Money;
  ShopItemManager::ProcessPurchaseSuccessShopItem(bought);
  EXPECT_EQ(Data().GetStoreDataGlobalByIdx(0).Money, before + 300);
  EXPECT_EQ(Item("area_pack").GetContentValue(ShopItemContentType::cash), 0) << "shown as 0 in another store";
}

TEST_F(ShopRulesTest, ANewAreaPackBoughtBeforeItWasOfferedIsBoughtOut) {
  EXPECT_FALSE(AtLimit("area_pack"));
  // No store entry has armed the pack, so the record has no row for it yet; the purchase must
  // create one and mark it bought.
  ShopItemManager::ProcessPurchaseSuccessShopItem({Item("area_pack"), 0});
  EXPECT_TRUE(Record().idToUnlockNewAreaPackConfigDic.at("area_pack").hasPurchased);
  EXPECT_TRUE(AtLimit("area_pack"));
}

TEST_F(ShopRulesTest, AGrantThatCannotBeMadeChangesNothing) {
  ShopItem broken = Item("guard");
  // The gems come first and could be granted; the guard after them cannot. If contents were
  // granted one by one, 5 gems would remain after the exception, so the whole list has to be
  // checked beforehand.
  broken.contents.insert(broken.contents.begin(), {ShopItemContentType::gem, 5, ""});
  broken.contents.back().id = "9";  // the guard of a store there is not
  EXPECT_THROW(ShopItemManager::ProcessPurchaseSuccessShopItem({broken, 0}), std::exception);
  EXPECT_TRUE(Record().purchaseActivityList.empty());
  EXPECT_EQ(Data().GetDiamond(), 0);
}

TEST_F(ShopRulesTest, LongCountdownsKeepTheirDays) {
  EXPECT_EQ(ShopItemManager::GetTimeString(engine::TimeSpan::FromSeconds(3600)), "01:00:00");
  // 25 hours shown without the day would look just like one hour.
  EXPECT_NE(ShopItemManager::GetTimeString(engine::TimeSpan::FromHours(25)), "01:00:00");
  // A pack for a new area that runs a day and an hour does not read as an hour.
  ShopItemManager::shopPanelConfigSO()._UnlockNewAreaPackConfig->durationSecs = {90000};
  Shop().InitAfterSceneLoad();
  EXPECT_EQ(Shop().GetCurrentAvaliableUnlockNewAreaLeftTime(),
            ShopItemManager::GetTimeString(engine::TimeSpan::FromSeconds(90000)));
}

TEST_F(ShopRulesTest, ACashOfferLastsThreeHoursCheapestFirstAndIsRedrawnAfter) {
  std::vector<ShopItem*> offer;
  Shop().GetCashOffer(offer);
  ASSERT_EQ(offer.size(), 3u);
  // The order follows the price and not the names, so cash_m comes first and cash_s last.
  EXPECT_EQ(offer[0]->id, "cash_m");
  EXPECT_EQ(offer[2]->id, "cash_s");
  EXPECT_EQ(ShopItemManager::GetCashOfferLeftTime(), "03:00:00");
  const int64_t began = Record().LastCashOfferTimeStamp;
  Pass(10800);
  // The offer still holds at exactly 10800 seconds and ends one second later. The new one starts
  // at the time it is drawn, hence 10801.
  EXPECT_TRUE(ShopItemManager::IsCashOfferAvailable());
  Pass(1);
  offer.clear();
  Shop().GetCashOffer(offer);
  EXPECT_EQ(Record().LastCashOfferTimeStamp, began + 10801);
  EXPECT_THAT(Record().currentCashOfferShopItemIdList, testing::ElementsAre("cash_m", "cash_l", "cash_s"));
}

TEST_F(ShopRulesTest, TheDefaultPacksWaitForTheShopThenWalkTheirStepsIntoTheLoops) {
  // Reads the ids on offer through the same call that feeds the top of the screen.
  const auto offered = [&] {
    std::vector<ShopItem*> list;
    std::vector<std::string> ids;
    for (ShopItem* item : Shop().GetCurrentAvaliableDefaultPackShopItemsOnTopUI(list)) ids.push_back(item->id);
    return ids;
  };
  // Meets the unlock condition of the first step. The schedule still waits, because the shop has
  // not been shown.
  Data().SetUnlocked(1, 1, "Counter_1", true);
  Shop().UpdateDefaultPackAfterUnlock();
  EXPECT_EQ(Record().defaultPackDisplayState, State::WaitForShopEntryShow) << "the shop is not open yet";
  Shop().ShowShop();
  Shop().UpdateDefaultPackAfterUnlock();
  EXPECT_THAT(offered(), testing::ElementsAre("step_a"));
  EXPECT_EQ(Shop().GetCurrentDefaultPackLeftTime("step_a"), "00:10:00");

  // The step lasts 600 seconds and moves on at 601, when the per-second update next looks.
  Pass(600);
  Shop().UpdateDefaultPackPerSec();
  EXPECT_THAT(offered(), testing::ElementsAre("step_a")) << "the wait must be exceeded";
  Pass(1);
  Shop().UpdateDefaultPackPerSec();
  EXPECT_THAT(offered(), testing::ElementsAre("step_b"));

  Buy("step_b");  // bought out: straight on to a loop
  EXPECT_EQ(Record().defaultPackDisplayState, State::RandomLoop);
  // With both loop packs bought there is nothing to offer. Finish is not final, though: once
  // loop_b's daily limit resets, the update brings it back.
  Buy("loop_a");
  Buy("loop_b");
  EXPECT_EQ(Record().defaultPackDisplayState, State::Finish);
  EXPECT_THAT(offered(), testing::IsEmpty());
  Pass(86400);
  Shop().UpdateDefaultPackPerSec();
  EXPECT_THAT(offered(), testing::ElementsAre("loop_b")) << "the daily one is back the next day";
}

TEST_F(ShopRulesTest, ASavedScheduleOutsideItsListsMovesOnInsteadOfReadingPastThem) {
  Record().CanShowShop = true;
  Record().defaultPackDisplayState = State::Sequence;
  // Index 7 is past the end of the sequence, as a save made with a longer list could have it.
  // Reading the offer moves the schedule on to the loop, which still has one pack to show.
  Record().defaultPackSequenceConfigIndex = 7;
  std::vector<ShopItem*> list;
  Shop().GetCurrentAvaliableDefaultPackShopItemsOnTopUI(list);
  EXPECT_EQ(Record().defaultPackDisplayState, State::RandomLoop);
  EXPECT_EQ(list.size(), 1u);
  // A negative index must not be used to read the list either; an id that matches nothing simply
  // gives false.
  Record().defaultPackRandomLoopConfigIndex = -3;
  EXPECT_TRUE(Shop().IsCurrentDefaultPackHasInfinityTime("nothing") == false);
}

}  // namespace
