/*
 * Takes shoppers from shelf to till and checks the line they form, the time a checkout takes, what
 * is paid and what a restart keeps. A checkout runs only while the player or a cashier attends it,
 * and its payment lands in a pile that is saved with the shop. The payment arithmetic is tested on
 * its own first, without a shop.
 */
#include "engine/camera/Constraints.h"
#include "engine/ui/Text.h"
#include "game/data/config/AreaManagerStaffDataBase.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/gameplay/stations/MoneySpawner.h"
#include "game/gameplay/zones/CustomerDetectingZone.h"
#include "game/store/facilities/Counter.h"
#include "game/store/facilities/ExtraCashInfoBar.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Payment.h"
#include "game/store/facilities/WaitingLine.h"
#include "support/ShopFloorTest.h"

namespace Tolvane {
namespace {

TEST(PaymentTest, BonusesAddAtACounterAndMultiplyInTheLounge) {
  // Totals that end in a half go to the even neighbour: 7 x 1.5 = 10.5 gives 10, while 9 x 1.5 =
  // 13.5 gives 14. Two counter bonuses of 0.5 add up to a factor of 2, so 100 becomes 200; on a
  // couch they multiply, 100 to 150 to 225. The second number fits 3 times the factor under the
  // same rounding, 4.5 giving 4, with the couch using only its own bonus.
  EXPECT_EQ(CheckoutPayment(10, 0, 0), (Payment{10, 3}));
  EXPECT_EQ(CheckoutPayment(7, 0.5f, 0), (Payment{10, 4}));
  EXPECT_EQ(CheckoutPayment(9, 0.5f, 0), (Payment{14, 4}));
  EXPECT_EQ(CheckoutPayment(100, 0.5f, 0.5f), (Payment{200, 6}));
  EXPECT_EQ(CouchPayment(VipPrice(100, 0.5f), 0.5f), (Payment{225, 4}));
  EXPECT_EQ(CouchPayment(25, 0.5f), (Payment{38, 4}));
  EXPECT_EQ(VipPrice(2, 0.25f), 2);
}

class CounterTest : public ShopFloorTest {
 protected:
  CounterTest() { EnterShop(); }

  static Counter& Till() { return At<Counter>("Counter_1"); }
  // Searches the whole world, so a bag left behind by an earlier guest would show up in the count
  // as well.
  static std::size_t ClosedBags() { return engine::World::Instance().FindAll<engine::ParentConstraint>().size(); }

  Customer& GuestAtTheTill() {
    Customer& guest = SendShopper();
    EXPECT_TRUE(PlayUntil([&] { return Till().CustomerDetectingZone->Contains(guest); }));
    return guest;
  }

