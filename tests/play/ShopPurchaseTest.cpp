/*
 * Buys from the in-game shop through ShopItemManager while the store's mode decides whether it
 * pays, refuses, defers or stays silent, then checks that each paid order gave its goods once. The
 * usual path is to set the mode, purchase, step the game with script lines, and compare diamonds
 * with the store's own count of paid and pending orders. A restart or crash usually follows, since
 * that is when the store delivers unfinished orders again. Later tests use two devices on one
 * account, lose the save's pending item, and kill a forked game at random moments.
 */
#include <csignal>
#include <fstream>
#include <random>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PlayTest.h"
#include "engine/core/Json.h"
#include "engine/ui/Localization.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/LevelMapperConfigDatabase.h"
#include "game/data/config/ShopTables.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/Platform.h"
#include "game/shop/IAPManager.h"
#include "game/shop/ShopItemManager.h"
#include "platform/SaveFileStore.h"
#include "platform/local/Files.h"
#include "platform/local/LocalAppStore.h"
#include "support/FullDisk.h"

namespace {

namespace fs = std::filesystem;
using Tolvane::PersistenceData;
using Tolvane::ShopItemManager;
using Result = ShopItemManager::PurchaseResult;

constexpr int kPack = 20;  // diamonds in the cheapest pack

// Orders without stepping the game, so the value returned is only what the callback has set by
// then, and none if the answer is still to come. The id must exist, as the looked-up item is
// dereferenced at once.
std::optional<Result> Buy(const std::string& id) {
  auto result = std::make_shared<std::optional<Result>>();
  ShopItemManager::Instance()->Purchase(*ShopItemManager::Instance()->GetShopItemByID(id),
                                        [result](const Tolvane::ShopItem&, Result answer) { *result = answer; });
  return *result;
}

class ShopPurchaseTest : public PlayTest {
 protected:
  // The result once the store has answered, or none.
  std::optional<Result> BuyAndAnswer(const std::string& id, const std::string& steps) {
    // Shared with the callback, because an answer can come long after this function has returned.
    // With the store on "hang" the caller gets none, and a later change of mode still lets the
    // callback write into living memory.
    auto result = std::make_shared<std::optional<Result>>();
    ShopItemManager::Instance()->Purchase(*ShopItemManager::Instance()->GetShopItemByID(id),
                                          [result](const Tolvane::ShopItem&, Result answer) { *result = answer; });
    Run(steps);
    return *result;
  }
  int Diamonds() const { return static_cast<int>(Reading("diamonds")); }
  // One parameter of every event of that name in one service's log ("" counts them).
  std::vector<std::string> Tracked(const std::string& name, const std::string& key = "",
                                   const std::string& log = "tracking") {
    // The game is stepped a moment before the log is opened, so events from the last steps are
    // there to read.
    Run("wait 0.1");
    std::vector<std::string> values;
    std::ifstream lines(dataFolder.Path() / "analytics" / (log + ".jsonl"));
    for (std::string line; std::getline(lines, line);) {
      const engine::Json entry = engine::Json::Parse(line);
      if (entry.At("call") != "event" || entry.At("name") != name) continue;
      if (key.empty()) {
        values.emplace_back();
      } else {
        const engine::Json& value = entry.At("values").At(key);
        // Strings come out bare and everything else as its JSON text, so callers compare plain
        // strings: a true flag reads as "true".
        values.push_back(value.IsString() ? value.AsString() : value.Dump());
      }
    }
    return values;
  }
};

// One way the store can answer, with the state expected one second after the steps are done. A
// result of none means that the callback has not been called, which differs from Result::Failed.
struct Answer {
  const char* name;
  const char* mode;
  const char* steps;  // what the player does once the order is with the store
  std::optional<Result> result;
  int paid;
  int pending;
};

void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.name; }

class EveryAnswer : public ShopPurchaseTest, public testing::WithParamInterface<Answer> {};

TEST_P(EveryAnswer, GrantsThePackOncePerPaidOrderAndNothingElse) {
  const Answer& answer = GetParam();
  rig.SetServiceMode("store", answer.mode);
  EXPECT_EQ(BuyAndAnswer("gem_20", answer.steps), answer.result);
  Run("wait 1");
  EXPECT_EQ(Diamonds(), kPack * answer.paid);
  EXPECT_EQ(Reading("paid"), answer.paid);
  EXPECT_EQ(Reading("pending"), answer.pending);
  // An answered purchase must no longer be in flight. Where no answer is expected, answer.result
  // is empty, the whole condition is false, and the check lets the order stay in flight.
  EXPECT_FALSE(Tolvane::IAPManager::Instance()->IsPurchaseInFlight() && answer.result);

  // Nothing that a restart redelivers is granted twice.
  rig.SetServiceMode("store", "succeed");
  // The paid count is read afresh after the crash, because an order left deferred or unanswered
  // may be paid only now. For Deferred, pending goes from 1 to 0, and the diamonds must be 20 for
  // each order paid by then, whatever that number is.
  Run("crash\nwait 2");
  EXPECT_EQ(Diamonds(), kPack * static_cast<int>(Reading("paid")));
  EXPECT_EQ(Reading("pending"), 0);
  EXPECT_EQ(Reading("errors"), 0);
}

