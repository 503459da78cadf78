/*
 * Checks when the discount on a pass is open. CheckDiscount both answers and moves the two
 * timestamps kept in the store data, so every look depends on the looks before it and the times
 * have to run forwards.
 */
#include "game/events/pass/PassDiscount.h"
#include "game/services/ServerTimeLoader.h"
#include "support/SaveTest.h"

namespace Tolvane {
namespace {

class PassDiscountTest : public SaveTest {
 protected:
  PassDiscountTest() {
    // The zone comes first because the times in the tests are written without an offset and read
    // as local time.
    clock.SetZone("Europe/Berlin");
    schedule.InitialDiscountDelay = 10;
    // Both entries are equal, so the expected times don't depend on which of them is used.
    schedule.DiscountDuration = {1, 1};
    schedule.DiscountWaitTime = {2, 2};
  }

  void At(const std::string& local) { clock.SetUnixSeconds(engine::DateTime::Parse(local).ToUnixSeconds()); }
  static int64_t Seconds(const std::string& local) { return engine::DateTime::Parse(local).ToUnixSeconds(); }

  PassDiscountSchedule schedule;
  StoreDataGlobal store;
};

TEST_F(PassDiscountTest, WindowsOpenAfterTheFirstDelayAndThenTakeTurnsWithTheWait) {
  const std::pair<const char*, bool> checks[] = {
      {"2026-03-27T08:00:00", false},  // the first look sets the first window 10 hours on
      {"2026-03-27T18:00:00", false},
      {"2026-03-27T18:00:01", true},  // open for an hour
      {"2026-03-27T19:00:01", true},
      {"2026-03-27T19:00:02", false},  // then two hours' wait
      {"2026-03-27T21:00:01", false},
      {"2026-03-27T21:00:02", true},
      // Summer time begins in the night: the windows count hours of the clock on the wall.
      {"2026-03-29T12:00:00", true},
      {"2026-03-29T13:00:01", false},
  };
  // A window runs from the look that opens it: opened at 18:00:01, it still holds at 19:00:01, and
  // two hours after that the next is due.
  for (const auto& [time, isOpen] : checks) {
    At(time);
    EXPECT_EQ(schedule.CheckDiscount(store, std::nullopt), isOpen) << time;
  }
}

TEST_F(PassDiscountTest, ASeasonalEventHoldsAWindowOpenToItsEndAndTheNextFollowsTheWait) {
  At("2026-03-27T08:00:00");
  EXPECT_FALSE(schedule.CheckDiscount(store, std::nullopt));
  const int64_t seasonEnd = Seconds("2026-03-28T00:00:00");
  At("2026-03-27T09:00:00");
  // The event opens the discount at 09:00, although the first window was not due until 18:00.
  EXPECT_TRUE(schedule.CheckDiscount(store, seasonEnd));
  EXPECT_EQ(store.CurPassDiscountTimeStamp, seasonEnd);
  EXPECT_EQ(store.NextPassDiscountTimeStamp, seasonEnd + 2 * 3600);
  At("2026-03-28T01:00:00");
  EXPECT_FALSE(schedule.CheckDiscount(store, std::nullopt));
  // The next window is due at midnight plus two hours and opens only once that second has passed.
  At("2026-03-28T02:00:01");
  EXPECT_TRUE(schedule.CheckDiscount(store, std::nullopt));
}

}  // namespace
}  // namespace Tolvane
