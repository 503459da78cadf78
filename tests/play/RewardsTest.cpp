#include <cstdio>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/EventBus.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/persistence/RealTimer.h"
#include "game/events/RewardData.h"
#include "game/interface/hud/BufferUIPayloadShow.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/popups/PopPanelManager.h"
#include "play/PlayTest.h"

namespace Tolvane {
namespace {

using Daily::RewardData;
using Daily::RewardType;
using engine::EventBus;

class RewardsTest : public PlayTest {
 protected:
  RewardsTest() { Run("wait 6"); }

  static double CarryLeft() {
    return Data().GlobalData.CarryBufferFinishRealPlayTime - Misc::RealTimer::TotalPlayTime();
  }
};

TEST_F(RewardsTest, CountsFollowTheStoresAdvertPayForTheLoginAndTheTableForThePass) {
  Data().SceneData.CurrentAdCashReward = 25;
  struct Case {
    RewardData reward;
    int count;
    const char* loginText;
    const char* passText;
  };
  const Case cases[] = {
      {{RewardType::Currency, "", 50, 1.5f}, 38, "38", "50"},  // 37.5 goes to the even 38
      {{RewardType::Currency, "", 50, 0.1f}, 2, "2", "50"},    // and 2.5 to 2
      {{RewardType::Buff, "MoveBuff", 90}, 90, "1.5m", "1.5m"},
      {{RewardType::Buff, "CarryBuff", 180}, 180, "3m", "3m"},
      {{RewardType::Item, "TempUnlockManagerVoucher_10min", 2}, 10, "10m", "10m"},
      {{RewardType::Item, "Diamond", 1500}, 1500, "1.5K", "1.5K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loginText);
    EXPECT_EQ(c.reward.GetRewardCount(), c.count);
    EXPECT_EQ(c.reward.GetRewardCountString(), c.loginText);
    EXPECT_EQ(c.reward.GetHotelRewardCountString(), c.passText);
  }
  EXPECT_EQ(RewardData(RewardType::Item, "SkillCoin").GetRewardTypeString(), "SkillCoin");
  EXPECT_EQ(RewardData(RewardType::Buff, "MoveBuff").GetRewardTypeString(), "Buff");
}

TEST_F(RewardsTest, ADoubledLoginRewardPaysTwiceAndFliesItsIcons) {
  std::vector<TinyAttractionPayload> flights;
  engine::Tracked watcher;
  EventBus::Subscribe<TinyAttractionPayload>(watcher, [&](const TinyAttractionPayload& p) { flights.push_back(p); });
  Data().SceneData.CurrentAdCashReward = 25;
  const int diamonds = Data().GetDiamond(), money = Data().CurrentStoreDataGlobal().Money;

  RewardData(RewardType::Item, "Diamond", 5).GetReward(true, {});
  RewardData(RewardType::Currency, "", 1, 1.5f).GetReward(true, {});
  EXPECT_EQ(Data().GetDiamond(), diamonds + 10);
  EXPECT_EQ(Data().CurrentStoreDataGlobal().Money, money + 76);
  ASSERT_EQ(flights.size(), 2u);
  EXPECT_EQ(flights[0].ImageCount, 20);
  EXPECT_EQ(flights[1].ImageCount, 40);

  RewardData(RewardType::Currency, "", 300, 1.5f).GetHotelPassReward(false, engine::Vec3{}, true);
  EXPECT_EQ(Data().CurrentStoreDataGlobal().Money, money + 376);
  EXPECT_EQ(flights.back().ImageCount, 25);
}

TEST_F(RewardsTest, ABoostStartsWhenItsIconLandsAndIsNeverPaidTwiceOrLost) {
  std::vector<std::function<void()>> landings;
  int badges = 0;
  engine::Tracked watcher;
  const RewardData carry(RewardType::Buff, "CarryBuff", 180);

  carry.GetHotelPassReward(false);
  EXPECT_NEAR(CarryLeft(), 180, 1);
  carry.GetReward(true, {});
  Run("wait 3");
  EXPECT_NEAR(CarryLeft(), 180 + 360 - 3, 1);

  // Caught before the HUD can fly them: one lands twice, one never lands.
  Named("FlyingRewards").SetActive(false);
  EventBus::Subscribe<TinyAttractionPayload>(
      watcher, [&](const TinyAttractionPayload& p) { landings.push_back(p.OnDelayCallback); });
  EventBus::Subscribe<BufferUIPayloadShow>(watcher, [&](const BufferUIPayloadShow&) { ++badges; });
  carry.GetHotelPassReward(false, engine::Vec3{});
  carry.GetHotelPassReward(false, engine::Vec3{});
  const double before = CarryLeft();
  landings.at(0)();
  landings.at(0)();
  EXPECT_NEAR(CarryLeft(), before + 180, 0.1);
  EXPECT_EQ(badges, 1);
  landings.clear();
  FlyToCounter(TinyAttractionType::Money, {}, 1);  // the bus keeps only the last record
  EXPECT_NEAR(CarryLeft(), before + 360, 0.1);
}

// The fifth claim of the month opens the card of its gift box, which pays when it closes: once, however often it is
// closed, and before the game goes away when it is quit with the card still open.
TEST_F(RewardsTest, AGiftBoxPaysOnceWhenItsCardClosesOrTheGameQuits) {
  const auto claimDays = [this](int days) {
    for (int day = 0; day < days; ++day) Run("console DailyLogin\nwait 1\ntap Claim\nwait 2.5");
  };
  claimDays(4);
  const int diamonds = Data().GetDiamond();
  claimDays(1);
  Run("expect-text Monthly Gift!\nexpect diamonds == " + std::to_string(diamonds));
  PopPanelManager::Instance()->CloseAll();
  PopPanelManager::Instance()->CloseAll();
  Run("wait 1");
  const int paid = Data().GetDiamond() - diamonds;
  EXPECT_GT(paid, 0);

  // The tenth claim pays a day of money; its box holds 5 skill coins.
  claimDays(4);
  const int skillCoins = Data().GetSkillCoin();
  claimDays(1);
  Run("expect-text Monthly Gift!\nrestart\nwait 3");
  EXPECT_EQ(Data().GetSkillCoin(), skillCoins + 5);
  EXPECT_EQ(Reading("login_days"), 10);
  EXPECT_EQ(Reading("errors"), 0);
}

// What a claim leaves in the account: its marks and every reward, money included.
auto ClaimedIn(const globalData& account) {
  std::map<std::string, int> wallet;
  for (const auto& [id, count] : account.IDtoGlobalPlayerItem) {
    if (count != 0) wallet[id] = count;
  }
  const DailyLoginData& login = account.DailyLoginPersistData;
  const StoreDataGlobal& store = account.GlobalStoreDatas.at(0);
  return std::tuple(wallet, store.Money, store.Star, login.TotalMonthLoginDay, login.TotalWeekLoginDay,
                    login.OwedGiftBoxDay);
}

// Collecting a task brings up the time to the next tasks, and the rows below stay where the finger is.
TEST_F(RewardsTest, TheTasksStayPutWhenTheFirstIsCollected) {
  Run("console CompleteAllDailyTasks\ntap DailyTaskButton\nwait 1");
  const auto before = ui::FindTapTarget("Task3/Go").screenPoint;
  ASSERT_TRUE(before);
  Run("tap Task2/Go\nwait 1\nexpect-text New tasks in");
  EXPECT_EQ(ui::FindTapTarget("Task3/Go").screenPoint, before);
}

// All the while the daily gift shows, it says how long until tomorrow's, the time to the next local midnight: with
// today's gift waiting and once it is claimed, and the days stay where they were.
TEST_F(RewardsTest, TheTimeToTomorrowsGiftShowsAllTheWhileTheGiftShows) {
  const auto shownSeconds = [] {
    const std::string shown = Named("DailyLogin").Find("#Refresh/Time")->Require<ui::Text>().GetText();
    int hours = 0, minutes = 0, seconds = 0;
    if (std::sscanf(shown.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) != 3) return -1;
    return hours * 3600 + minutes * 60 + seconds;
  };
  const auto toMidnight = [] {
    const engine::Clock& clock = engine::Clock::Instance();
    const std::int64_t now = clock.UnixSeconds();
    const std::int64_t local = now + clock.UtcOffsetSeconds(now);
    return static_cast<int>(86400 - (local % 86400 + 86400) % 86400);
  };
  for (int day = 1; day <= 2; ++day) {
    SCOPED_TRACE(day);
    Run("console DailyLogin\nwait 1\nexpect-text Tomorrow's gift in");
    EXPECT_NEAR(shownSeconds(), toMidnight(), 2);
    const engine::Vec2 cell = ui::ScreenPoint(Named("Day3"));
    Run("wait 2");
    EXPECT_NEAR(shownSeconds(), toMidnight(), 2);
    Run("tap Claim\nwait 0.3\nexpect-text Tomorrow's gift in");
    EXPECT_NEAR(shownSeconds(), toMidnight(), 2);
    // The first claim also puts away the note on the first gift.
    if (day > 1) EXPECT_EQ(ui::ScreenPoint(Named("Day3")), cell);
    Run("wait 3");
  }
}

// A claim of several rewards is on disk whole the moment it is made, even right after another save, when the guard
// drops the saves that its rewards make by themselves: a game killed then has lost none of it.

TEST_F(RewardsTest, AClaimIsOnDiskWholeTheMomentItIsMade) {
  struct Case {
    const char* claim;
    int daysClaimed;  // this month, and this week when under 7
    const char* steps;
  };
  const Case cases[] = {
      {"the seventh day's diamonds and voucher", 6, "console DailyLogin\nwait 1\n{}tap Claim"},
      {"the tenth day's box of skill coins and money", 9,
       "console DailyLogin\nwait 1\ntap Claim\nwait 2.5\n{}tap Collect"},
      {"a store level's money and skill coins", 0, "{}console AddStar10"},
  };
  for (const Case& c : cases) {
    for (const char* before : {"wait 0.6\n", "console Save\n"}) {
      SCOPED_TRACE(std::string(c.claim) + " after " + before);
      DailyLoginData& login = Data().GlobalData.DailyLoginPersistData;
      login.IsTutorial = false;
      login.TotalMonthLoginDay = c.daysClaimed;
      login.TotalWeekLoginDay = c.daysClaimed % 7;
      const auto unclaimed = ClaimedIn(Data().GlobalData);
      Run(fmt::format(fmt::runtime(c.steps), before));
      EXPECT_NE(ClaimedIn(Data().GlobalData), unclaimed) << "nothing was claimed";
      EXPECT_EQ(ClaimedIn(PersistenceData::CreateGlobalDataFromLocal()), ClaimedIn(Data().GlobalData));
      Run("wait 3");
      AnswerTheWindows();
    }
  }
  EXPECT_EQ(Reading("errors"), 0);
}

}  // namespace
}  // namespace Tolvane