// A deferred order answers Failed although it stays with the store, so its row has a failed result
// together with pending 1. Those rows also tap OK, to close the message that the deferral brings
// up.
INSTANTIATE_TEST_SUITE_P(
    ShopPurchaseTest, EveryAnswer,
    testing::Values(Answer{"Paid", "succeed", "wait 1", Result::Success, 1, 0},
                    Answer{"Cancelled", "fail", "wait 1", Result::Failed, 0, 0},
                    Answer{"Deferred", "defer", "wait 1\ntap OK", Result::Failed, 0, 1},
                    Answer{"NeverAnswered", "hang", "wait 1", std::nullopt, 0, 0},
                    Answer{"TappedBuy", "ask", "wait 0.5\ntap StoreBuy\nwait 0.5", Result::Success, 1, 0},
                    Answer{"TappedCancel", "ask", "wait 0.5\ntap StoreCancel\nwait 0.5", Result::Failed, 0, 0},
                    Answer{"TappedAskLater", "ask", "wait 0.5\ntap StoreAskLater\nwait 0.5\ntap OK", Result::Failed, 0,
                           1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopPurchaseTest, EveryShippedEntryHasANameAndAStorePrice) {
  Run("wait 1");
  for (const Tolvane::ShopItem& item : ShopItemManager::Instance()->ShopItems()) {
    EXPECT_TRUE(ui::Localization::Instance().Find(item.name_key)) << item.id;
    if (item.price_type == Tolvane::ShopItemPriceType::real_money) {
      // The pattern must match the whole string: "$0.99" passes, while "$1" or a bare "0.99" does
      // not.
      EXPECT_THAT(item.GetPriceString(), testing::MatchesRegex("\\$[0-9]+\\.[0-9][0-9]")) << item.id;
    }
  }
}

// A festival store's record goes when its festival is claimed, and what was bought there with it: so an entry sold
// only there must be sold again at the next festival, never once for the account or the store's index, nor kept as a
// product bought for good.
TEST_F(ShopPurchaseTest, WhatAFestivalStoreSellsLastsForItsFestivalAlone) {
  const auto& stores = Tolvane::ConfigManager::LevelMapperConfigDatabase();
  const auto isFestival = [&stores](int number) {
    // The numbers in displayStore count from one and level ids from zero, so number 1 looks up
    // level 0.
    const auto* store = stores.GetConfigByLevelID(number - 1);
    return store && store->IsActivity();
  };
  using Limit = Tolvane::ShopItemPurchaseLimitType;
  for (const Tolvane::ShopItem& item : ShopItemManager::Instance()->ShopItems()) {
    // The test for an empty list is needed because all_of is true of an empty range, and an entry
    // that names no store would otherwise pass for one sold only at festivals.
    if (item.displayStore.empty() || !std::ranges::all_of(item.displayStore, isFestival)) continue;
    SCOPED_TRACE(item.id);
    EXPECT_NE(item.shopItemPurchaseLimitType, Limit::oncePerAccount);
    EXPECT_NE(item.shopItemPurchaseLimitType, Limit::oncePerStore);
    if (item.price_type != Tolvane::ShopItemPriceType::real_money) continue;
    const auto* product = Tolvane::GlobalConfigManager::Instance()->IAPConfigDatabase().GetIAPConfigByID(item.iapID);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->ProductType, Tolvane::ProductType::Consumable);
  }
}

TEST_F(ShopPurchaseTest, EachPaidOrderIsReportedWithItsPriceBandAndWhetherItWasTheFirst) {
  rig.SetServiceMode("store", "succeed");
  BuyAndAnswer("gem_20", "wait 1");
  BuyAndAnswer("gem_330", "wait 1");
  BuyAndAnswer("gem_20", "wait 1");
  EXPECT_THAT(Tracked("T0E", "F"), testing::ElementsAre("1", "0", "0"));
  EXPECT_THAT(Tracked("T0E", "S_DOLLAR"), testing::ElementsAre("0.99", "12.99", "0.99"));
  // The expected values grow by the packs bought before: 0 at the first order, 20 at the second,
  // and 20 + 330 = 350 at the third.
  EXPECT_THAT(Tracked("T0E", "A2"), testing::ElementsAre("0", "20", "350"));
  EXPECT_EQ(Tracked("T0E1").size(), 2u);
  EXPECT_EQ(Tracked("T0E2").size(), 1u);
  EXPECT_EQ(Tracked("T_PA").size(), 1u);
  // The three prices add up as 0.99 + 12.99 + 0.99 = 14.97.
  EXPECT_EQ(Tracked("T_PB").size(), 0u) << "14.97 dollars so far";
  EXPECT_EQ(Tracked("T0D", "S_ITEM").size(), 3u);
  EXPECT_THAT(Tracked("shop_iap_action", "s_action", "events"),
              testing::ElementsAre("call", "success", "call", "success", "call", "success"));
  // Two entries are logged for an order, the call and the success, so three orders give six
  // values. The first order's success still says true, so the flag may change only after that
  // entry is logged.
  EXPECT_THAT(Tracked("shop_iap_action", "b_is_first_pay", "events"),
              testing::ElementsAre("true", "true", "false", "false", "false", "false"));
}

TEST_F(ShopPurchaseTest, ADeferredOrderApprovedAtTheNextStartIsGrantedOnce) {
  rig.SetServiceMode("store", "defer");
  BuyAndAnswer("gem_20", "wait 1\ntap OK");
  rig.SetServiceMode("store", "ask");
  // The mode is set before the restart because the store asks about the deferred order as the game
  // starts again, and StoreBuy approves it there. The second restart then shows that the finished
  // order is not delivered again.
  Run("restart\nwait 1\ntap StoreBuy\nwait 1");
  EXPECT_EQ(Diamonds(), kPack);
  Run("restart\nwait 2");
  EXPECT_EQ(Diamonds(), kPack);
  EXPECT_EQ(Reading("pending"), 0);
}

TEST_F(ShopPurchaseTest, ASecondOrderWhileOneIsWithTheStoreFailsAtOnce) {
  rig.SetServiceMode("store", "hang");
  EXPECT_EQ(BuyAndAnswer("gem_20", "wait 0.5"), std::nullopt);
  // The refusal must come from the shop itself, since the store is still silent about the first
  // order.
  EXPECT_EQ(BuyAndAnswer("gem_60", "wait 0.1"), Result::Failed);
  EXPECT_THROW(Run("tap SettingsButton"), drive::Failure) << "the overlay takes every touch meanwhile";
  // Leaving "hang" lets the waiting order be answered. The total must be exactly 20: had the
  // refused gem_60 gone through as well, its diamonds would show here.
  rig.SetServiceMode("store", "succeed");
  Run("wait 1");
  EXPECT_EQ(Diamonds(), kPack);
}

TEST_F(ShopPurchaseTest, OnAFullDiskNothingIsPaidAndNothingGranted) {
  rig.SetServiceMode("store", "succeed");
  {
    // The disk stays full for the life of this object, so the closing brace gives the room back
    // and the same purchase can succeed below.
    const FullDisk full;
    EXPECT_EQ(BuyAndAnswer("gem_20", "wait 1"), Result::Failed);
    Run("expect-text Nothing was bought and nothing was paid. Your device is out of space\ntap OK\nwait 0.5");
  }
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(Reading("paid"), 0);
  EXPECT_EQ(BuyAndAnswer("gem_20", "wait 1"), Result::Success);
  // The crash checks that the grant had already reached the disk, and that the order refused
  // earlier does not turn up afterwards.
  Run("crash\nwait 2");
  EXPECT_EQ(Diamonds(), kPack);
  EXPECT_EQ(Reading("paid"), 1);
}

TEST_F(ShopPurchaseTest, RemovingAdvertsIsRestoredIntoAnEmptySave) {
  // Cancelled orders leave their items waiting; once the pack is granted none of them may be granted by a restore.
  rig.SetServiceMode("store", "fail");
  BuyAndAnswer("pack_noads", "wait 1");
  BuyAndAnswer("pack_noads", "wait 1");
  rig.SetServiceMode("store", "succeed");
  ASSERT_EQ(BuyAndAnswer("pack_noads", "wait 1\ntap Claim"), Result::Success);
  EXPECT_EQ(Diamonds(), kPack);
  // Restoring over a save that already has the pack must change nothing: the diamonds stay at 20
  // even though two cancelled orders came before.
  Tolvane::IAPManager::Instance()->RestoreIAP({}, {});
  Run("wait 1");
  EXPECT_EQ(Diamonds(), kPack);
  EXPECT_TRUE(Tolvane::Account().HasPurchaseRemoveAD());
  EXPECT_TRUE(
      ShopItemManager::Instance()->HasReachPurchaseLimit(*ShopItemManager::Instance()->GetShopItemByID("pack_noads")));

  PersistenceData::Instance().DeleteSaveInMemory();
  PersistenceData::Instance().DoLoadSceneData(0);
  // Proves that the wipe worked. If the flag were still set, the check after the restore would
  // pass without the restore having done anything.
  ASSERT_FALSE(Tolvane::Account().HasPurchaseRemoveAD());
  bool restored = false;
  Tolvane::IAPManager::Instance()->RestoreIAP([&] { restored = true; }, {});
  Run("wait 1");
  EXPECT_TRUE(restored);
  EXPECT_TRUE(Tolvane::Account().HasPurchaseRemoveAD());
  EXPECT_EQ(Diamonds(), 0) << "a restore grants the flags, not the pack's diamonds again";
}

// Hired help bought for good comes back with a restore, and the order's own flags add no level to the one bought.
TEST_F(ShopPurchaseTest, ManagersAndRobotsBoughtForGoodAreRestoredIntoAnEmptySave) {
  rig.SetServiceMode("store", "succeed");
  // Each shows its card, and answers once it is claimed.
  ASSERT_EQ(BuyAndAnswer("Area_0_Counter", "wait 1\ntap Claim\nwait 0.5"), Result::Success);
  ASSERT_EQ(BuyAndAnswer("CleanBot_0_1", "wait 1\ntap Claim\nwait 0.5"), Result::Success);
  // The lambda returns by value, so each call takes a fresh copy of the save's current state.
  // Indexing with a missing key can therefore add an entry only to the copy, and the contains
  // checks on later copies stay true to the save.
  const auto bought = [] { return PersistenceData::Instance().GetStoreDataGlobalByIdx(0).SceneShopSaveData; };
  EXPECT_EQ(bought().AreaManagerData["Area_0_Counter"], 1);
  EXPECT_TRUE(bought().CleanBotData["CleanBot_0_1"]);

  PersistenceData::Instance().DeleteSaveInMemory();
  PersistenceData::Instance().DoLoadSceneData(0);
  ASSERT_FALSE(bought().AreaManagerData.contains("Area_0_Counter"));
  Tolvane::IAPManager::Instance()->RestoreIAP({}, {});
  Run("wait 1");
  // Exactly 1, as after the purchase: a restore that counted the order on top of its own flag
  // would give 2.
  EXPECT_EQ(bought().AreaManagerData["Area_0_Counter"], 1);
  EXPECT_TRUE(bought().CleanBotData["CleanBot_0_1"]);
  EXPECT_FALSE(bought().AreaManagerData.contains("Area_0_Lounge")) << "never bought";
}

TEST_F(ShopPurchaseTest, AnotherProductsDeliveryLeavesThePurchaseInFlightWaiting) {
  rig.SetServiceMode("store", "succeed");
  BuyAndAnswer("pack_noads", "wait 1");
  rig.SetServiceMode("store", "hang");
  auto result = std::make_shared<std::optional<Result>>();
  ShopItemManager::Instance()->Purchase(*ShopItemManager::Instance()->GetShopItemByID("gem_20"),
                                        [result](const Tolvane::ShopItem&, Result answer) { *result = answer; });
  // Delivers pack_noads again while gem_20 is unanswered. If any delivery were taken as the answer
  // to the purchase in flight, gem_20 would be reported as bought before the store had spoken.
  Tolvane::IAPManager::Instance()->RestoreIAP({}, {});
  Run("wait 1");
  EXPECT_EQ(*result, std::nullopt) << "the restored pack is not the pack being bought";
  EXPECT_TRUE(Tolvane::IAPManager::Instance()->IsPurchaseInFlight());
  rig.SetServiceMode("store", "succeed");
  Run("wait 1");
  EXPECT_EQ(*result, Result::Success);
  // The total is 20 from pack_noads and 20 from gem_20; the restore in between adds nothing.
  EXPECT_EQ(Diamonds(), 2 * kPack);
}

// Orders that the store delivers at a start under the id of one already granted, as a store that numbered its orders
// on another device, or afresh after the account was deleted, would give them.
struct Redelivery {
  const char* name;
  const char* storeId;
  const char* shopItem;  // what waits on the order's stack
  // Added to the granted order's time of payment when the new book is written, so 0 means the very
  // same time.
  std::int64_t paidLater;
  // Expected on top of the 20 from the first purchase.
  int diamonds;
  // Older saves knew a granted order by its id alone, and older books kept no time of payment.
  bool grantedByIdAlone = false;
  bool paidAtUnknown = false;
};

void PrintTo(const Redelivery& order, std::ostream* out) { *out << order.name; }

class RedeliveredUnderAGrantedId : public ShopPurchaseTest, public testing::WithParamInterface<Redelivery> {};

TEST_P(RedeliveredUnderAGrantedId, IsGrantedUnlessItIsTheSameOrder) {
  const Redelivery& order = GetParam();
  rig.SetServiceMode("store", "succeed");
  ASSERT_EQ(BuyAndAnswer("gem_20", "wait 1"), Result::Success);
  Tolvane::ShopItemPurchasePending& pending = Tolvane::Account().shopItemPurchasePending;
  // Copied, not referenced, because the list that it comes from may be cleared just below.
  const Tolvane::GrantedOrder granted = pending.grantedOrders.back();
  if (order.grantedByIdAlone) {
    pending.grantedOrders.clear();
    pending.grantedTransactionIds = {granted.transactionId};
  }
  // Gives the delivery something to grant. Without an item waiting under this product, a missing
  // grant would not show that the order had been recognised as a repeat.
  pending.PendingPurchaseItemsDict[order.storeId].pendingItems.push_back(
      {*ShopItemManager::Instance()->GetShopItemByID(order.shopItem), 0});
  PersistenceData& save = PersistenceData::Instance();
  // A save may go on in the background. It has to be on disk before the crash, or the next start
  // would load a record without the edits made above.
  if (save.Save(PersistenceData::OnSaveState::Manually) == PersistenceData::SaveResult::Writing) {
    ASSERT_EQ(save.FinishBackgroundSave(/*wait=*/true), PersistenceData::SaveResult::Written);
  }
  // Replaces the store's book with a single paid order that reuses the granted transaction id. The
  // next start finds it unfinished and delivers it.
  const std::string book =
      R"({"paid": 2, "issued": 2, "owned": [], "orders": [{"product": ")" + std::string(order.storeId) +
      R"(", "transaction": ")" + granted.transactionId + R"(", "stage": "paid")" +
      (order.paidAtUnknown ? "" : ", \"paidAt\": " + std::to_string(granted.paidAt + order.paidLater)) + "}]}";
  Tolvane::Platform().saveFiles.Write({{platform::local::LocalAppStore::kFileName, book}});
  Run("crash\nwait 2");
  EXPECT_EQ(Diamonds(), kPack + order.diamonds);
  // A repeat that grants nothing must still be finished with the store, or it would come back at
  // each start.
  EXPECT_EQ(Reading("pending"), 0);
  EXPECT_EQ(Reading("errors"), 0);
}

