/*
 * Plays a thief's visit: he comes on a timer, loiters until there is money, steals in small
 * takings and then gets away or is stopped by the player's touch. The tests share the pile at the
 * first counter, whose value shows what was taken. The player's freedom to move is a flag outside
 * the store, so a fight must give it back however it ends.
 */
#include "engine/physics/Collider.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/gameplay/stations/MoneySpawner.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/thieves/TheftPlan.h"
#include "game/store/thieves/Thief.h"
#include "game/store/thieves/ThiefAssigner.h"
#include "support/StaffTest.h"

namespace Tolvane {
namespace {

using State = Thief::ThiefState;

class ThiefTest : public StaffTest {
 protected:
  // Counts active thieves; one who has left is kept inactive for the next visit and does not
  // count.
  static int ThievesOut() { return static_cast<int>(engine::World::Instance().FindAll<Thief>().size()); }
  static MoneySpawner& Pile() { return At<MoneySpawner>("#Counter_1/Pile"); }
  static bool PlayerCanMove() { return UIJoystick::Flags().EnableForFightingThief; }

  bool PlayUntilState(State state) {
    return PlayUntil([&] { return At<Thief>("Thief 0").CurrentState() == state; });
  }
  void LetThiefStart() {
    // The money has to be there first, or he would wait at a shelf.
    Pile().SpawnMoneyByCustomer({}, 1000, 100);
    Staff().thiefAssigner->Assign();
    ASSERT_TRUE(PlayUntilState(State::Stealing));
  }
  // Without reaching for the pile beside him.
  void TouchThief() {
    for (engine::Collider* collider : At("#Player").GetAllInChildren<engine::Collider>()) {
      // With his triggers off the player picks up no money, so what reaches the till is the loot
      // alone.
      collider->SetEnabled(!collider->IsTrigger());
    }
    At("#Player").SetPosition(At("Thief 0").Position());
    Play(0.05);
  }
};

TEST_F(ThiefTest, ComesOnTimeOneAtOnceAndLoitersWhileThereIsNoMoney) {
  OpenStore();
  // The first thief is due after about 110 seconds: none at 109.5, one at 110.5. Calling Assign
  // while he is out adds no second.
  Play(109.5);
  EXPECT_EQ(ThievesOut(), 0);
  Play(1);
  Staff().thiefAssigner->Assign();
  EXPECT_EQ(ThievesOut(), 1);
  ASSERT_TRUE(PlayUntilState(State::WaitingAtShelf));
  TouchThief();
  Play(5);
  EXPECT_EQ(At<Thief>("Thief 0").CurrentState(), State::WaitingAtShelf);
  EXPECT_FALSE(At("Thief 0/Unmasked").IsActive());
}

TEST_F(ThiefTest, LeftAloneHeGetsAwayWithTheMoneyAndIsReused) {
  OpenStore();
  LetThiefStart();
  EXPECT_TRUE(Data().GlobalData.FirstShowThief);
  EXPECT_TRUE(At("Thief 0/Unmasked").IsActive());
  Play(8.5);
  // The theft takes about 17 seconds, so 8.5 are half of it. Sixteen takings of 20 leave 680 in
  // the pile.
  EXPECT_NEAR(Staff().thiefAssigner->GetThiefStealingProgress(), 0.5f, 0.01f);
  Play(8.6);
  EXPECT_FALSE(Staff().thiefAssigner->HasThiefStealing());
  ASSERT_TRUE(PlayUntil([] { return ThievesOut() == 0; }));
  EXPECT_EQ(Pile().GetTotalValue(), 1000 - 16 * 20);
  EXPECT_EQ(Data().GetMoney(), 0);

  LetThiefStart();
  EXPECT_EQ(engine::World::Instance().FindAll<Thief>(engine::Inactive::Include).size(), 1u);
}

TEST_F(ThiefTest, ATouchHoldsThePlayerAndPutsTheLootInTheTill) {
  OpenStore();
  LetThiefStart();
  Play(2.5);
  TouchThief();
  // The fight lasts about two seconds from the touch. Then the two takings of 20 go to the till
  // and not back to the pile, which stays at 960. The player is released a little later, and the
  // thief leaves after that.
  Play(1.8);
  EXPECT_EQ(Data().GetMoney(), 0);
  Play(0.4);
  EXPECT_EQ(Data().GetMoney(), 40);
  EXPECT_EQ(Pile().GetTotalValue(), 960);
  EXPECT_FALSE(PlayerCanMove());
  Play(1);
  EXPECT_TRUE(PlayerCanMove());
  EXPECT_EQ(ThievesOut(), 1);
  Play(2);
  EXPECT_EQ(ThievesOut(), 0);
}

TEST_F(ThiefTest, LeavingTheStoreDuringTheFightFreesThePlayer) {
  OpenStore();
  LetThiefStart();
  TouchThief();
  ASSERT_FALSE(PlayerCanMove());
  LeaveStore();
  EXPECT_TRUE(PlayerCanMove());
}

TEST_F(ThiefTest, TheHouseAndTheThievesWaitForTheirUnlockRow) {
  OpenStore(R"("overrides": {"Staff": {"StaffManager": {"patrolAndThiefShowCondition":
    {"showOnGameStart": false, "branch": 1, "order": 1, "id": "Counter_1", "spawnThiefImmediately": true}}}})");
  // Longer than the usual 110 seconds, so it is the missing unlock that keeps the thief away.
  Play(115);
  EXPECT_EQ(ThievesOut(), 0);
  EXPECT_FALSE(At("#House").IsActive());
  EXPECT_FALSE(At("#AtHome").IsActive()) << "the sleeping guard's mark goes with the hut";
  InstanceManager::Instance()->unlockManager->OnUnlock(1, 1, "Counter_1", false);
  Play(0.2);
  EXPECT_EQ(ThievesOut(), 1);
  EXPECT_TRUE(At("#House").IsActive());
  Play(1.2);
  EXPECT_TRUE(At("#AtHome").IsActive());
}

TEST_F(ThiefTest, NoneComesToAStoreWithoutAPatrolHouse) {
  OpenStore(R"("InstanceManager": {"patrolHouse": ""})");
  Staff().thiefAssigner->Assign();
  EXPECT_EQ(ThievesOut(), 0);
}

TEST_F(ThiefTest, APlaceToStealFromIsKeptAsItIsWhereThereIsNoFloor) {
  OpenStore();
  const engine::Vec3 preferred[] = {{52.5f, 0, 0}, {50, 0, 2}, {54, 0, 0}};
  // The spot 2 away is nearest and is taken. Seen from 57 the nearest is 3 away, and the answer is
  // instead a point 1.2 from the pile on that side.
  EXPECT_EQ(GetMoneyZoneStealPos({50, 0, 0}, preferred), preferred[1]);
  EXPECT_LT(engine::Distance(GetMoneyZoneStealPos({57, 0, 0}, preferred), {55.8f, 0, 0}), 0.01f);
}

}  // namespace
}  // namespace Tolvane
