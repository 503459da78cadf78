/*
 * Checks what ReportService keeps over a restart and how it counts play days, by moving the test
 * clock by hand. A second small service shows that other services do keep what is set later.
 */
#include "game/data/service/ReportService.h"
#include "support/SaveTest.h"

namespace Ovra::DataBase {
namespace {

using ReportServiceTest = SaveTest;

// The using lines make the two cache functions of ServiceBase callable from the test.
struct NoteService : ServiceSingletonBase<NoteService> {
  using ServiceBase::LoadWithCache;
  using ServiceBase::SaveWithCache;
};

TEST_F(ReportServiceTest, KeepsTheUserIdButUnlikeOtherServicesNothingSetLater) {
  Spawn(R"({"ServiceManager": {}})");
  const std::string id = ReportService::UserId();
  EXPECT_THAT(id, testing::MatchesRegex("202601051200000000[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  ReportService::Instance().SetReportLevel(ReportService::Level::Verbose);
  NoteService::Instance().SaveWithCache("note", 5);
  // The id opens with the digits of the clock's time, so one made anew after the restart would
  // differ.
  clock.Advance(60);
  Restart();
  EXPECT_EQ(ReportService::UserId(), id);
  EXPECT_EQ(ReportService::Instance().ReportLevel(), ReportService::Level::Basic);
  EXPECT_EQ(NoteService::Instance().LoadWithCache<int>("note"), 5);
  EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / "qv_kv_ReportService"));
}

TEST_F(ReportServiceTest, PlayDaysTurnAtFourInTheMorning) {
  // Hours since Monday's midnight.
  const std::tuple<double, double, int> cases[] = {{2.5, 5, 2}, {10, 33, 1}, {10, 34.5, 2}, {23, 29, 1}, {1, 49, 2}};
  const int64_t monday = clock.UnixSeconds() - 12 * 3600;
  for (const auto [first, second, days] : cases) {
    // Clear makes the next call start again at 1; otherwise the count of the case before would
    // carry over.
    ReportService::Instance().Clear();
    clock.SetUnixSeconds(monday + static_cast<int64_t>(first * 3600));
    EXPECT_EQ(ReportService::Instance().GetCurPlayDays(), 1);
    clock.SetUnixSeconds(monday + static_cast<int64_t>(second * 3600));
    // From ten on Monday, hour 33 is still day 1 and hour 34.5 is day 2.
    EXPECT_EQ(ReportService::Instance().GetCurPlayDays(), days) << first << " to " << second;
  }
}

}  // namespace

}  // namespace Ovra::DataBase
