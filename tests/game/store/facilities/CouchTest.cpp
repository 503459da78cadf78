/*
 * Follows VIP guests from the door to a couch seat, into sleep, through being woken and paying,
 * and out again. Seats fill in order and one with garbage on it is passed over, so several tests
 * rely on the first guest taking index 0 and the second index 1. Waking takes about two seconds,
 * whether the player, a waiter or a manager does it.
 */
#include "game/debug/Console.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/gameplay/stations/GarbageSpawner.h"
#include "game/store/customers/CustomerAssigner.h"
#include "game/store/customers/CustomerAssignerManagerController.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/InstanceManager.h"
#include "support/ShopFloorTest.h"

namespace Tolvane {
namespace {

class CouchTest : public ShopFloorTest {
 protected:
  static Couch& Lounge() { return At<Couch>("Vip_Table_1"); }
  static CouchCustomer* EarliestSleeper() {
    return CustomerAssignerManagerController::Instance()->GetEarliestSleepingCustomer();
  }

  void OpenLounge() {
    EnterShop();
    Open({"Vip_Table_1"});
  }

  CouchCustomer& Sleeper() {
    CouchCustomer& guest = SendVip();
    // ASSERT_TRUE cannot be used in a function that returns a value, so a guest who fails to fall
    // asleep is reported here and still returned.
    EXPECT_TRUE(PlayUntil([&] { return guest.IsSleeping(); }));
    return guest;
  }
};

TEST_F(CouchTest, ASleeperIsWokenPaysAndLeavesGarbageThatBlocksItsSeat) {
  OpenLounge();
  CouchCustomer& guest = Sleeper();
  // Two visits of 1.5 s add up to 3 s, more than one waking needs, yet the guest sleeps on:
  // progress is lost when the player steps away.
  for (int visit = 0; visit < 2; ++visit) {
    StandAt("Vip_Table_1/Seat1/WakeZone");
    Play(1.5);
    StepAside();
    Play(0.2);
  }
  EXPECT_TRUE(guest.IsSleeping());

  StandAt("Vip_Table_1/Seat1/WakeZone");
  Play(2.1);
  EXPECT_FALSE(guest.IsSleeping());
  EXPECT_EQ(PileOf("Vip_Table_1"), 30);
  StepAside();
  ASSERT_TRUE(PlayUntil([] { return Guests().empty(); }));
  // Checked once the guest has left, because the same object is used for the next visit and must
  // not carry over an offset from the couch.
  EXPECT_EQ(guest.GetObject().Find("Look")->LocalPosition(), engine::Vec3(0));
  EXPECT_EQ(Lounge().NeedInteractiveSpace(), 1);

  // The same guest, back from the pool.
  EXPECT_EQ(&Sleeper(), &guest);
  EXPECT_EQ(Lounge().GetCustomerServingIndex(guest), 1);
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(CouchTest, ThePlayerMustStepUpAnewForEachSleeper) {
  OpenLounge();
  StandAt("Vip_Table_1/Seat1/WakeZone");
  Sleeper();
  ASSERT_TRUE(PlayUntil([] { return Guests().empty(); }));
  // The first seat has to be clear, or the second guest would sit at the other one, out of the
  // player's reach, and his sleeping on would prove nothing.
  ASSERT_FALSE(Lounge().GarbageSpawners[0]->HasProduct());

  CouchCustomer& second = Sleeper();
  Play(5);
  EXPECT_TRUE(second.IsSleeping());
}

TEST_F(CouchTest, AManagerWakesOneSeatAtATimeAndRaisesThePay) {
  OpenLounge();
  CouchCustomer& first = Sleeper();
  CouchCustomer& second = Sleeper();
  InstanceManager::Instance()->SetVIPMultiply("Vip_Table_9", 9, 0, true);
  EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("Vip_Table_9")));

