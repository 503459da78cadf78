/*
 * Checks the arithmetic and bookkeeping of money, wallet items, stars, offline income, managers
 * and store locks. The two rule functions are called directly with edge values; everything else
 * goes through the save data with store 0 entered, and the fixture's clock stands in for real
 * time. Many operations have a stored value and a separately announced one, so tests read the
 * balance and also record the change events. Configured amounts come from the fixture's tables, so
 * a change there shifts the expected sums here.
 */
#include "game/data/config/AreaManagerStaffDataBase.h"
#include "game/data/config/EconomyTables.h"
#include "game/data/config/UnlockConfigDatabase.h"
#include "game/data/persistence/MoneyRules.h"
#include "game/debug/Console.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "support/SaveTest.h"

namespace Tolvane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class EconomyTest : public SaveTest {
 protected:
  EconomyTest() { EnterStore(0); }

  static StoreDataGlobal& Store() { return Data().CurrentStoreDataGlobal(); }

  // Reset marks the moment of leaving and Refresh measures from it, so the clock has to move
  // between the two. Negative seconds imitate a clock that was set back.
  void BeAway(int64_t seconds) {
    Store().ResetStoreOfflineInfo();
    clock.SetUnixSeconds(clock.UnixSeconds() + seconds);
    Store().RefreshStoreOfflineInfo();
  }

  engine::Tracked listener;
};

TEST(MoneyRulesTest, RebirthPricesRoundHalfToEven) {
  // Exact halves go to the even neighbour: 7.5 becomes 8, but 2.5 becomes 2 and 22.5 becomes 22.
  // INT_MAX at rate 1 still fits, while at 1.5 it throws instead of wrapping.
  const std::tuple<int, double, int> cases[] = {
      {5, 1.5, 8}, {3, 2.5, 8}, {5, 0.5, 2}, {15, 1.5, 22}, {INT_MAX, 1, INT_MAX}};
  for (const auto [value, rate, scaled] : cases) EXPECT_EQ(ScaleByRebirthRate(value, rate), scaled);
  EXPECT_THROW(ScaleByRebirthRate(INT_MAX, 1.5), engine::OverflowError);
}

