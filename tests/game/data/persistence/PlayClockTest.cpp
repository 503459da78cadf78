/*
 * Checks the clocks that count play time: when boosts run, stop and report their end, when money
 * is saved, and when the day turns over. Play advances the running game, while clock.Advance moves
 * the time of day alone, and most tests depend on that difference. Listeners registered on the
 * timer write into heard, whose order is then compared.
 */
#include "game/data/persistence/RealTimer.h"
#include "game/services/adverts/AdManager.h"
#include "support/SaveTest.h"

namespace Tolvane {
namespace {

using Misc::RealTimer;
using testing::ElementsAre;

class PlayClockTest : public SaveTest {
 protected:
  // The timer and the advert manager are spawned before the store is entered, so both exist by the
  // time a test uses them.
  PlayClockTest() {
    Spawn(R"({"template": "BootingMisc/PlayClocks"})");
    Spawn(R"({"template": "services/ad_manager"})");
    EnterStore(0);
  }

  static engine::World& World() { return engine::World::Instance(); }
  static RealTimer& Timer() { return *RealTimer::Instance(); }
  auto Note(std::string text) {
    return [this, text] { heard.push_back(text); };
  }

  engine::Tracked listener;
  std::vector<std::string> heard;
};

TEST_F(PlayClockTest, MoneyIsSafeAMinuteLaterWithoutAnyOtherSave) {
  Data().AddMoney(70, "Test");
  Play(59);
  EXPECT_FALSE(PersistenceData::IsLocalSaveFileExist());
  // The second Play takes the total past a minute. Crash then ends the run without a further save,
  // so the 70 can come from that timed one alone.
  Play(2);
  Crash();
  EnterStore(0);
  EXPECT_EQ(Data().GetMoney(), 70);
}

TEST_F(PlayClockTest, ABoostWearsOffOnlyDuringPlay) {
  Data().AddCarryBufferSeconds(300);
  // These ten seconds are all that count. Time without focus, the 600 seconds on the wall clock
  // and the two seconds of advert leave 290 of the 300.
  Play(10);
  World().SetFocused(false);
  Play(5);
  clock.Advance(600);
  World().SetFocused(true);
  Step();
  AdManager::Instance()->ShowReward("Test", [](float) {}, [] {});
  ASSERT_TRUE(AdManager::Instance()->IsPlaying());
  Play(2);
  EXPECT_NEAR(RealTimer::GetRemainCarryUpTime(), 290, 0.01);

  // A second boost adds to the rest, 290 + 300, and the sum survives a restart.
  Data().AddCarryBufferSeconds(300);
  Restart();
  EXPECT_NEAR(RealTimer::GetRemainCarryUpTime(), 590, 0.01);
}

TEST_F(PlayClockTest, ClosingAWindowLeftHoursAgoKeepsTheTimeAway) {
  // The time away starts when focus is lost. The pause an hour later must not move that start, or
  // 60 minutes would be found instead of 120.
  World().SetFocused(false);
  clock.Advance(3600);
  World().SetPaused(true);
  clock.Advance(3600);
  Restart();
  EnterStore(0);
  Data().CurrentStoreDataGlobal().RefreshStoreOfflineInfo();
  EXPECT_EQ(Data().CurrentStoreDataGlobal().TotalOffineMinutes, 120);
}

TEST_F(PlayClockTest, BetweenStoresOnlyTheAccountsClockRunsAndEndsAreReportedLater) {
  // One listener has one callback for this event, so the second registration replaces the first.
  Timer().RegisterMovementUpTimeUp(listener, Note("replaced"));
  Timer().RegisterMovementUpTimeUp(listener, Note("over"));
  Data().AddMovementBufferSeconds(1);
  const double storeTime = RealTimer::SceneTotalPlayTime();
  LeaveStore();
  // With no store entered, a security boost doesn't start, while the movement boost still runs
  // out. Its end is held back until a store is playing again.
  Data().AddSecurityBufferSeconds(60);
  Play(2);
  EXPECT_EQ(RealTimer::SceneTotalPlayTime(), storeTime);
  EXPECT_FALSE(RealTimer::IsMovementBufferOn() || RealTimer::IsSecurityBufferOn());
  EXPECT_TRUE(heard.empty());

  EnterStore(0);
  Play(1);
  EXPECT_THAT(heard, ElementsAre("over"));
  EXPECT_EQ(Data().GlobalData.MovementBufferFinishRealPlayTime, kNoBoost);
}

TEST_F(PlayClockTest, SecurityAnnouncesItsStartOnceAndItsEndTwice) {
  Timer().RegisterSecurityActivate(listener, Note("on"));
  Timer().RegisterSecurityUpTimeUp(listener, Note("off"));
  Data().AddSecurityBufferSeconds(1);
  Play(2);
  EXPECT_THAT(heard, ElementsAre("on", "off", "off"));
}

TEST_F(PlayClockTest, OnlyWatchedManagersAreReportedAndAHireAddsToWhatIsLeft) {
  Timer().RegisterAreaManagerBufferChange(
      listener, [&](int, const std::string& id, bool isOn) { heard.push_back(id + (isOn ? " on" : " off")); }, 0,
      "Lounge");
  const auto& fullLength = Data().CurrentStoreDataGlobal().AreaManagerBufferMaxTimeDic;
  // Till gets a boost too but isn't watched, so nothing about it is heard.
  Data().AddAreaManagerBufferSeconds(0, "Till", 2);
  Data().AddAreaManagerBufferSeconds(0, "Lounge", 2);
  Play(3);
  EXPECT_THAT(heard, ElementsAre("Lounge on", "Lounge off"));

  Data().AddAreaManagerBufferSeconds(0, "Lounge", 600);
  EXPECT_EQ(fullLength.at("Lounge"), 600);
  // Shifts play time by 400 seconds, leaving 200 of the 600. The new hire adds 600, and the full
  // length becomes 800 as well, matching what is left.
  Data().GlobalData.DebugAddSeconds = 400;
  Data().AddAreaManagerBufferSeconds(0, "Lounge", 600);
  EXPECT_NEAR(fullLength.at("Lounge"), 800, 1e-6);
  EXPECT_NEAR(RealTimer::GetRemainAreaManagerBufferTime(0, "Lounge"), 800, 1e-6);
}

TEST_F(PlayClockTest, TheDailyRefreshIsAlwaysSetForTomorrow) {
  clock.SetZone("Asia/Tokyo");
  // At two in the morning today's refresh at four is still ahead, yet one step resets the daily
  // count and sets the next refresh for four o'clock tomorrow.
  clock.SetUnixSeconds(engine::DateTime::Parse("2026-02-10T02:00:00+09:00").ToUnixSeconds());
  Timer().RefreshHour = 4;
  Data().GlobalData.DiamondBuffCollectTime = 3;
  Step();
  EXPECT_EQ(Data().GlobalData.DiamondBuffCollectTime, 0);
  EXPECT_EQ(Data().GlobalData.DailyRefreshTime, engine::DateTime::Parse("2026-02-11T04:00:00+09:00").ToUnixSeconds());
  EXPECT_FALSE(Timer().IsPastRefreshTime());
}

}  // namespace

}  // namespace Tolvane
