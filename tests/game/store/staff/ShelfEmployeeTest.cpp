/*
 * Plays the work of shelf employees: pause, fetch a load from the storage, carry it to the shelf
 * and go idle again. It also covers upgrades, boosts, saved slots and the fresh start from home
 * when nothing gets done for half a minute. Tests name the shelves as work before the store opens
 * and then hire through the assigner. Progress is read from the employee's state, his visible load
 * and the stock on the shelf.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Text.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/stations/PickableStockpiler.h"
#include "game/store/facilities/Shelf.h"
#include "game/store/staff/ShelfEmployee.h"
#include "game/store/staff/ShelfEmployeeAssigner.h"
#include "support/StaffTest.h"

namespace Tolvane::Brimwork::Workers {
namespace {

class ShelfEmployeeTest : public StaffTest {
 protected:
  static ShelfEmployeeAssigner& Assigner() { return *Staff().shelfEmployeeAssigner; }
  static ShelfEmployee& Hire(int slot = 0) {
    Assigner().Assign(slot);
    return Assigner().FindEmployee(slot)->Require<ShelfEmployee>();
  }
  static PickableStockpiler& Seeds() { return At<PickableStockpiler>("#Shelf_Seed_1"); }
  static int Carried(const ShelfEmployee& employee) {
    return employee.GetObject().Require<InventoryManager>().GetAllVisiblePickableCount();
  }
  bool PlayUntilState(const ShelfEmployee& employee, ShelfEmployee::State state) {
    return PlayUntil([&] { return employee.currentState() == state; });
  }
};

TEST_F(ShelfEmployeeTest, SetsOffAfterAPauseAndFillsTheShelfALoadAtATime) {
  GiveWork("ShelfEmployee_1", "Shelf_Seed_1");
  OpenStore();
  const ShelfEmployee& employee = Hire();
  Play(2.9);
  EXPECT_EQ(employee.currentState(), ShelfEmployee::State::Idle);

  ASSERT_TRUE(PlayUntilState(employee, ShelfEmployee::State::GoingToShelf));
  EXPECT_EQ(Carried(employee), 2);
  ASSERT_TRUE(PlayUntilState(employee, ShelfEmployee::State::Idle));
  // One trip brings the basic load of 2 and leaves the shelf short, so the wait below takes
  // further rounds.
  EXPECT_EQ(Seeds().GetProductCount(), 2);
  EXPECT_TRUE(PlayUntil([] { return Seeds().IsFullIfLimited(); }, 60));
}

TEST_F(ShelfEmployeeTest, UpgradesChangeValuesAndModelAndTheBoostDoublesThem) {
  GiveWork("ShelfEmployee_1", "Shelf_Seed_1");
  OpenStore();
  const ShelfEmployee& employee = Hire();
  const engine::Object& body = employee.GetObject();
  // One capacity upgrade turns 2 into 3, which the boost doubles to 6. The model follows the
  // upgrades of both kinds together: Look2 after the first, Look3 after the third.
  Assigner().UpgradeShelfEmployeeCapacity(0);
  EXPECT_TRUE(body.Find("Look2")->IsActive());
  Assigner().UpgradeShelfEmployeeMoveSpeed(0);
  Assigner().UpgradeShelfEmployeeMoveSpeed(0);
  EXPECT_FALSE(body.Find("Look2")->IsActive());
  EXPECT_TRUE(body.Find("Look3")->IsActive());

  // The boost has to run before he loads, as the load is counted when he sets off for the shelf.
  Data().AddStaffBufferSeconds(100);
  ASSERT_TRUE(PlayUntilState(employee, ShelfEmployee::State::GoingToShelf));
  EXPECT_EQ(Carried(employee), 6);
  EXPECT_EQ(body.Require<engine::NavAgent>().speed, 6);

  engine::Object& label = Spawn(R"({"Canvas": {"mode": "World"}, "Text": {},
    "ShelfEmployeeDebugText": {"text": "."}})");
  label.SetParent(&employee.GetObject());
  Play(0.1);
  EXPECT_EQ(label.Require<ui::Text>().GetText(), "Capacity: 6, Speed: 6.0");
}

TEST_F(ShelfEmployeeTest, DiscardsItsLoadWhenTheShelfFillsUpOnTheWay) {
  GiveWork("ShelfEmployee_1", "Shelf_Seed_1");
  OpenStore();
  const ShelfEmployee& employee = Hire();
  ASSERT_TRUE(PlayUntilState(employee, ShelfEmployee::State::GoingToShelf));
  // With no room left the load is dropped at once, not carried on to the shelf: 0.3 seconds later
  // he is idle and empty-handed.
  Seeds().Fill();
  Play(0.3);
  EXPECT_EQ(employee.currentState(), ShelfEmployee::State::Idle);
  EXPECT_EQ(Carried(employee), 0);
}

TEST_F(ShelfEmployeeTest, StartsOverFromHomeAfterHalfAMinuteAtAnEmptyStorage) {
  GiveWork("ShelfEmployee_1", "Shelf_Seed_1");
  OpenStore();
  while (At<PickableStockpiler>("#Storage_Seed_1").GetProduct()) continue;
  // The loop above stops when GetProduct returns null, so he is hired with nothing to fetch.
  const ShelfEmployee& employee = Hire();
  // The pause before he sets off comes out of these 30 seconds, so his wait at the storage is not
  // yet half a minute long and he has not started over.
  Play(30);
  EXPECT_EQ(employee.currentState(), ShelfEmployee::State::GoingToStorage);
  ASSERT_TRUE(PlayUntil([&] { return Logged("ShelfEmployee ReInit success"); }, 10));
  EXPECT_LT(engine::Distance(employee.Position(), {0, 0, 5}), 0.1f);
}

// Half a minute with every shelf full sends him home too, as his daily round, which is no error.
TEST_F(ShelfEmployeeTest, StartsOverFromHomeQuietlyAfterHalfAMinuteWithNothingToDo) {
  GiveWork("ShelfEmployee_1", "Shelf_Seed_1");
  OpenStore();
  Seeds().Fill();
  ShelfEmployee& employee = Hire();
  // He is idle before and after, so his position is the one sign of the restart. From here home is
  // about 2.8 away.
  employee.GetObject().SetPosition({2, 0, 3});
  Play(31);
  EXPECT_EQ(employee.currentState(), ShelfEmployee::State::Idle);
  EXPECT_FALSE(Logged("ShelfEmployee ReInit success"));
  EXPECT_TRUE(PlayUntil([&] { return engine::Distance(employee.Position(), {0, 0, 5}) < 0.1f; }, 2));
}

TEST_F(ShelfEmployeeTest, AShelfWithoutAStorageIsLoggedAndLeftOut) {
  // The shelf that cannot be restocked comes first, which shows that the rest of the list is still
  // read after it.
  GiveWork("ShelfEmployee_1", "Shelf_Flower_1, Shelf_Seed_1");
  OpenStore();
  Hire();
  EXPECT_TRUE(Logged("Shelf_Flower_1 cannot be restocked"));
  EXPECT_TRUE(PlayUntil([] { return Seeds().IsFullIfLimited(); }, 60));
}

TEST_F(ShelfEmployeeTest, ASaveThatHoldsOnlyALaterSlotKeepsItsEmployee) {
  OpenStore();
  // An upgrade is kept for a slot that nobody fills yet and does not hire anyone. After the
  // restart the employee is back without a new Assign, with the capacity of 3.
  Assigner().UpgradeShelfEmployeeCapacity(1);
  EXPECT_FALSE(Assigner().FindEmployee(1));
  Hire(1);
  Restart();
  OpenStore();
  ASSERT_TRUE(Assigner().FindEmployee(1));
  EXPECT_EQ(Assigner().FindEmployee(1)->Require<ShelfEmployee>().GetCapacity(), 3);
  EXPECT_FALSE(Assigner().FindEmployee(0));
}

TEST_F(ShelfEmployeeTest, TheEmployeeNearestThePlayerCelebratesABoostOnceTheCameraArrives) {
  OpenStore();
  // With nobody hired the call must simply do nothing.
  Assigner().GetCloseStaffPlayUpgradeVFX();
  // The farther one is hired first, so being first in line cannot pass for being nearest.
  const ShelfEmployee& far = Hire(1);
  const ShelfEmployee& near = Hire(0);
  Assigner().GetCloseStaffPlayUpgradeVFX();
  Step();
  EXPECT_TRUE(near.PlayMoveCameraVFX);
  EXPECT_FALSE(far.PlayMoveCameraVFX);
  EXPECT_TRUE(PlayUntil([&] { return !near.PlayMoveCameraVFX; }, 3));
}

}  // namespace
}  // namespace Tolvane::Brimwork::Workers