TEST(MoneyRulesTest, OfflineIncomeIsCappedBeforeTheGuardsBonusAndNeverWraps) {
  struct Case {
    int perMinute, minutes, cap;
    float bonus;
    int income;
  };
  // The third case earns 10 * 50 = 500, is capped at 400 and then gains a tenth, giving 440, so
  // the bonus may exceed the cap. Time below zero pays nothing. 5000 * 500'000 is more than an int
  // holds and must still end at the cap of 9000.
  const Case cases[] = {{10, 30, 400, 0, 300},          {10, 120, 400, 0, 400},
                        {10, 50, 400, 0.1f, 440},       {10, -10, 400, 0.1f, 0},
                        {5000, 500'000, 9000, 0, 9000}, {INT_MAX, INT_MAX, INT_MAX, 0.1f, INT_MAX}};
  for (const Case& c : cases) EXPECT_EQ(OfflineIncome(c.perMinute, c.minutes, c.cap, c.bonus), c.income);
}

TEST_F(EconomyTest, MoneyStopsAtZeroAndAtTheTopOfItsRange) {
  Data().SetMoney(INT_MAX - 5);
  Data().AddMoney(100, "Test");
  EXPECT_EQ(Data().GetMoney(), INT_MAX);
  Data().AddMoneyByStoreIdx(100, 0, "Test");
  EXPECT_EQ(Data().GetMoney(), INT_MAX);
  // Both the single slot and the sum over slots stop at the top: "a" is full already, and adding
  // "b" leaves the total at INT_MAX. Reaching the top is not logged as an error.
  Data().AddPickableMoney("a", INT_MAX, 1);
  Data().AddPickableMoney("a", 1, 1);
  Data().AddPickableMoney("b", 1, 1);
  EXPECT_EQ(Store().GetStorageMoney(), INT_MAX);
  EXPECT_THAT(errors, IsEmpty());

  // A negative balance is set to 0 and logged. Paying into store 1, which this test has not
  // entered, throws.
  Data().SetMoney(-5);
  EXPECT_EQ(Data().GetMoney(), 0);
  EXPECT_THAT(errors, ElementsAre("Money cannot be less than 0"));
  EXPECT_THROW(Data().AddMoneyByStoreIdx(1, 1, "Test"), engine::KeyNotFound);
}

TEST_F(EconomyTest, TheCounterClimbsInStepsAndOnlyGainsCountAsIncome) {
  std::vector<std::pair<int, int>> shown;
  Data().OnMoneyChange.Add(listener, [&](int, int before, int after) { shown.emplace_back(before, after); });
  // Setting the same amount twice announces it once. The 20 added without callback reach the
  // balance at once but appear in the two steps of UpdateMoney, 110 and 120. Income is 100 + 20,
  // and the 50 spent are not taken off it.
  Data().SetMoneyWithUpdate(100);
  Data().SetMoneyWithUpdate(100);
  Data().AddMoney(20, "Test", /*callback=*/false);
  Data().UpdateMoney(10);
  Data().UpdateMoney(10);
  Data().AddMoney(-50, "Test");
  EXPECT_THAT(shown, ElementsAre(Pair(0, 100), Pair(100, 110), Pair(110, 120), Pair(120, 70)));
  EXPECT_EQ(Store().TotalIncoming, 120);

  // A payment while money is still flying to the counter shows the whole sum; the landing adds nothing more.
  shown.clear();
  // The balance is 70 + 30 - 40 = 60. Payment and landing together give two announcements, and the
  // last one must still end at 60.
  Data().AddMoney(30, "Test", /*callback=*/false);
  Data().AddMoney(-40, "Test");
  Data().UpdateMoney(30);
  ASSERT_THAT(shown, SizeIs(2));
  EXPECT_EQ(shown.back().second, 60);
}

TEST_F(EconomyTest, TheWalletAnnouncesSpendingAtOnceAndNeverGoesBelowZero) {
  // Holding none fails the check even for an amount of 0.
  EXPECT_FALSE(Data().CheckGlobalPlayerItem("Diamond", 0));
  std::vector<int> shown;
  Data().OnDiamondChange.Add(listener, [&](int diamonds) { shown.push_back(diamonds); });
  // The gain is not announced, but it is already in the saved file when the next line reads it
  // back. Spending is announced at once, and asking for 50 with 30 left empties the wallet and
  // logs an error.
  Data().AddGlobalPlayerItem("Diamond", 40, "Test");
  EXPECT_EQ(PersistenceData::CreateGlobalDataFromLocal().IDtoGlobalPlayerItem["Diamond"], 40);
  Data().AddGlobalPlayerItem("Diamond", -10, "Test");
  Data().AddGlobalPlayerItem("Diamond", -50, "Test");
  EXPECT_THAT(shown, ElementsAre(30, 0));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("玩家拥有30个道具ID为Diamond")));
}

TEST_F(EconomyTest, TheLongestTimedVoucherIsUsedFirst) {
  EXPECT_FALSE(Data().GetAvailableTempUnlockManagerVoucher());
  Console::Instance().Execute("AddManagerVoucher");
  // Adding -1 uses up the 30-minute voucher. Two remain, and the 10-minute one is now the longest.
  Data().AddManagerVoucher(PersistenceData::TempUnlockManagerVoucher_30min, -1, "Test");
  EXPECT_EQ(Data().GetTotalTempUnlockManagerVoucherCount(), 2);
  EXPECT_THAT(*Data().GetAvailableTempUnlockManagerVoucher(), FieldsAre("TempUnlockManagerVoucher_10min", 10));
}

TEST_F(EconomyTest, OnlyTheFirstStoresFirstLevelPaysDouble) {
  // The type of the second argument picks the overload: a bool adds to the current store, an int
  // names the store. Passing 1 for true would pay store 1.
  Data().AddStar(9, true);
  EXPECT_EQ(Data().GetMoney(), 0);
  Data().AddStar(1, true);
  EXPECT_EQ(Data().GetMoney(), 200);
  EXPECT_EQ(Data().GetSkillCoin(), 4);
  EXPECT_TRUE(TutorialCommonTrigger::IsPublished("Store_0_Level_2"));

  // The same step to level 2 pays 100 and 2 skill coins here, half of what store 0 received.
  Data().AddStar(10, /*storeIndex=*/1);
  EXPECT_EQ(Data().GetStoreDataGlobalByIdx(1).Money, 100);
  EXPECT_EQ(Data().GetSkillCoin(), 6);
  Data().AddStar(10, /*storeIndex=*/2);
  EXPECT_EQ(Data().GetLevelSum(), 4) << "a festival's level does not count";
}