// Id, product and time of payment together tell orders apart. PaidLater differs by 1 in time alone
// and is granted, for 40 in all; OfAnotherProduct ends at 20 + 60 = 80. When the save knows only
// the id, the book decides: with no time in it the order counts as the same, and with a time it is
// granted.
INSTANTIATE_TEST_SUITE_P(ShopPurchaseTest, RedeliveredUnderAGrantedId,
                         testing::Values(Redelivery{"TheSameOrder", "quib.gem.20", "gem_20", 0, 0},
                                         Redelivery{"PaidLater", "quib.gem.20", "gem_20", 1, kPack},
                                         Redelivery{"OfAnotherProduct", "quib.gem.60", "gem_60", 0, 60},
                                         Redelivery{"OfAnOlderBook", "quib.gem.20", "gem_20", 0, 0, true, true},
                                         Redelivery{"AfterAnOlderSave", "quib.gem.20", "gem_20", 0, kPack, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two devices signed in to one account: each has its own data folder, and so its own store and order book.
TEST(SharedAccountTest, EveryOrderPaidOnEitherDeviceIsGrantedOnceAndNoPurchaseIsLeftUp) {
  const platform::local::TemporaryFolder account;
  std::optional<drive::Rig> rig;
  // The running game is destroyed before the next device's folder is prepared, so two games never
  // share the process's single managers. The device folders lie side by side, so the same relative
  // path "../cloud" leads both to one shared folder.
  const auto start = [&](const std::string& device) {
    rig.reset();
    const fs::path folder = account.Path() / device;
    fs::create_directories(folder);
    platform::local::ReplaceFile(folder / "services.json", R"({"savedGamesFolder": "../cloud"})");
    rig.emplace(
        app::Session::Options{
            .dataFolder = folder, .contentFolder = engine::Content::ShippedFolder(), .developer = true},
        engine::SimulatedClock::kDefaultStart, engine::Screen{});
    rig->SetServiceMode("store", "succeed");
  };
  const auto run = [&](const std::string& steps) {
    std::istringstream lines(steps);
    drive::Script(*rig).Run(lines, "steps");
  };
  const auto signIn = [&](const std::string& device) {
    platform::local::ReplaceFile(account.Path() / device / "signed-in", "");
  };
  int paid = 0;
  const auto buyTwice = [&] {
    for (int order = 0; order < 2; ++order) {
      SCOPED_TRACE(order);
      std::optional<Result> result;
      ShopItemManager::Instance()->Purchase(*ShopItemManager::Instance()->GetShopItemByID("gem_20"),
                                            [&result](const Tolvane::ShopItem&, Result answer) { result = answer; });
      run("wait 1");
      EXPECT_EQ(result, Result::Success);
    }
    // Adds the device's whole paid count, not just the last two orders, so it is right only
    // because each device has a book of its own and calls this once.
    paid += rig->StoreFigures().paid;
    EXPECT_FALSE(Tolvane::IAPManager::Instance()->IsPurchaseInFlight());
    EXPECT_FALSE(Tolvane::IAPManager::Instance()->canvas->IsActive()) << "the overlay is left up";
  };

  signIn("tablet");
  start("tablet");
  buyTwice();
  run("wait 2");
  rig->Quit();

  // The phone has a save of its own, so it asks which to keep, and takes the tablet's.
  start("phone");
  run("wait 2");
  rig->Quit();
  signIn("phone");
  start("phone");
  run("tap SelectCloud\ntap Yes\nwait 3");
  // Must hold before the phone buys: 2 orders at 20 make 40. Without the tablet's save, the sums
  // below would fail for another reason than a lost or doubled grant.
  ASSERT_EQ(PersistenceData::Instance().GetDiamond(), kPack * paid) << "the tablet's save was not taken";
  buyTwice();
  EXPECT_EQ(paid, 4);
  EXPECT_EQ(PersistenceData::Instance().GetDiamond(), kPack * paid);

  run("restart\nwait 2");
  EXPECT_EQ(PersistenceData::Instance().GetDiamond(), kPack * paid);
  EXPECT_EQ(rig->StoreFigures().pending, 0);
  EXPECT_EQ(rig->Errors(), 0);
}

// A purchase that waits for approval keeps its pending item in the account's record. Whatever takes that record away
// before the store approves, the order that the store was paid for is granted once, and the card says so.
class PendingItemLostTest : public testing::Test {
 protected:
  void Start(const std::string& device) {
    rig.reset();
    fs::create_directories(Folder(device));
    platform::local::ReplaceFile(Folder(device) / "services.json", R"({"savedGamesFolder": "../cloud"})");
    rig.emplace(
        app::Session::Options{
            .dataFolder = Folder(device), .contentFolder = engine::Content::ShippedFolder(), .developer = true},
        engine::SimulatedClock::kDefaultStart, engine::Screen{});
  }
  void Run(const std::string& steps) {
    std::istringstream lines(steps);
    drive::Script(*rig).Run(lines, "steps");
  }
  fs::path Folder(const std::string& device) const { return account.Path() / device; }
  void SignIn(const std::string& device) const { platform::local::ReplaceFile(Folder(device) / "signed-in", ""); }
  static int Diamonds() { return PersistenceData::Instance().GetDiamond(); }
  static std::size_t PendingItems() {
    return Tolvane::Account().shopItemPurchasePending.PendingPurchaseItemsDict["quib.gem.20"].pendingItems.size();
  }

  // Sets up both halves of a deferred purchase, the item in the account's record and the order in
  // the store's book, and makes sure of each. The tests then destroy the first half and leave the
  // second.
  void DeferThePack() {
    rig->SetServiceMode("store", "defer");
    Buy("gem_20");
    Run("wait 1\ntap OK\nwait 1");
    ASSERT_EQ(PendingItems(), 1u);
    ASSERT_EQ(rig->StoreFigures().pending, 1);
  }
  // Once the store has approved.
  void ExpectThePackOnce(int diamondsBefore) {
    // The text and the Claim button belong to the card that announces the grant, so a pack added
    // silently fails here.
    Run("wait 1\nexpect-text You got\ntap Claim\nwait 1");
    EXPECT_EQ(Diamonds(), diamondsBefore + kPack);
    EXPECT_FALSE(Tolvane::IAPManager::Instance()->canvas->IsActive()) << "the overlay is left up";
    EXPECT_EQ(drive::ReadState(*rig).At("popups").AsNumber(), 0);
    EXPECT_EQ(rig->StoreFigures().paid, 1);
    // Started once more to show that the grant was saved and the order finished: neither a lost
    // nor a second pack may appear.
    Run("restart\nwait 2");
    EXPECT_EQ(Diamonds(), diamondsBefore + kPack);
    EXPECT_EQ(rig->StoreFigures().pending, 0);
    EXPECT_EQ(rig->Errors(), 0);
  }

  // Declared before the rig, so it is destroyed after it and the folder outlives the game that
  // uses it.
  const platform::local::TemporaryFolder account;
  std::optional<drive::Rig> rig;
};

TEST_F(PendingItemLostTest, TakingTheCloudSaveOfAnotherDevice) {
  constexpr int kTablet = 100;
  SignIn("tablet");
  Start("tablet");
  Run("console AddDiamond100\nconsole Save\nwait 1");
  rig->Quit();

  Start("phone");
  DeferThePack();
  SignIn("phone");
  // The store holds its question about the order until the cloud's save is taken.
  rig->SetServiceMode("store", "hang");
  // With the store silent, the order cannot be granted into the phone's own save before that save
  // is replaced, which would leave nothing to test.
  Run("restart\ntap SelectCloud\ntap Yes\nwait 3");
  ASSERT_EQ(Diamonds(), kTablet) << "the tablet's save was not taken";
  ASSERT_EQ(PendingItems(), 0u);
  rig->SetServiceMode("store", "succeed");
  // The pack must land on top of the tablet's diamonds: 100 + 20 = 120.
  ExpectThePackOnce(kTablet);
}

TEST_F(PendingItemLostTest, SettingTheRecordAsideAsDamaged) {
  Start("phone");
  Run("wait 1\nconsole Save\nwait 1");
  // Read while the record still has no pending item, so this copy can later stand as the last good
  // one.
  const std::string beforeThePurchase = platform::local::ReadFile(Folder("phone") / "V1_quib_global").value();
  DeferThePack();
  // The game has to be gone before its files are changed, or it could write its own record over
  // them.
  rig.reset();
  // The record that holds the pending item cannot be read, and its last good copy was written before the purchase.
  platform::local::ReplaceFile(Folder("phone") / "V1_quib_global", "damaged");
  platform::local::ReplaceFile(Folder("phone") / "V1_quib_global.good", beforeThePurchase);
  Start("phone");
  ASSERT_EQ(PendingItems(), 0u);
  ASSERT_TRUE(fs::exists(Folder("phone") / "V1_quib_global.damaged-1"));
  // Set aside, said, and counted: the one error that the start is allowed.
  ASSERT_EQ(rig->Errors(), 1);
  // Follows ExpectThePackOnce but cannot call it, since that helper demands zero errors and the
  // damaged record has already counted one.
  Run("tap StoreBuy");
  Run("wait 1\nexpect-text You got\ntap Claim\nwait 1");
  EXPECT_EQ(Diamonds(), kPack);
  EXPECT_FALSE(Tolvane::IAPManager::Instance()->canvas->IsActive()) << "the overlay is left up";
  EXPECT_EQ(drive::ReadState(*rig).At("popups").AsNumber(), 0);
  Run("restart\nwait 2");
  EXPECT_EQ(Diamonds(), kPack);
  EXPECT_EQ(rig->StoreFigures().pending, 0);
}

// Killing, at any moment of buying

struct Witness {
  std::atomic<int> baseline;  // diamonds that came from elsewhere, or -1 before they are known
  std::atomic<bool> isBuying;
  std::atomic<int> failure;  // what the last start found wrong
};

// Starts, checks the diamonds against the orders the store was paid for, then buys until it is killed.
[[noreturn]] void BuyUntilKilled(const fs::path& dataFolder, Witness& witness, unsigned seed) {
  try {
    drive::Rig rig({.dataFolder = dataFolder, .contentFolder = engine::Content::ShippedFolder(), .developer = true},
                   engine::SimulatedClock::kDefaultStart, {});
    const auto run = [&](const std::string& steps) {
      std::istringstream lines(steps);
      drive::Script(rig).Run(lines, "steps");
    };
    // A missing button is no failure here: whether a question or message is up depends on where
    // the last kill fell and on the random mode.
    const auto tapIfShown = [&](const std::string& name) {
      try {
        run("tap " + name);
      } catch (const drive::Failure&) {
      }
    };
    // Orders deferred before are asked about again: approve them.
    run("wait 1");
    for (int order = 0; order < 8; ++order) tapIfShown("StoreBuy");
    run("wait 1");
    const int owed = kPack * rig.StoreFigures().paid;
    const int diamonds = PersistenceData::Instance().GetDiamond();
    // Set by the first game that gets this far and kept for the later ones. With 3 orders paid and
    // 60 diamonds, the difference is 0, and it must be the same at every later start, however many
    // orders were paid in between.
    if (witness.baseline < 0) witness.baseline = diamonds - owed;
    if (diamonds - owed != witness.baseline || rig.Errors() > 0) {
      // Packs both findings into one number: two errors and one lost pack give -20 + 2000 = 1980.
      witness.failure = diamonds - owed - witness.baseline + 1000 * rig.Errors();
      _exit(2);
    }
    std::mt19937 random(seed);
    const char* modes[] = {"succeed", "fail", "defer", "ask"};
    const char* taps[] = {"StoreBuy", "StoreCancel", "StoreAskLater"};
    for (;;) {
      // Raised only after the checks above, so the parent does not kill a game that is still
      // starting and checking.
      witness.isBuying = true;
      const std::string mode = modes[random() % 4];
      rig.SetServiceMode("store", mode);
      Buy("gem_20");
      if (mode == "ask") {
        run("wait 0.3");
        tapIfShown(taps[random() % 3]);
      }
      run("wait 0.5");
      tapIfShown("OK");
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
  }
  // Reached only through an exception, as the buying loop has no end. Like the 2 above, a normal
  // exit code tells the parent that the game was not killed. _exit skips the exit handlers and
  // static destructors inherited through the fork.
  _exit(1);
}

// QUIB_SHOP_KILLS sets how many.
TEST(ShopKillTest, EveryPaidOrderIsGrantedExactlyOnceWhenTheGameIsKilledMidPurchase) {
  const int kills = std::getenv("QUIB_SHOP_KILLS") ? std::atoi(std::getenv("QUIB_SHOP_KILLS")) : 24;
  const platform::local::TemporaryFolder dataFolder;
  // MAP_SHARED keeps the memory common after fork; with a private mapping each game would write to
  // its own copy and the parent would never see isBuying change.
  void* const shared = mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Witness& witness = *new (shared) Witness{};
  // Zero would pass for a known baseline, so -1 marks it as not yet measured.
  witness.baseline = -1;
  std::mt19937 random(7);

  for (int kill = 0; kill < kills; ++kill) {
    witness.isBuying = false;
    const pid_t player = fork();
    // The seed is drawn in the child's copy of the generator and does not advance the parent's.
    // The parent's own draw for the delay below does, so the next game gets a different seed.
    if (player == 0) BuyUntilKilled(dataFolder.Path(), witness, static_cast<unsigned>(random()));
    siginfo_t ended{};
    // Waits until the game is buying or has ended by itself. WNOHANG keeps the call from blocking
    // and leaves si_pid at zero while the game runs; WNOWAIT leaves an ended child to be collected
    // by waitpid below, which needs its status.
    while (!witness.isBuying && waitid(P_PID, player, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && !ended.si_pid) {
      usleep(50);
    }
    // Up to 0.4 seconds of real time, so that the kill can fall at any point of a purchase, its
    // save or the wait after it.
    usleep(random() % 400'000);
    ::kill(player, SIGKILL);
    int status = 0;
    waitpid(player, &status, 0);
    // A game that found a mismatch or threw has already exited, so the kill does not change its
    // status, and the test stops here with the failure it recorded.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "run " << kill << " ended with " << status << ", off by " << witness.failure;
  }

  // Started in the parent only after the last fork, so no game was ever forked from a process with
  // a rig already running.
  drive::Rig rig(
      {.dataFolder = dataFolder.Path(), .contentFolder = engine::Content::ShippedFolder(), .developer = true},
      engine::SimulatedClock::kDefaultStart, {});
  rig.Wait(2);
  // The last kill has no later game to check it, so the sum is made once more here. Orders still
  // pending are allowed: they are not in the paid count, and so owe no diamonds.
  EXPECT_EQ(PersistenceData::Instance().GetDiamond() - kPack * rig.StoreFigures().paid, witness.baseline);
  EXPECT_EQ(rig.Errors(), 0);
  std::printf("%d kills; %d orders paid, %d still with the store\n", kills, rig.StoreFigures().paid,
              rig.StoreFigures().pending);
  munmap(shared, sizeof(Witness));
}

}  // namespace