  double SecondsUntilPaid(const Customer& guest) {
    int frames = 0;
    // The limit of 1000 frames lets a guest who never pays fail the caller's time check instead of
    // hanging the test. Time is counted from the call, so the guest should have just reached the
    // till.
    for (; !guest.IsFinishCounter() && frames < 1000; ++frames) Step();
    return frames * kFrame;
  }
};

TEST_F(CounterTest, ACheckoutStartsAfreshWhenThePlayerComesBackAndPaysIntoTheSavedPile) {
  Open({"Counter_1", "Shelf_1"});
  Customer& guest = GuestAtTheTill();
  Play(5);
  const Pickable& item = *guest.GetInventoryManager().GetPickables().at(0);
  // The price is copied now, because it is compared after a restart, when the item can no longer
  // be relied on.
  const int price = item.SellValue();
  const engine::Vec3 inHand = item.GetObject().LocalPosition();

  // Both stays fall short of the 2 s a checkout needs but together exceed it, so any progress
  // carried over would let the guest pay. Breaking off must also put the item back in the hand at
  // its full size and remove the bag.
  for (const double stay : {1.0, 1.7}) {
    StandAt("Counter_1/ServingZone");
    Play(stay);
    StepAside();
    Play(1);
    EXPECT_FALSE(guest.IsFinishCounter());
    EXPECT_EQ(item.GetObject().LocalPosition(), inHand);
    EXPECT_EQ(item.GetObject().LocalScale(), engine::Vec3(1));
    EXPECT_EQ(ClosedBags(), 0);
  }

  StandAt("Counter_1/ServingZone");
  EXPECT_NEAR(SecondsUntilPaid(guest), 2, 0.06);
  EXPECT_EQ(Till().MoneySpawner->GetProductCount(), 3);
  // The bag outlives the payment and goes with the guest, so it is counted once before he leaves
  // and once after.
  EXPECT_EQ(ClosedBags(), 1);
  ASSERT_TRUE(PlayUntil([] { return Guests().empty(); }));
  EXPECT_EQ(ClosedBags(), 0);

  Restart();
  EnterShop();
  EXPECT_EQ(PileOf("Counter_1"), price);
}

TEST_F(CounterTest, ACashierServesUnattendedAndKeepsItsLevelOverARestart) {
  Open({"Counter_1", "Shelf_1"});
  Till().EnableCashierByUnlock();
  EXPECT_NEAR(SecondsUntilPaid(GuestAtTheTill()), 2, 0.06);
  // Two upgrades on top of the first level make the third, which is why Cashier3 is the one shown
  // after the restart. The checkout time falls from 2 s to 1 s.
  Till().UpgradeCounterCheckSpeed();
  Till().UpgradeCounterCheckSpeed();

  Restart();
  EnterShop();
  // Stock is not carried over a restart, so without this the guest would find nothing to buy.
  At<Shelf>("Shelf_1").Fill();
  EXPECT_FALSE(At("Counter_1/Cashier1").IsActive());
  EXPECT_TRUE(At("Counter_1/Cashier3").IsActive());
  EXPECT_NEAR(SecondsUntilPaid(GuestAtTheTill()), 1, 0.06);
}

TEST_F(CounterTest, NothingIsPaidOnceARebirthHasBegun) {
  Open({"Counter_1", "Shelf_1"});
  Till().EnableCashierByUnlock();
  // The flag stops only the money: the guest is still served and leaves, and the pile stays empty.
  InstanceManager::Instance()->StopSpawnMoneyDuringLoadingScene = true;
  SendShopper();
  ASSERT_TRUE(PlayUntil([] { return Guests().empty(); }));
  EXPECT_EQ(PileOf("Counter_1"), 0);
}

TEST_F(CounterTest, TheBonusBarShowsAHiredManagersPercentageOnceItsAreaIsOpen) {
  AreaManagerStaffConfig manager;
  manager.AreaID = "Tills";
  manager.ExtraCashMultiply = {0.1f, 0.3f};
  ConfigManager::AreaManagerStaffDataBase().Add(manager);
  Spawn(R"({"name": "Managers", "AreaManagerStaffAssigner": {"_areaMangerConfigData": [
             {"AreaID": "Tills", "branchOrderID": {"branch": 1, "order": 1, "ID": "Counter_1"}}]}})");
  auto& bar = Spawn(R"({"name": "Heap", "template": "gameplay/money_pile", "children": [{"template": "store/bonus_bar",
                        "with": {"area": "Tills"}}]})")
                  .Find("BonusBar")
                  ->Require<ExtraCashInfoBar>();

  // A hired manager and an open area are both needed, so each of the first two rows lacks one of
  // them. The last row leaves level 2 in force for the label, which shows the second multiplier,
  // 0.3, as +30%.
  for (const auto& [level, isOpen] : {std::pair{0, true}, {2, false}, {2, true}}) {
    Data().CurrentStoreDataGlobal().SceneShopSaveData.AreaManagerData["Tills"] = level;
    Data().SetUnlocked(1, 1, "Counter_1", isOpen);
    bar.Refresh(false);
    EXPECT_EQ(At("Heap/BonusBar/Sign").IsActive(), level > 0 && isOpen);
  }
  EXPECT_EQ(At<ui::Text>("Heap/BonusBar/Sign/Label").GetText(), "+30%");
}

TEST_F(CounterTest, GuestsStandInLineCrowdBehindItAndPreferAShorterOne) {
  Open({"Counter_1", "Shelf_1"});
  for (int i = 0; i < 7; ++i) {
    Customer& guest = SendShopper();
    // Each guest finishes at the shelf before the next is sent, so they reach the line one after
    // another.
    ASSERT_TRUE(PlayUntil([&] { return guest.IsFinishShelf(); }));
  }
  Play(10);
  const WaitingLine& line = *Till().WaitingLine;
  ASSERT_EQ(line.Customers.size(), 6);
  for (std::size_t place = 0; place < 6; ++place) {
    // The line has four points, so places 4 and 5 share the last one, index 3, and are allowed to
    // stray from it by randomRange. Even there no two guests may stand within 0.6 of each other.
    const engine::Vec3 point = line.GetObject().TransformPoint(line.WaitingPoints[std::min<std::size_t>(place, 3)]);
    EXPECT_LE(engine::Distance(line.Customers[place]->GetObject().Position(), point),
              place < 4 ? 0.32 : line.randomRange);
    for (std::size_t ahead = 0; ahead < place; ++ahead) {
      EXPECT_GT(engine::Distance(line.Customers[place]->GetObject().Position(),
                                 line.Customers[ahead]->GetObject().Position()),
                0.6f);
    }
  }

  // Counter_2 is empty but not yet open, so it must not be chosen. Once open, it wins over the six
  // in line here.
  EXPECT_EQ(InstanceManager::Instance()->GetMinCustomerCounter(), &Till());
  Open({"Counter_2"});
  EXPECT_EQ(InstanceManager::Instance()->GetMinCustomerCounter(), &At<Counter>("Counter_2"));
}

TEST_F(CounterTest, AGuestWaitsWithItsProductUntilACounterOpens) {
  Open({"Shelf_1"});
  Customer& guest = SendShopper();
  ASSERT_TRUE(PlayUntil([&] { return guest.IsFinishShelf(); }));
  const engine::Vec3 atShelf = guest.GetObject().Position();
  Play(35);
  // The small allowance covers shifting on the spot; a guest with no counter to go to stays by the
  // shelf.
  EXPECT_LT(engine::Distance(guest.GetObject().Position(), atShelf), 0.4f);

  Open({"Counter_1"});
  Till().EnableCashierByUnlock();
  EXPECT_TRUE(PlayUntil([&] { return guest.IsFinishCounter(); }, 45));
  // Unlike a VIP without a couch, a shopper without a counter waits without logging an error.
  EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Tolvane
