/*
 * Follows hired cleaners through their round of collecting, waiting at a seat, throwing away and
 * going idle, with one table of three seats as their work. Garbage is spawned by hand, and the
 * number of dirty seats shows how far a cleaner has come. Work is handed out before the store
 * opens, and Hire then fills a slot through the assigner.
 */
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/stations/GarbageSpawner.h"
#include "game/store/facilities/Couch.h"
#include "game/store/staff/Cleaner.h"
#include "game/store/staff/CleanerAssigner.h"
#include "support/StaffTest.h"

namespace Tolvane::Brimwork::Workers {
namespace {

using State = Cleaner::CleanerState;

class CleanerTest : public StaffTest {
 protected:
  CleanerTest() {
    // Slots count from 0 and the work names from 1, so slots 0 and 2 share the table and slot 1
    // has no couches.
    GiveWork("Cleaner_1", "Vip_Table_1");
    GiveWork("Cleaner_3", "Vip_Table_1");
    OpenStore();
  }

  static Cleaner& Hire(int slot = 0) {
    Staff().cleanerAssigner->Assign(slot);
    return Staff().cleanerAssigner->FindEmployee(slot)->Require<Cleaner>();
  }
  static GarbageSpawner& Spot(int seat) { return *At<Couch>("#Vip_Table_1").GarbageSpawners.at(seat); }
  static int DirtySeats() { return Spot(0).HasProduct() + Spot(1).HasProduct() + Spot(2).HasProduct(); }
  bool PlayUntilState(const Cleaner& cleaner, State state) {
    return PlayUntil([&] { return cleaner.State() == state; });
  }
};

TEST_F(CleanerTest, FillsHisHandsEmptiesThemAtTheBinAndGoesHomeWhenAllIsClean) {
  const Cleaner& cleaner = Hire();
  for (int seat = 0; seat < 3; ++seat) Spot(seat).SpawnGarbage(false);
  // Three seats are dirty and one still is when he leaves for the bin, so a full load is two
  // pieces.
  ASSERT_TRUE(PlayUntilState(cleaner, State::Throw));
  EXPECT_EQ(DirtySeats(), 1);
  ASSERT_TRUE(PlayUntilState(cleaner, State::Idle));
  EXPECT_EQ(DirtySeats(), 0);
  EXPECT_TRUE(cleaner.GetObject().Require<InventoryManager>().IsEmpty());
  Play(5);
  EXPECT_LT(engine::Distance(cleaner.Position(), {4, 0, 0}), 0.5f);
}

TEST_F(CleanerTest, CollectsInTheTimeOfHisLevelAndInHalfOfItWhenBoosted) {
  const Cleaner& cleaner = Hire();
  Staff().cleanerAssigner->UpgradeCollectSpeed(0);
  EXPECT_TRUE(cleaner.GetObject().Find("Look1")->IsActive());
  for (const double seconds : {1.5, 0.75}) {
    Spot(1).SpawnGarbage(false);
    ASSERT_TRUE(PlayUntilState(cleaner, State::Wait));
    // The two plays bracket the collect time: at 1.5 seconds the piece is still there after 1.4
    // and gone after 1.7. The boost added at the end of the first pass makes it 0.75.
    Play(seconds - 0.1);
    EXPECT_EQ(DirtySeats(), 1);
    Play(0.3);
    EXPECT_EQ(DirtySeats(), 0);
    ASSERT_TRUE(PlayUntilState(cleaner, State::Idle));
    Data().AddCleanerBufferSeconds(100);
  }
}

TEST_F(CleanerTest, OnlyOneSetsOutForAPieceAndHeTurnsBackWhenItIsTaken) {
  Spot(0).SpawnGarbage(false);
  const Cleaner& withoutCouches = Hire(1);
  const Cleaner& first = Hire(0);
  const Cleaner& second = Hire(2);
  Play(0.5);
  EXPECT_EQ(withoutCouches.State(), State::Idle);
  EXPECT_EQ(first.State(), State::Collect);
  EXPECT_EQ(second.State(), State::Idle);
  Spot(0).GetProduct();
  Step();
  EXPECT_EQ(first.State(), State::Idle);
}

TEST_F(CleanerTest, HandsFilledWhileHeWaitsSendHimToTheBinAndBack) {
  const Cleaner& cleaner = Hire();
  Spot(0).SpawnGarbage(false);
  ASSERT_TRUE(PlayUntilState(cleaner, State::Wait));
  for (const int seat : {1, 2}) {
    Spot(seat).SpawnGarbage(false);
    // These two pieces fill his hands before he takes the one he waits for, so seat 0 gets clean
    // only if he empties them and returns.
    cleaner.GetObject().Require<InventoryManager>().AddPickable(*Spot(seat).GetProduct());
  }
  EXPECT_TRUE(PlayUntil([] { return DirtySeats() == 0; }));
}

TEST_F(CleanerTest, ATableWithoutAnyCollectTimesGivesOneSecond) {
  UpgradeEmployeeDatabase& table = ConfigManager::UpgradeEmployeeDB();
  table.UpgradeEmployeeConfigs.pop_back();
  // The table is cut and resolved before the hire, so that his collect time is looked up without
  // its rows.
  table.Resolve();
  EXPECT_EQ(Hire().CollectTime(), 1);
  EXPECT_TRUE(Logged("no row of type Cleaner_CollectTime"));
}

}  // namespace
}  // namespace Tolvane::Brimwork::Workers
