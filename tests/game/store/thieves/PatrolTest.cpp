/*
 * Covers the guard's duty and his route. He is inactive until a security boost or a purchase puts
 * him on duty, and goes back to his standing point when a boost ends without a purchase. On duty
 * he also catches thieves, which the last test plays through with a real thief and a pile of
 * money.
 */
#include "engine/core/World.h"
#include "game/data/persistence/RealTimer.h"
#include "game/gameplay/stations/MoneySpawner.h"
#include "game/store/thieves/Patrol.h"
#include "game/store/thieves/PatrolAssigner.h"
#include "game/store/thieves/Thief.h"
#include "game/store/thieves/ThiefAssigner.h"
#include "support/StaffTest.h"

namespace Tolvane {
namespace {

using State = Patrol::State;

class PatrolTest : public StaffTest {
 protected:
  PatrolTest() {
    Spawn(R"({"template": "BootingMisc/PlayClocks"})");
    Spawn(R"({"template": "services/ad_manager"})");
    OpenStore();
    // The store opened its facilities after the hut had placed him.
    Guards().ReGeneratePoints();
  }

  static Patrol& Guard() { return *engine::World::Instance().FindFirst<Patrol>(); }
  static PatrolAssigner& Guards() { return *Staff().patrolAssigner; }
};

TEST_F(PatrolTest, HisRouteVisitsTheNearestPointNextFromTheFirstOn) {
  using Points = std::vector<engine::Vec3>;
  // The route keeps the first point and then goes to the nearest one left. In the last case (4, 0,
  // 0) is 4 away from the start and the origin about 5.7, so the origin comes last although it is
  // listed second.
  const struct {
    Points points;
    Points route;
  } cases[] = {
      {{}, {}},
      {{{0, 0, 0}, {5, 0, 0}, {1, 0, 0}, {3, 0, 0}}, {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {5, 0, 0}}},
      // On a tie the one listed first is taken.
      {{{0, 0, 0}, {-2, 0, 0}, {2, 0, 0}}, {{0, 0, 0}, {-2, 0, 0}, {2, 0, 0}}},
      {{{4, 0, 4}, {0, 0, 0}, {4, 0, 0}}, {{4, 0, 4}, {4, 0, 0}, {0, 0, 0}}},
  };
  for (const auto& [points, route] : cases) EXPECT_EQ(PatrolAssigner::FindGreedyPath(points), route);
}

TEST_F(PatrolTest, ABoostPutsHimOnDutyUntilItEndsAndThenHeGoesHome) {
  Play(1);
  EXPECT_EQ(Guard().CurrentState(), State::Deactive);
  Data().AddSecurityBufferSeconds(20);
  Play(0.5);
  EXPECT_NE(Guard().CurrentState(), State::Deactive);
  EXPECT_GE(Guard().GetPatrolPointCount(), 3);
  // The boost lasts 20 seconds, but he may finish what he is doing, hence the longer limit.
  EXPECT_TRUE(PlayUntil([] { return Guard().CurrentState() == State::Deactive; }, 60));
  EXPECT_FALSE(Misc::RealTimer::IsSecurityBufferOn());
  EXPECT_TRUE(PlayUntil([] { return Guards().IsPatrolAtStandingPoint(); }));
}

TEST_F(PatrolTest, ABoughtGuardStaysOnDutyWhenABoostEnds) {
  Data().CurrentStoreDataGlobal().SceneShopSaveData.hasPurchasePatrol = true;
  Data().AddSecurityBufferSeconds(5);
  // Eight seconds outlast the boost of five, so the purchase alone keeps him on duty. The direct
  // call below must not send him home either.
  Play(8);
  EXPECT_NE(Guard().CurrentState(), State::Deactive);
  Guards().SetPatrolDeactive();
  EXPECT_NE(Guard().CurrentState(), State::Deactive);
}

TEST_F(PatrolTest, OnDutyHeRunsToAStealingThiefAndCatchesHim) {
  DailyTaskData& tasks = Data().GlobalData.DailyTaskPersistData;
  tasks.NowDayTaskType = {DailyTaskType::CatchThief};
  // The boost must outlast both waits below, which together may take 180 seconds.
  Data().AddSecurityBufferSeconds(600);
  // Without money in the pile the thief would loiter and never reach Stealing.
  At<MoneySpawner>("#Counter_1/Pile").SpawnMoneyByCustomer({}, 1000, 100);
  Staff().thiefAssigner->Assign();
  Thief& thief = *engine::World::Instance().FindFirst<Thief>();
  ASSERT_TRUE(PlayUntil([&] { return thief.CurrentState() == Thief::ThiefState::Stealing; }, 120));
  EXPECT_TRUE(PlayUntil([&] { return thief.CurrentState() == Thief::ThiefState::GetCaught; }, 60));
  // One catch is one step of the day's task, however it was made.
  EXPECT_EQ(tasks.NowDayTaskProgress[0], 1);
}

}  // namespace
}  // namespace Tolvane