TEST_F(EconomyTest, StarsWaitAtTheRebirthThresholdAndALeapPaysOnce) {
  EnterStore(1);
  std::vector<std::pair<int, int>> stars, levels;
  Data().OnStarChange.Add(listener, [&](int before, int after) { stars.emplace_back(before, after); });
  Data().OnStoreLevelChange.Add(listener, [&](int before, int after) { levels.emplace_back(before, after); });
  // Of 45 stars 30 are kept, as the cycle ends there. Two levels are gained in one event, from 1
  // to 3, and the next 5 stars are announced as 30 to 30 although nothing changes. A rebirth lifts
  // the limit, and stars then go on to 35.
  Data().AddStar(45, true);
  Data().AddStar(5, true);
  EXPECT_THAT(stars, ElementsAre(Pair(0, 30), Pair(30, 30)));
  EXPECT_THAT(levels, ElementsAre(Pair(1, 3)));
  EXPECT_EQ(Data().GetMoney(), 150);
  EXPECT_TRUE(TutorialCommonTrigger::IsPublished("StarBigger30"));

  Data().IncreaseRebirthCount(1);
  Data().AddStar(5, true);
  EXPECT_EQ(Data().CurrentStoreStar(), 35);
  EXPECT_EQ(ConfigManager::UnlockConfigDB().UnlockConfigs[0].GetPriceWithRebirthRate(), 38);
  EXPECT_EQ(ConfigManager::ProductConfigDB().ProductConfigs[0].GetPrice(1), 22);
  Store().RebirthLevel = 4;
  EXPECT_EQ(Data().GetRebirthRate(1), 1);
}

TEST_F(EconomyTest, TimeAwayIsPaidByTheWholeMinute) {
  EXPECT_EQ(Store().CalculateLastOfflineMinutes(), 0) << "never left";
  // The 59 seconds are dropped, leaving 30 minutes at 10 each. Collecting with a factor of 2 pays
  // 600 and clears the offline sum, so it can't be paid twice.
  BeAway(30 * 60 + 59);
  EXPECT_EQ(Store().GetOfflineMoney(), 300);
  Store().CollectOfflineMoney(2, "Test");
  EXPECT_EQ(Data().GetMoney(), 600);
  EXPECT_EQ(Store().GetOfflineMoney(), 0);

  Store().SceneShopSaveData.hasPurchasePatrol = true;
  // Two hours at 10 a minute would be 1200; the result is the capped 400 plus the patrol's tenth.
  // A clock set back gives negative minutes, which are kept as they are.
  BeAway(2 * 3600);
  EXPECT_EQ(Store().GetOfflineMoney(), 440);
  BeAway(-600);
  EXPECT_EQ(Store().TotalOffineMinutes, -10);

  // The difference to this stamp doesn't fit its type and must stop at the top instead of turning
  // negative.
  Store().QuitTimeStamp = INT64_MIN;
  EXPECT_EQ(Store().CalculateLastOfflineMinutes(), INT_MAX);
}

TEST_F(EconomyTest, SummerTimeNeitherAddsNorTakesMinutes) {
  clock.SetZone("Europe/Berlin");
  // Both times lie ten minutes before Berlin changes its clocks, so the twenty minutes away cross
  // the change. Local time would give 80 or -40 minutes.
  for (const char* shortlyBefore : {"2026-03-29T00:50:00Z", "2026-10-25T00:50:00Z"}) {
    clock.SetUnixSeconds(engine::DateTime::Parse(shortlyBefore).ToUnixSeconds());
    BeAway(20 * 60);
    EXPECT_EQ(Store().TotalOffineMinutes, 20);
  }
}