  InstanceManager::Instance()->SetVIPMultiply("Vip_Table_1", 0.5f, 0, true);
  // The manager spends about 2 s on each guest in turn, so the second is still asleep at 3.9 s and
  // has paid by 4.2 s. Each pays 30 raised by half, which is 45, and the two make 90.
  Play(3.9);
  EXPECT_FALSE(first.IsSleeping());
  EXPECT_TRUE(second.IsSleeping());
  Play(0.3);
  EXPECT_EQ(PileOf("Vip_Table_1"), 90);
}

TEST_F(CouchTest, AWaiterWakesItsOwnSeatAndIsSavedOnce) {
  OpenLounge();
  Lounge().EnableVIPWaiter(1, true);
  Lounge().EnableVIPWaiter(1, true);
  EXPECT_THAT(Data().SceneData.VIPWaiterUnlockStateDic["Vip_Table_1"], testing::ElementsAre(1));

  // Nobody enables the waiter again after the restart. He comes back from the saved list and
  // attends index 1, the seat of the second guest.
  Restart();
  EnterShop();
  CouchCustomer& unattended = Sleeper();
  CouchCustomer& attended = Sleeper();
  Play(2.1);
  EXPECT_TRUE(unattended.IsSleeping());
  EXPECT_FALSE(attended.IsSleeping());
}

TEST_F(CouchTest, TheEarliestSleeperIsFoundToTheSecond) {
  OpenLounge();
  // SmokeTime holds off sleep: the guest sent first, with 10 s, drops off after the one sent 7 s
  // later with 1 s. That makes the order of sending differ from the order of sleeping.
  Lounge().SmokeTime = 10;
  CouchCustomer& listedFirst = SendVip();
  Play(7);
  Lounge().SmokeTime = 1;
  CouchCustomer& asleepFirst = Sleeper();
  ASSERT_TRUE(PlayUntil([&] { return listedFirst.IsSleeping(); }));
  // As floats the two stamps are equal, so a search that narrowed them could not tell which guest
  // slept first.
  ASSERT_EQ(static_cast<float>(listedFirst.SleepStartTimeStamp()),
            static_cast<float>(asleepFirst.SleepStartTimeStamp()));
  EXPECT_EQ(EarliestSleeper(), &asleepFirst);

  // A waiter at index 1 takes that seat's sleeper out of the search, which leaves the guest who
  // fell asleep later.
  Lounge().EnableVIPWaiter(1, false);
  EXPECT_EQ(EarliestSleeper(), &listedFirst);
}

TEST_F(CouchTest, AGuestWaitsUntilACouchOpens) {
  EnterShop();
  auto* door = Area().GetObject().GetAllInChildren<CustomerAssigner>().back();
  // The reference cast throws std::bad_cast if this door hands out another kind of guest.
  auto& guest = dynamic_cast<CouchCustomer&>(door->Assign(nullptr, {}));
  const engine::Vec3 atDoor = guest.GetObject().Position();
  Play(5);
  EXPECT_EQ(guest.GetObject().Position(), atDoor);
  EXPECT_THAT(errors, testing::Contains("No couch found for customer"));

  // Opening the couch is enough: the waiting guest finds it without being sent in again.
  Open({"Vip_Table_1"});
  EXPECT_TRUE(PlayUntil([&] { return guest.IsSleeping(); }, 50));
}

TEST_F(CouchTest, TheConsoleSendsInWakesAndClearsUpAfterAGuest) {
  OpenLounge();
  const Console& console = Console::Instance();
  // The rate has to be raised before the guest is added, since it decides whether that guest is a
  // VIP.
  console.Execute("AddVIPCustomerRate");
  console.Execute("AddCustomer");
  ASSERT_TRUE(PlayUntil([] { return EarliestSleeper(); }));
  console.Execute("WakeUpAllVIP");
  ASSERT_TRUE(PlayUntil([] { return Guests().empty(); }));
  EXPECT_TRUE(Lounge().NeedInteractive());
  console.Execute("ClearAllGarbage");
  EXPECT_FALSE(Lounge().NeedInteractive());
  console.Execute("SetBackVIPCustomerRate");
  EXPECT_FALSE(Area().IsVIP());
}

TEST_F(CouchTest, PresentersFollowTheirOwnSeat) {
  OpenLounge();
  engine::Object& props = Spawn(R"({"children": [
    {"name": "Curtain0", "CouchCurtainAnim": {"index": 0, "closeScale": 2}},
    {"name": "Curtain1", "CouchCurtainAnim": {"index": 1, "closeScale": 2}},
    {"name": "Stool", "CouchObjectAnim": {"OnEnterDelay": 1, "OnCustomerEnterlocalPosition": [0, 0, 1]}},
    {"name": "Lamp", "Model": "goods/cash", "children": [{"name": "Vacant"}], "VipAnimHelper": {
      "onEnterActiveComponents": [{"on": ".", "component": "Model"}], "onLeaveActiveObjects": ["Vacant"]}}]})",
                                &Lounge().GetObject());
  const auto expectTaken = [&](bool taken) {
    EXPECT_EQ(props.Find("Curtain0")->LocalScale().x, taken ? 2 : 1);
    // Curtain1 is tied to the empty second seat and keeps its scale throughout. The stool and the
    // lamp name no index and follow the first seat.
    EXPECT_EQ(props.Find("Curtain1")->LocalScale().x, 1);
    EXPECT_EQ(props.Find("Stool")->LocalPosition().z, taken ? 1 : 0);
    EXPECT_EQ(props.Find("Lamp")->Components().front()->Enabled(), taken);
    EXPECT_EQ(props.Find("Lamp/Vacant")->IsActive(), !taken);
  };
  Step();
  expectTaken(false);
  CouchCustomer& guest = Sleeper();
  expectTaken(true);
  guest.WakeUp();
  Play(1.1);
  expectTaken(false);
}

TEST_F(CouchTest, LeavingTheStoreAsAGuestGetsUpLeavesNothingBehind) {
  OpenLounge();
  // The store is left without a step in between, so whatever the waking has set going is cut off
  // halfway and must not leave a pickable in the world.
  Sleeper().WakeUp();
  LeaveStore();
  EXPECT_THAT(engine::World::Instance().FindAll<Pickable>(), testing::IsEmpty());
  EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Tolvane
