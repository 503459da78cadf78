/*
 * Checks the festival calendar from its JSON to the rewards paid out at its end. The helpers write
 * schedules in days counted from one Monday, and the first tests parse them directly. The later
 * tests go through the shared catalogue and the save data, where the festival store exists only
 * after UpdateActivityDateTime has found a window. Moving the clock then shows what follows the
 * schedule and what stays with the festival already entered.
 */
#include "engine/core/Text.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/HotelPassConfBase.h"
#include "game/data/persistence/RealTimer.h"
#include "support/SaveTest.h"

namespace Tolvane {
namespace {

using engine::DateTime;

const DateTime kMonday = DateTime::Parse("2026-01-05T00:00:00Z");

class FestivalScheduleTest : public SaveTest {
 protected:
  static std::string Span(double firstDay, double lastDay) {
    // The start is written in UTC and the end in local time, so a reader has to heed the offset of
    // each to get the right instants.
    return engine::Format(R"("StartTime": "{0}", "EndTime": "{1}")", kMonday.AddDays(firstDay).ToRoundTripString(),
                          kMonday.AddDays(lastDay).ToLocalTime().ToRoundTripString());
  }
  static std::string Window(double firstDay, double lastDay, int store = 2) {
    return engine::Format(R"({{{0}, "StoreIdx": {1}}})", Span(firstDay, lastDay), store);
  }
  static std::string Schedule(double days, const std::string& windows, const std::string& more = "") {
    // The extra text goes in right after the Period object, so it has to bring its own leading
    // comma.
    return engine::Format(R"({{"Period": {{{0}, "Activities": [{1}]}}{2}}})", Span(0, days), windows, more);
  }

