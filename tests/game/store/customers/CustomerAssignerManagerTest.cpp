/*
 * Plays a small shop in simulated time and checks when guests are let in, when one may come as a
 * VIP, and that a long run keeps selling. Facilities have to be opened before anyone arrives, and
 * the results are read from the area's counts, the guests present and the cash piles.
 */
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/store/customers/CustomerAssignerManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "support/ShopFloorTest.h"

namespace Tolvane {
namespace {

using CustomerAssignerManagerTest = ShopFloorTest;

TEST(CustomerAssignAreaTest, TheIntervalFollowsTheOpenFacilities) {
  // One open facility reads the first interval, two the second, and the last entry holds beyond
  // the end, so 3 open still gives 8. With nothing open, or an empty list, the answer is 9999.
  const CustomerAssignArea area{.unlockableIDList = {}, .intervalList = {10, 8}};
  for (const auto& [open, seconds] : {std::pair{0, 9999}, {1, 10}, {2, 8}, {3, 8}})
    EXPECT_EQ(area.IntervalFor(open), seconds);
  EXPECT_EQ(CustomerAssignArea().IntervalFor(2), 9999);
}

TEST_F(CustomerAssignerManagerTest, ArrivalsStopAtTheCapAndResumeOneIntervalAfterASale) {
  EnterShop({.intervals = "[1, 4]"});
  Open({"Counter_1"});
  Play(10);
  EXPECT_THAT(Guests(), testing::IsEmpty());

  Open({"Shelf_1"});
  const int cap = At<Counter>("Counter_1").AddMaxCustomerNum + At<Shelf>("Shelf_1").AddMaxCustomerNum;
  Play(60);
  ASSERT_EQ(Area().GetCurrentCustomerCountBeforeCheckout(), cap);

  StandAt("Counter_1/ServingZone");
  ASSERT_TRUE(PlayUntil([&] { return Area().GetCurrentCustomerCountBeforeCheckout() < cap; }));
  StepAside();
  // Two open facilities select the second interval, 4 s, so the freed place is still empty after
  // 3.9 s and filled by 4.1 s. The player has stepped aside first, as another sale would free a
  // second place and spoil the count.
  Play(3.9);
  EXPECT_EQ(Area().GetCurrentCustomerCountBeforeCheckout(), cap - 1);
  Play(0.2);
  EXPECT_EQ(Area().GetCurrentCustomerCountBeforeCheckout(), cap);

  InstanceManager::Instance()->SetAllCounterCashMultiply(0, 1);
  Play(30);
  EXPECT_EQ(Area().GetCurrentCustomerCountBeforeCheckout(), cap + 1);
}

TEST_F(CustomerAssignerManagerTest, AVipNeedsItsCouchItsProductAndAFreePlace) {
  EnterShop({.vipWants = "items/potted_flower"});
  // A rate above 1 takes chance out of the answer, leaving only the shop's conditions to decide
  // it.
  CustomerAssignerManager::SetDebugVIPRate(1.1f);
  Open({"Shelf_1", "Vip_Table_1"});
  EXPECT_FALSE(Area().IsVIP());
  Open({"Shelf_2"});
  EXPECT_TRUE(Area().IsVIP());

  CouchCustomer& first = SendVip();
  // The calls need not all bring a guest: once each serving point of Shelf_2 is claimed, further
  // ones add nobody.
  for (int i = 0; i < 5; ++i) Area().AssginCustomer(true);
  EXPECT_EQ(std::ssize(Guests()), At<Shelf>("Shelf_2").GetServingPointCount());
  EXPECT_FALSE(Area().IsVIP());

  ASSERT_TRUE(PlayUntil([&] { return first.IsSleeping(); }));
  EXPECT_FALSE(first.GetInventoryManager().IsEmpty());
  EXPECT_TRUE(At<Shelf>("Shelf_1").IsFull());
}

TEST_F(CustomerAssignerManagerTest, ABusyShopSellsSteadilyFromItsPools) {
  EnterShop({.intervals = "[1.5]"});
  Open({"Counter_1", "Counter_2", "Shelf_1", "Shelf_2"});
  At<Counter>("Counter_1").EnableCashierByUnlock();
  At<Counter>("Counter_2").EnableCashierByUnlock();
  for (int stretch = 0, sold = 0; stretch < 10; ++stretch) {
    for (int i = 0; i < 6; ++i) {
      InstanceManager::Instance()->FillAllShelfs();
      Play(5);
    }
    EXPECT_GT(PileOf("Counter_1") + PileOf("Counter_2"), sold + 50) << stretch;
    sold = PileOf("Counter_1") + PileOf("Counter_2");
  }
  // Pooled guests are inactive and are counted too. At one arrival per 1.5 s, 300 s could bring
  // about 200, so staying under 18 means they are reused.
  EXPECT_LT(engine::World::Instance().FindAll<Customer>(engine::Inactive::Include).size(), 18);
}

}  // namespace
}  // namespace Tolvane