TEST_F(EconomyTest, AnotherStoresFloorAndOfflineMoneyAreCollectedTogether) {
  Data().AddPickableMoney("Counter_1", 45, 3);
  Data().Save(PersistenceData::OnSaveState::OnSwitchScene);
  EnterStore(1);
  clock.Advance(600);
  StoreDataGlobal& garden = Data().GetStoreDataGlobalByIdx(0);
  // Works on a store that isn't the current one. Ten minutes at 10 make 100, which join the 45
  // from the floor. The slot stays in the map with a count of 0.
  garden.CollectStorageAndOfflineMoney();
  EXPECT_EQ(garden.Money, 145);
  EXPECT_EQ(garden.GetStorageAndOfflineMoney(), 0);
  EXPECT_THAT(garden.IDtoPickableMoneyModelNum, ElementsAre(Pair("Counter_1", 0)));
}

TEST_F(EconomyTest, AManagerWorksOnceHiredAndRaisesOfflineIncomeWhereHisAreaIsOpen) {
  AreaManagerStaffDataBase& managers = ConfigManager::AreaManagerStaffDataBase();
  managers.Add({.AreaID = "Lounge",
                .ExtraCashMultiply = {0.1f, 0.2f},
                .ExtraOfflineCashMultiply = {0.5f, 0.7f},
                .UpgradeCosts = {30, 60}});
  const AreaManagerStaffConfig& manager = *managers.GetAreaManagerStaffConfig("Lounge");
  const auto offer = [&] {
    return std::tuple(manager.GetCurExtraCashMultiply(), manager.GetPreviewExtraCashMultiply(),
                      manager.GetUpgradeCost());
  };
  Store().OfflineRewardSpeed = 7;
  EXPECT_THAT(offer(), FieldsAre(0, 0.1f, 30));

  // A timed hire brings the first level's bonus without buying it, so the price of that level
  // stays at 30.
  Data().AddAreaManagerBufferSeconds(0, "Lounge", 60);
  EXPECT_THAT(offer(), FieldsAre(0.1f, 0.1f, 30));
  EXPECT_EQ(Store().GetTotalOfflineRewardSpeed(), 7) << "no one knows whether the area is open";
  AreaManagerStaffDataBase::SetAreaTest([](const std::string&) { return true; });
  // 7 * 1.5 = 10.5 gives 10, and 7 * 1.7 = 11.9 further down gives 12, so the speed is rounded to
  // the nearest whole number and not cut off.
  EXPECT_EQ(Store().GetTotalOfflineRewardSpeed(), 10);
  EXPECT_TRUE(managers.isShowAllAreaManagerButton(0));

  // Level 2 is the last one: the preview equals the current bonus, the cost is 0, and the timed
  // hire still running adds nothing on top.
  Store().SceneShopSaveData.AreaManagerData["Lounge"] = 2;
  EXPECT_THAT(offer(), FieldsAre(0.2f, 0.2f, 0));
  EXPECT_EQ(Store().GetTotalOfflineRewardSpeed(), 12);
  EXPECT_FALSE(managers.isShowAllAreaManagerButton(0));
}

TEST_F(EconomyTest, TheLockListGrowsLockedAndAnnouncesEachChangeOnce) {
  int announced = 0;
  Data().OnUnlockNewStore.Add(listener, [&] { ++announced; });
  EXPECT_EQ(Data().GetMaxSceneUnLocked(), 0);
  Data().SetSceneLocked(1, false);
  // Repeating a state is not announced, so three calls make two announcements. Entries that were
  // not set count as locked, index 0 included, and the list is five long once index 4 has been
  // asked for.
  Data().SetSceneLocked(1, false);
  Data().SetSceneLocked(3, false);
  EXPECT_TRUE(Data().IsSceneLocked(4));
  EXPECT_THAT(Data().GlobalData.SceneLockState, ElementsAre(true, false, true, false, true));
  EXPECT_EQ(Data().GetMaxSceneUnLocked(), 3);
  EXPECT_EQ(announced, 2);
}

TEST_F(EconomyTest, AStoreWithoutConfigurationFailsAndKeepsAnEmptyRecord) {
  // The failed first request leaves a record behind, so the second one returns it with a speed of
  // 0 instead of throwing.
  EXPECT_THROW(Data().GetStoreDataGlobalByIdx(7), engine::IndexError);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(Data().GetStoreDataGlobalByIdx(7).OfflineRewardSpeed, 0);
}

}  // namespace

}  // namespace Tolvane