  static LevelMapperConfigDatabase& Catalogue() { return ConfigManager::LevelMapperConfigDatabase(); }
  void GoToDay(double day) { clock.SetUnixSeconds(kMonday.AddDays(day).ToUnixSeconds()); }
};

TEST_F(FestivalScheduleTest, WindowsRepeatForwardsAndBackwards) {
  clock.SetZone("America/Los_Angeles");
  // The later window comes first in the text, so the lookup can't lean on the order in which
  // windows are listed.
  const auto read = ActivityPeriodConfig::CreateFromJson(Schedule(7, Window(4, 6) + "," + Window(1, 3)));
  // Reading back what GetJson wrote makes the checks below cover writing as well as reading.
  const auto schedule = ActivityPeriodConfig::CreateFromJson(read.GetJson());
  // With a 7-day period, day 16 is day 2 of the third round, inside window 1 to 3, which then
  // starts on 14 + 1 = 15. A window still counts at its very end (17), and after it the next one
  // is given, if need be from the next round (20.5 gives 22). Day -9 is day 5 of the round that
  // starts on -14, hence -10.
  const std::pair<double, double> dayAndStart[] = {{16, 15}, {17, 15}, {17.5, 18}, {20.5, 22},
                                                   {7, 8},   {0, 1},   {-9, -10}};
  for (const auto [day, start] : dayAndStart) {
    const auto window = schedule.GetActivityConfigAt(kMonday.AddDays(day));
    EXPECT_EQ((window.StartTime - kMonday).TotalDays(), start) << day;
    EXPECT_EQ((window.EndTime - kMonday).TotalDays(), start + 2) << day;
  }
}

TEST_F(FestivalScheduleTest, AnUnsoundScheduleIsRefusedLikeAnUnreadableOne) {
  // Among the refused are windows that overlap (1 to 4 and 3 to 6), one that ends before it
  // starts, and one that runs to day 9 of a 7-day period.
  const std::string unsound[] = {"soon",
                                 "{}",
                                 R"({"Period": null})",
                                 Schedule(0, Window(1, 3)),
                                 Schedule(-7, Window(1, 3)),
                                 Schedule(7, ""),
                                 Schedule(7, R"({"StoreIdx": 2})"),
                                 Schedule(7, Window(1, 2'912'000)),
                                 Schedule(7, Window(1, 3) + "," + Window(4, 6, /*a main store*/ 0)),
                                 Schedule(7, Window(1, 3, 9)),
                                 Schedule(7, Window(3, 1)),
                                 Schedule(7, Window(1, 4) + "," + Window(3, 6)),
                                 Schedule(7, Window(1, 9))};
  for (const std::string& json : unsound) {
    EXPECT_THROW(ActivityPeriodConfig::CreateFromJson(json), engine::FormatError) << json;
  }
  // A null list of special events reads as an empty one, and an unknown key is passed over.
  for (const char* more : {"", R"(, "SpecialEventPeriods": null, "Unknown": 1)"}) {
    EXPECT_TRUE(ActivityPeriodConfig::CreateFromJson(Schedule(7, Window(1, 3), more)).specialEventPeriods.empty());
  }
}

TEST_F(FestivalScheduleTest, ASpecialEventIncludesBothItsEnds) {
  const std::string events = R"(, "SpecialEventPeriods": [{"type": 1, )" + Span(1, 2) + "}]";
  const auto schedule = ActivityPeriodConfig::CreateFromJson(Schedule(7, Window(1, 3), events));
  EXPECT_THAT(schedule.GetJson(), testing::ContainsRegex(R"("type": ?1)"));
  // Unlike the windows, a special event does not repeat: day 8.5 would be day 1.5 of the next
  // round, yet the event is off. The time left goes on below zero, here to -6.5 days.
  for (const auto [day, isOn] : {std::pair{0.5, false}, {1, true}, {2, true}, {8.5, false}}) {
    GoToDay(day);
    EXPECT_EQ(schedule.specialEventPeriods.at(0).IsInPeriod(), isOn);
    EXPECT_EQ(schedule.specialEventPeriods.at(0).GetEndRemainTime(), (2 - day) * 86400);
  }
}

TEST_F(FestivalScheduleTest, BeforeTheFirstWindowIsKnownThereIsNoFestivalStore) {
  EnterStore(0);
  EXPECT_EQ(Data().CurrentActivityStoreIndex(), -1);
  EXPECT_FALSE(Data().IsInActivityStore());
  EXPECT_THROW(Data().CurrentActivityStoreDataGlobal(), engine::InvalidOperation);
  // Asking for the store must not leave an entry under -1 behind in the save data.
  EXPECT_FALSE(Data().GlobalData.GlobalStoreDatas.contains(-1));
}

TEST_F(FestivalScheduleTest, AFestivalOnceEnteredKeepsItsWindowWhenTheScheduleMovesOn) {
  Catalogue().UpdateActivityDateTime();
  EXPECT_EQ(Catalogue().GetPassedHours(), 0);
  // The festival is closed at the exact instants of day 1 and day 3, whereas a special event
  // counts both its ends.
  for (const auto [day, isOpen] : {std::pair{1.0, false}, {2.0, true}, {3.0, false}}) {
    GoToDay(day);
    EXPECT_EQ(Catalogue().IsNowInActivityPeriod(), isOpen);
  }
  // The end is remembered and the visit noted while the clock still stands at day 3, before it
  // moves on to day 5.
  Catalogue().UpdateLastEndTime();
  Data().GlobalData.ActivityModeData.LastVisitStoreIndex = 2;

  GoToDay(5);
  EXPECT_EQ(Catalogue().ActivityRemainTime(), engine::TimeSpan());
  // The start looks ahead to day 8, while the end is still that of the festival entered, on day 3,
  // so it reads -2. The passed hours stop at 48.
  EXPECT_EQ(Catalogue().GetStartRemainSpan().TotalDays(), 3);
  EXPECT_EQ(Catalogue().GetEndRemainSpan().TotalDays(), -2);
  EXPECT_EQ(Catalogue().GetPassedHours(), 48);
}

TEST_F(FestivalScheduleTest, ItsEndGrantsWhatIsLeftOnThePassTracksOwned) {
  using enum Daily::RewardType;
  // The window has to be known before the store is entered, or CurrentActivityStoreDataGlobal
  // would throw.
  Catalogue().UpdateActivityDateTime();
  EnterStore(2);
  HotelPassConfBase& pass = ConfigManager::ActivityHotelPassDataBase();
  // The pass tables belong to the shared configuration, so they are emptied before the test's own
  // four levels go in.
  for (auto* track : {&pass.FreePassRewardConf, &pass.ExpertPassRewardConf, &pass.ElitePassRewardConf}) track->clear();
  for (int level = 0; level < 4; ++level) pass.Add({Currency, "", 100}, {Item, "Diamond", 5}, {Buff, "CarryBuff", 60});
  StoreDataGlobal& store = Data().CurrentActivityStoreDataGlobal();
  store.InitHotelPassUpgradeState(4);
  store.Star = 10;
  store.IsBuyStoreElitePass = true;
  store.StorePassEliteRewards[2] = true;
  // The elite reward at index 2 is already taken and the expert track is not owned, which leaves
  // the free one there.
  EXPECT_THAT(store.FindLastUncollectedHotelPassReward(), testing::FieldsAre(2, StoreDataGlobal::PassTrack::Free));

  // Two free rewards of 100 and two elite buffs of 60 seconds are granted, and no diamonds, since
  // the expert track was not bought.
  EXPECT_THAT(pass.CollectAllUnCollectRewardsInActivityStore(), testing::FieldsAre(200, 0, 0, 0, 120));
  EXPECT_EQ(Data().GetMoney(), 200);
  EXPECT_EQ(Misc::RealTimer::GetRemainCarryUpTime(), 120);
  // This count covers the whole expert track, owned or not: 4 levels of 5 diamonds.
  EXPECT_THAT(pass.GetRewardsCountInExpert(), testing::FieldsAre(20, 0, 0));
}

}  // namespace

}  // namespace Tolvane
