#include "PassJumpButton.h"
#include "PlayTest.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/HotelPassConfBase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/festival/ActivityFsmManager.h"
#include "game/events/festival/ActivityHotelPassCanvas.h"
#include "game/events/festival/ActivityRankUtils.h"
#include "game/events/pass/HotelPassItem.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/services/Platform.h"
#include "game/services/cloud_save/OnSwitchSceneLoad.h"
#include "game/util/NumberToString.h"
#include "game/util/TranslateUtil.h"
#include "platform/SaveFileStore.h"

namespace Tolvane {
namespace {

using States = ActivityStates;
using Track = StoreDataGlobal::PassTrack;
constexpr int kMarket = 3;

// The bakery with its gummy shelf, which opens the festival to the player.
class FestivalTest : public PlayTest {
 protected:
  void SetUp() override {
    Run("wait 2\nconsole GoToShop 1\nwait 6\nconsole UnlockUntil 1 40 Shelf_Gummy_1\nwait 5");
    CollectWelcome();
  }

  static ActivityModeData& Festival() { return Data().GlobalData.ActivityModeData; }
  static States State() { return ActivityFsmManager::Instance()->GetCurrentState(); }
  static bool HasMarketFile() { return Platform().saveFiles.Exists(PersistenceData::GetSceneSaveName(kMarket)); }
  static bool HasMarketRecord() { return Data().GlobalData.GlobalStoreDatas.contains(kMarket); }
  static int64_t MarketIncome() { return Data().GetStoreDataGlobalByIdx(kMarket).TotalIncoming; }

  void Enter() { Run("tap FestivalEntrance\nwait 0.5\ntap Enter\nwait 6\nexpect store == 3"); }
  // Back in the bakery after the end alert, which leaves by itself.
  void EndInside() { Run("console ActivityIsRunning end\nwait 14\nexpect store == 1"), CollectWelcome(); }
  void GoHome() { Run("tap FestivalBackButton\nwait 6\nexpect store == 1"), CollectWelcome(); }
  // The clock moves by days here, so the bakery welcomes the player back with its takings and the day's gift.
  void CollectWelcome() { AnswerTheWindows(); }
  static ActivityHotelPassCanvas& ThePass() {
    return PopPanelManager::Instance()->GetPopPanel<ActivityHotelPassCanvas>();
  }
  static StoreDataGlobal& Market() { return Data().GetStoreDataGlobalByIdx(kMarket); }
  // A row of the festival's own pass, not of the store pass behind it.
  static Pass::HotelPassItem& Row(int level) {
    for (Pass::HotelPassItem* row : engine::World::Instance().FindAll<Pass::HotelPassItem>()) {
      if (row->GetObject().IsActive() && row->Level() == level &&
          row->GetObject().GetInParents<ActivityHotelPassCanvas>()) {
        return *row;
      }
    }
    throw std::runtime_error("festival row " + std::to_string(level) + " is not in sight");
  }
  static int64_t Wealth() { return int64_t{Data().GetMoney()} + Data().GetDiamond() + Data().GetSkillCoin(); }
  void ClaimEverything() { Run("tap FestivalEntrance\nwait 0.5\ntap CollectAll\nwait 0.5\ntap Claim\nwait 2.5"); }
};

TEST_F(FestivalTest, AWholeFestivalFromTheDoorToTheClaimPaysOnceAndLeavesNothingBehind) {
  EXPECT_EQ(State(), States::Soon);
  EXPECT_TRUE(Shows("Soon"));
  Run("restart\nwait 3");
  CollectWelcome();
  EXPECT_EQ(State(), States::Soon);
  Run("console ActivityIsRunning start\nwait 2");
  EXPECT_EQ(State(), States::Start);
  // The moved clock is the account's, and reaches the disk with a save like the rest.
  Run("console Save\ncrash\nwait 3");
  CollectWelcome();
  EXPECT_EQ(State(), States::Start);
  EXPECT_TRUE(Shows("Start"));

  Enter();
  EXPECT_EQ(State(), States::CountDown);
  EXPECT_EQ(Festival().LastVisitStoreIndex, kMarket);
  const engine::DateTime end = Festival().LastEndTime;
  EXPECT_GT(end, engine::DateTime());
  Run("console AddMoney 900\nwait 1");
  GoHome();
  Run("restart\nwait 3");
  CollectWelcome();
  EXPECT_EQ(State(), States::CountDown);
  Enter();
  EXPECT_EQ(Data().GetMoney(), 900) << "the market keeps what it had";
  EXPECT_EQ(Festival().LastEndTime, end);

  EndInside();
  EXPECT_EQ(State(), States::Claim);
  Run("console ActivityIsRunning start\nwait 2");
  EXPECT_EQ(State(), States::Claim) << "a new window waits for the claim";
  Run("crash\nwait 3");
  CollectWelcome();
  EXPECT_EQ(State(), States::Claim);
  EXPECT_TRUE(Shows("Claim"));

  const int coins = Data().GetSkillCoin();
  ClaimEverything();
  EXPECT_GT(Data().GetSkillCoin(), coins);
  EXPECT_NE(State(), States::Claim);
  EXPECT_FALSE(HasMarketFile());
  EXPECT_FALSE(HasMarketRecord());
  EXPECT_EQ(Festival().LastVisitStoreIndex, -1);
  EXPECT_EQ(Festival().PlayTimeInSec, 0);
  EXPECT_TRUE(Festival().IsTutorialPassed);

  const int paid = Data().GetSkillCoin();
  Run("crash\nwait 3");
  CollectWelcome();
  EXPECT_EQ(Data().GetSkillCoin(), paid) << "the claim was saved whole";
  EXPECT_NE(State(), States::Claim);
  Run("console ActivityIsRunning start\nwait 2");
  Enter();
  EXPECT_EQ(Data().GetMoney(), 0) << "the next festival starts empty";
  EXPECT_EQ(Reading("errors"), 0);
}

TEST_F(FestivalTest, TheMarketsPassPaysEachCellOnceKeepsABoughtTrackAndLeavesTheRestToTheCollectAll) {
  Run("console ActivityIsRunning start\nwait 2");
  // Outside the market its rows are covered, and a press that gets through pays nothing.
  ThePass().ShowPass();
  Run("wait 0.5");
  EXPECT_TRUE(Shows("Expert")) << "the pass is the page, not the leaderboard";
  const int64_t outside = Wealth();
  ThePass().OnClickReward(Row(1), Track::Free);
  EXPECT_EQ(Wealth(), outside);
  Run("key escape\nwait 1");

  Enter();
  Run("console AddStar 30\nwait 3");
  CollectWelcome();
  ASSERT_GE(Market().StoreLevel(), 3);
  ThePass().ShowPass();
  Run("wait 0.5");
  // Twice, and again after a kill and after the back key: the row pays once.
  const int64_t before = Wealth();
  ThePass().OnClickReward(Row(1), Track::Free);
  ThePass().OnClickReward(Row(1), Track::Free);
  Run("wait 2\nconsole Save\ncrash\nwait 4");
  CollectWelcome();
  ThePass().ShowPass();
  Run("wait 0.5");
  EXPECT_TRUE(Market().StorePassFreeRewards[1]);
  const int64_t once = Wealth();
  EXPECT_GT(once, before);
  ThePass().OnClickReward(Row(1), Track::Free);
  Run("key escape\nwait 1");
  EXPECT_EQ(Wealth(), once);

  // A track not bought offers itself; bought, it outlasts a crash.
  ThePass().ShowPass();
  Run("wait 0.5");
  ThePass().OnClickReward(Row(2), Track::Expert);
  EXPECT_FALSE(Market().StorePassExpertRewards[2]);
  ThePass().OnBuyExpertPass();
  Run("wait 0.5\ntap StoreBuy\nwait 1");
  EXPECT_TRUE(Market().IsBuyStoreExpertPass);
  EXPECT_FALSE(Market().IsBuyStoreElitePass);
  Run("crash\nwait 4");
  CollectWelcome();
  EXPECT_TRUE(Market().IsBuyStoreExpertPass) << "a bought track is on disk at once";
  EXPECT_FALSE(ThePass().IsDiscount() && Market().IsBuyStoreElitePass);

  // What waits, the bought track's cells among it, goes out in the collect-all, once.
  const int level = Market().StoreLevel();
  const HotelPassConfBase& table = ConfigManager::ActivityHotelPassDataBase();
  int64_t owed = 0;
  for (int row = 0; row <= std::min(level, table.TotalConfigCount() - 1); ++row) {
    const auto worth = [](const Daily::RewardData& reward) -> int64_t {
      const bool counts = reward.Type == Daily::RewardType::Item && (reward.RewardId == PersistenceData::DIAMOND ||
                                                                     reward.RewardId == PersistenceData::SKILLCOIN);
      return counts ? reward.RewardCount : 0;
    };
    if (!Market().StorePassFreeRewards[row]) owed += worth(table.FreePassRewardConf[row]);
    owed += worth(table.ExpertPassRewardConf[row]);
  }
  EndInside();
  const int64_t gems = int64_t{Data().GetDiamond()} + Data().GetSkillCoin();
  ThePass().ShowPass();
  ThePass().CollectAllReward();
  ThePass().CollectAllReward();
  Run("wait 0.5");
  EXPECT_GE(int64_t{Data().GetDiamond()} + Data().GetSkillCoin(), gems + owed);
  EXPECT_FALSE(HasMarketRecord());
  EXPECT_EQ(Reading("errors"), 0);
}

// A kill in each of the festival's states, and at moments during and just after its claim. After every restart the
// festival is where it was saved, and its prizes are paid exactly once: the pass's cells, those of a track bought
// inside the market among them, and the leaderboard's. QUIB_FESTIVAL_KILLS gives the number of whole festivals played
// so, each killing a little later into each moment; one by default.
TEST_F(FestivalTest, KillsInEveryStateAndDuringTheClaimLoseNoPrizeAndPayNoneTwice) {
  const char* full = std::getenv("QUIB_FESTIVAL_KILLS");
  const int rounds = full ? std::max(1, std::atoi(full)) : 1;
  const auto gems = [] { return int64_t{Data().GetDiamond()} + Data().GetSkillCoin(); };
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string late = std::to_string(0.05 + std::fmod(round * 0.37, 1.5));
    const auto kill = [&](States expected) {
      Run("console Save\nwait " + late + "\ncrash\nwait 3");
      CollectWelcome();
      EXPECT_EQ(State(), expected);
    };

    ASSERT_EQ(State(), States::Soon);
    kill(States::Soon);
    Run("console ActivityIsRunning start\nwait 2");
    kill(States::Start);
    EXPECT_FALSE(HasMarketRecord());

    Enter();
    Run("console AddStar 30\nwait 3\nconsole AddMoney 900\nwait 1");
    CollectWelcome();
    ThePass().ShowPass();
    ThePass().OnBuyExpertPass();
    Run("wait 0.5\ntap StoreBuy\nwait 1\nkey escape\nwait 1");
    const int level = Market().StoreLevel();
    kill(States::CountDown);
    // A start always opens the last main store; the door leads back in.
    EXPECT_EQ(Reading("store"), 1);
    Enter();
    EXPECT_TRUE(Market().IsBuyStoreExpertPass);
    EXPECT_EQ(Market().StoreLevel(), level);

    EndInside();
    kill(States::Claim);
    const HotelPassConfBase& table = ConfigManager::ActivityHotelPassDataBase();
    const auto worth = [](const Daily::RewardData& reward) -> int64_t {
      const bool counts = reward.Type == Daily::RewardType::Item && (reward.RewardId == PersistenceData::DIAMOND ||
                                                                     reward.RewardId == PersistenceData::SKILLCOIN);
      return counts ? reward.RewardCount : 0;
    };
    int64_t owed = 0;
    for (int row = 0; row <= std::min(level, table.TotalConfigCount() - 1); ++row) {
      owed += worth(table.FreePassRewardConf[row]) + worth(table.ExpertPassRewardConf[row]);
    }
    const ActivityRewardConfig prize =
        ActivityRankUtils::GetReward(Market().TotalIncoming, ActivityRankUtils::PassedHourIndex());
    owed += prize.diamondReward + prize.coinReward;
    ASSERT_GT(owed, 0);
    const int64_t before = gems();

    // Killed at once after the press, or while the claim screen shows: the claim reached the disk whole or not at all.
    Run("tap FestivalEntrance\nwait 0.5\ntap CollectAll\nwait " + late + "\ncrash\nwait 3");
    CollectWelcome();
    if (State() == States::Claim) {
      EXPECT_EQ(gems(), before);
      ClaimEverything();
    }
    EXPECT_EQ(gems(), before + owed);
    // And killed again just after, while the machine starts over.
    Run("wait 0.1\ncrash\nwait 3");
    CollectWelcome();
    EXPECT_EQ(gems(), before + owed);
    EXPECT_FALSE(HasMarketRecord());
    EXPECT_FALSE(HasMarketFile());
  }
  EXPECT_EQ(Reading("errors"), 0);
}

TEST_F(FestivalTest, AnOpenOfferFollowsTheFestivalsStateAndTheMarketsPassJumpsLikeTheStorePass) {
  engine::Object& offer = *engine::Ref(ThePass().GetObject().Find("#ExpertPreview"));
  const auto& buy = engine::Ref(offer.Find("#Buy"))->Require<ui::Button>();
  const auto& price = engine::Ref(offer.Find("#Buy/Label"))->Require<ui::Text>();
  const auto note = [&](const char* key) { return price.GetText() == TranslateUtil::GetTranslationByKey(key); };
  Run("console ActivityIsRunning start\nwait 2");
  ThePass().ShowPass();
  ThePass().OnClickPreviewExpertPass();
  Run("wait 0.5");
  EXPECT_TRUE(note("ActivityNotOpen"));
  EXPECT_FALSE(buy.interactable);
  // The window closes while the offer stays open: its note turns to the next festival's.
  Run("console ActivityIsRunning end\nwait 2");
  ASSERT_EQ(State(), States::Soon);
  EXPECT_TRUE(note("ActivityComingSoon"));
  EXPECT_FALSE(note("ActivityNotOpen"));
  EXPECT_FALSE(buy.interactable);
  Run("key escape\nwait 1");

  Run("console ActivityIsRunning start\nwait 2");
  Enter();
  Run("console AddStar 30\nwait 3");
  CollectWelcome();
  ThePass().ShowPass();
  Run("wait 0.5");
  ThePass().OnClickPreviewExpertPass();
  Run("wait 0.5");
  EXPECT_TRUE(buy.interactable) << "inside the market the track is for sale";
  ExpectJumpsThroughEveryArea(
      ThePass(), engine::Ref(ThePass().GetObject().Find("#PassList"))->Require<ui::ScrollView>(),
      *engine::Ref(ThePass().GetObject().Find("#JumpNext")), [] { ThePass().Init(); },
      [this](const std::string& steps) { Run(steps); });
  Run("tap ExpertPreview/Close\nwait 0.5");
  ExpectTheJumpButtonClearOfEveryReward(ThePass(), *engine::Ref(ThePass().GetObject().Find("#PassList")),
                                        *engine::Ref(ThePass().GetObject().Find("#JumpNext")),
                                        [this](const std::string& steps) { Run(steps); });
  EXPECT_EQ(Reading("errors"), 0);
}

// Before the market opens its prizes say that they open with it, and the two tabs stand still when switched.
TEST_F(FestivalTest, ThePrizesBeforeTheMarketSayWhenTheyOpenAndTheTabsStayPut) {
  Run("tap FestivalEntrance\nwait 0.5\ntap SeePrizes\nwait 1");
  // The prizes take the door's place, and a track's offer the prizes': one way out shows at a time.
  EXPECT_THAT(CloseButtonsInSight(), testing::ElementsAre(testing::HasSubstr("FestivalPass")));
  for (const std::string track : {"Expert", "Elite"}) {
    Run("tap " + track + "Head/Offer\nwait 1");
    EXPECT_THAT(CloseButtonsInSight(), testing::ElementsAre(testing::HasSubstr(track + "Preview/")));
    Run("tap " + track + "Preview/Close\nwait 1");
  }
  ASSERT_EQ(State(), States::Soon);
  EXPECT_THAT(ui::VisibleTexts(), testing::Contains("Opens with the market"));
  EXPECT_THAT(ui::VisibleTexts(), testing::Not(testing::Contains(testing::HasSubstr("rebirth"))));
  const engine::Object& tabs = *ThePass().GetObject().Find("#Tabs");
  const engine::Vec2 onPrizes = ui::ScreenPoint(tabs);
  // The tab that stands out names what its page shows: the prizes for a place on the leaderboard, or the market's pass
  // with its tracks.
  const std::tuple<const char*, const char*, const char*> pages[] = {{"RankTab", "Rank prizes", "1st"},
                                                                     {"PassTab", "Market pass", "Elite"}};
  for (const auto& [tab, name, shown] : pages) {
    Run(std::string("tap ") + tab + "\nwait 1");
    EXPECT_EQ(ui::ScreenPoint(tabs), onPrizes) << tab;
    const engine::Object& chosen = *tabs.Find(tab);
    EXPECT_TRUE(chosen.Find("Selected")->IsActive()) << tab;
    EXPECT_EQ(chosen.Find("Label")->Require<ui::Text>().GetText(), name);
    EXPECT_TRUE(Shows(shown)) << tab;
  }
}

TEST_F(FestivalTest, AFestivalEndedOutsideItsStoreWaitsForItsClaimAndTheMarketCannotBeReentered) {
  Run("console ActivityIsRunning start\nwait 2");
  Enter();
  Run("console AddMoney 5000\nwait 1");
  GoHome();
  Run("console AddMoney 1234\nconsole ActivityIsRunning end\nwait 2");
  EXPECT_EQ(State(), States::Claim);
  Run("tap FestivalEntrance\nwait 0.5");
  EXPECT_TRUE(Shows("Collect all")) << "the door leads to the claim, not into the market";
  // The pass pays in the market's money, which the HUD shows meanwhile.
  const std::string market = NumberToString::ToString(Market().Money),
                    bakery = NumberToString::ToString(Data().GetMoney());
  ASSERT_NE(market, bakery);
  EXPECT_TRUE(Shows(market));
  EXPECT_FALSE(Shows(bakery));
  Run("key escape\nwait 1");
  EXPECT_TRUE(Shows(bakery));
  EXPECT_EQ(Reading("errors"), 0);
}

TEST_F(FestivalTest, AStartPressedJustAfterTheWindowClosedEntersNothing) {
  Run("console ActivityIsRunning start\nwait 2\ntap FestivalEntrance\nwait 0.5");
  Run("console ActivityIsRunning end\nwait 0.1\nconsole TimeAddSeconds 1\nwait 0.1");
  EXPECT_EQ(State(), States::Soon);
  Run("tap Enter\nwait 4\nexpect store == 1");
  EXPECT_EQ(Festival().LastVisitStoreIndex, -1);
  EXPECT_FALSE(HasMarketRecord());
}

TEST_F(FestivalTest, TheMarketClaimedFromInsideIsNotWrittenBackByItsNextSave) {
  Run("console ActivityIsRunning start\nwait 2");
  Enter();
  Run("console AddMoney 700\nconsole ActivityIsRunning end\nwait 2");
  EXPECT_EQ(State(), States::Claim);
  // The end alert is about to take the player home; a claim made before it goes must not outlive the festival.
  auto& pass = PopPanelManager::Instance()->GetPopPanel<ActivityHotelPassCanvas>();
  pass.ShowRank();
  pass.CollectAllReward();
  Run("wait 0.5");
  EXPECT_NE(State(), States::Claim);
  Data().Save(PersistenceData::OnSaveState::Manually);
  EXPECT_FALSE(HasMarketFile());
  EXPECT_FALSE(PersistenceData::CreateGlobalDataFromLocal().GlobalStoreDatas.contains(kMarket));
  Run("wait 12\nexpect store == 1");
  EXPECT_FALSE(HasMarketFile());
}

TEST_F(FestivalTest, AReplacedAccountBringsItsOwnFestival) {
  Run("console ActivityIsRunning start\nwait 2");
  Enter();
  Run("console AddMoney 400");
  GoHome();
  const globalData counting = Data().GlobalData;

  // A deleted account in CountDown starts afresh, and is not handed the old festival's claim.
  OnSwitchSceneLoad::SwitchToDeleteSave();
  Run("wait 6");
  EXPECT_NE(State(), States::CountDown);
  EXPECT_NE(State(), States::Claim);
  EXPECT_EQ(Festival().LastVisitStoreIndex, -1);
  Run("console ActivityIsRunning end\nwait 2");
  EXPECT_NE(State(), States::Claim);

  // A record loaded from elsewhere in CountDown goes on counting down to its own end.
  Data().LoadGlobalData(counting);
  Run("wait 0.5");
  EXPECT_EQ(State(), States::CountDown);
  EXPECT_EQ(Festival().LastEndTime, counting.ActivityModeData.LastEndTime);
  EXPECT_EQ(Festival().LastVisitStoreIndex, kMarket);
}

}  // namespace
}  // namespace Tolvane
