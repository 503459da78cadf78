/*
 * Drives the unlock manager through a small store and checks the pads, saved progress, camera
 * trips and level locks that follow. Each test writes its rows, opens the store, then unlocks
 * through the manager or a pad and plays time forward. Unlocking a group frees its pad, which can
 * bring up the next one, a camera visit or a level marker. Camera trips share one queue, so what a
 * popup or the tutorial holds back shows up later.
 */
#include "UnlockTest.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/EventBus.h"
#include "game/interface/hud/UIManager.h"
#include "game/progression/unlocks/StoreLevelUnlocker.h"
#include "game/progression/unlocks/StoreUpgradeCanvas.h"
#include "game/tutorial/TutorialUnlockerPayload.h"

namespace Tolvane {
namespace {

class UnlockManagerTest : public UnlockTest {
 protected:
  static bool IsCameraAway() { return At<engine::VirtualCamera>("Unlocks/FocusCamera").IsLive(); }
  // Null while no level lock is on show, which the tests use as their check that there is none.
  static StoreLevelUnlocker* Marker() { return engine::World::Instance().FindFirst<StoreLevelUnlocker>(); }
};

TEST_F(UnlockManagerTest, PadsFollowTheGraphAndStandOnTheGround) {
  // Row 4_1 names 1_1 and 2_1 as its precondition, so it gets no pad until both are unlocked.
  Open(R"([{"BranchOrder": "1_1", "ID": "Shelf_A"}, {"BranchOrder": "2_1", "ID": "Shelf_B"},
           {"BranchOrder": "3_1", "ID": "Storage"},
           {"BranchOrder": "4_1", "ID": "Area_1", "BehaviourName": "CustomUnlockEvent", "PreCondition": "1_1, 2_1"}])");
  EXPECT_EQ(Pads(), "1_1 2_1 3_1");
  EXPECT_EQ(Pad("3_1").GetObject().Name(), "Unlocker_2");
  // Pads lie 0.01 above what is under them. Shelf_A's pad shares the shelf's own position and
  // still has to land on the ground at 0; the pad of Shelf_B is over the stage, whose top is at
  // 0.4, hence 0.41.
  EXPECT_NEAR(Pad("1_1").GetObject().Position().y, 0.01f, 1e-3) << "not on top of the shelf that it will build";
  EXPECT_NEAR(Pad("2_1").GetObject().Position().y, 0.41f, 1e-3);

  Manager().UnlockNext();
  EXPECT_EQ(Pads(), "2_1 3_1");
  // The ID matches without regard to case. The new pad 4_1 takes a freed place in the pool ahead
  // of 3_1, so the list is not in branch order.
  Manager().UnlockToBranchOrderID(2, 1, "shelf_b");
  EXPECT_EQ(Pads(), "4_1 3_1");
  Step();
  EXPECT_FALSE(IsCameraAway());
}

TEST_F(UnlockManagerTest, APaidRowTakesEffectOnceAndIsSavedWithinASecond) {
  constexpr auto kRows = R"([
    {"BranchOrder": "1_1", "ID": "Shelf_A", "AddStar": 3, "AdCashReward": 50, "OfflineRewardSpeed": 10},
    {"BranchOrder": "2_1", "ID": "Area_1", "BehaviourName": "CustomUnlockEvent", "AdCashReward": 80, "OfflineRewardSpeed": 4}])";
  Open(kRows);
  EXPECT_FALSE(At("Shelf_A").IsActive());
  EXPECT_TRUE(At("Area/Locked").IsActive());
  int shownStars = 0;
  int announcements = 0;
  Data().OnStarChange.Add(Manager(), [&](int, int after) { shownStars = after; });
  engine::EventBus::Subscribe<Quenby::TUTORIAL_SYSTEM::TutorialUnlockerPayload>(Manager(), [&] { ++announcements; });
  Play(1);

  // The repeated call must not pay again: the stars end at 3, not 6. They reach the listener with
  // a delay, so the count is still 0 right after the calls.
  Manager().OnUnlock(1, 1, "Shelf_A");
  Manager().OnUnlock(1, 1, "Shelf_A");
  EXPECT_EQ(shownStars, 0);
  EXPECT_TRUE(PlayUntil([&] { return shownStars == 3; }, 3));
  EXPECT_EQ(announcements, 2);
  Manager().OnUnlock(2, 1, "Area_1");
  EXPECT_FALSE(At("Area/Locked").IsActive() || At("Shade/Locked").IsActive());
  // This second is the time within which the second row must reach the save, since the crash
  // follows at once.
  Play(1);

  Crash();
  Open(kRows);
  EXPECT_EQ(Pads(), "");
  EXPECT_TRUE(At("Shelf_A").IsActive());
  EXPECT_FALSE(At("Area/Locked").IsActive() || At("Shade/Locked").IsActive());
  EXPECT_EQ(Data().CurrentStoreStar(), 3);
  // The later row raises the advert cash from 50 to 80, but its offline speed of 4 does not lower
  // the 10 already reached.
  EXPECT_EQ(Data().SceneData.CurrentAdCashReward, 80);
  EXPECT_EQ(Data().CurrentOfflineRewardSpeed(), 10);
}

TEST_F(UnlockManagerTest, TheCameraVisitsWhatWasBuiltThenTheNextPad) {
  Open(
      R"([{"BranchOrder": "1_1", "ID": "Shelf_A", "CamFocusTarget": 1}, {"BranchOrder": "1_2", "ID": "Shelf_B", "CamFocusUnlocker": 1}])");
  Pad("1_1").PerformUnlock();
  engine::Object& next = Pad("1_2").GetObject();
  Play(1.1);
  EXPECT_TRUE(IsCentredOnScreen(At("Shelf_A").Position())) << "the time spent travelling does not count";
  // The next pad stays at scale 0 while the camera is still at the shelf, so it can grow in view
  // when its turn comes.
  EXPECT_EQ(next.LocalScale().x, 0);
  EXPECT_TRUE(PlayUntil([&] { return IsCentredOnScreen(next.Position()); }, 2));
  EXPECT_TRUE(PlayUntil([] { return !IsCameraAway(); }, 1.1));
}

TEST_F(UnlockManagerTest, TheCameraWaitsWhileTheTutorialMasksTheScreen) {
  Open(R"([{"BranchOrder": "1_1", "ID": "Shelf_A"}])");
  UIManager::Instance()->isTutorialMaskOpen = [] { return true; };
  Manager().CameraViewAllNextUnlock(1);
  EXPECT_FALSE(PlayUntil([] { return IsCameraAway(); }, 3));
  UIManager::Instance()->isTutorialMaskOpen = nullptr;
  // The request was kept while the mask was up, so the camera leaves almost at once and needs no
  // new call.
  EXPECT_TRUE(PlayUntil([] { return IsCameraAway(); }, 0.1));
}

TEST_F(UnlockManagerTest, LostTargetsAndDroppedRequestsLeaveNothingBehind) {
  Open(R"([{"BranchOrder": "1_1", "ID": "Shelf_A"}])");
  engine::Object* anchor = Manager().ConvertPosToTransform({});
  Manager().CameraAnim(anchor, 0);
  // A visit of zero length gives its anchor back, so the next position gets the same object and
  // not a new one.
  EXPECT_EQ(Manager().ConvertPosToTransform({}), anchor);

  // Shelf_A has not been built yet, so it is inactive and the request is refused with an error.
  Manager().CameraAnim(&At("Shelf_A"), 1);
  EXPECT_THAT(errors, testing::ElementsAre("UnlockManager CameraAnim _transform is null or not active"));

  engine::Object& far = Spawn(R"({"at": [500, 0, 0]})");
  Manager().CameraAnim(&far, 1);
  // The second request would hold the camera for 50 seconds. Destroying the target has to end the
  // running visit and drop the queued one too.
  Manager().CameraAnim(&far, 50);
  far.Destroy();
  Play(1.2);
  EXPECT_FALSE(IsCameraAway());
}

TEST_F(UnlockManagerTest, ALockGivesWayToItsPadOnceTheLevelUpHasBeenSeen) {
  // Level 2 guards group 2_1, and its marker appears once 1_1 is unlocked.
  LockUntilLevel(2, "2_1", "1_1");
  Open(R"([{"BranchOrder": "1_1", "ID": "Shelf_A"}, {"BranchOrder": "2_1", "ID": "Shelf_B", "CamFocusUnlocker": 2}])");
  EXPECT_FALSE(Marker());
  Manager().UnlockNext();
  ASSERT_TRUE(Marker());
  EXPECT_EQ(Marker()->storeLevel, 2);

  // Ten stars are just enough for level 2, which opens the popup; the camera request after it has
  // to wait until that closes.
  Data().AddStar(10, true);
  Manager().CameraAnim(&At("Stage"), 1);
  Play(5);
  EXPECT_FALSE(IsCameraAway()) << "the queue waits behind the popup";
  EXPECT_TRUE(Marker());

  At<StoreUpgradeCanvas>("StoreUpgradeCanvas").Close();
  EXPECT_TRUE(PlayUntil([] { return !Marker() && Pad("2_1").GetObject().LocalScale().x == 1; }, 6));
}

TEST_F(UnlockManagerTest, PastTheEndOfItsTablesAStoreKeepsTheLastLock) {
  LockUntilLevel(2, "2_1", "1_1");
  LockUntilLevel(4, "2_1", "1_1");
  Data().GetStoreDataGlobalByIdx(0).RebirthLevel = 9;
  Open(R"([{"BranchOrder": "1_1", "ID": "Shelf_A"}, {"BranchOrder": "2_1", "ID": "Shelf_B"}])");
  // 30 stars reach level 3, so the lock of level 2 is passed and the lock of level 4 still holds.
  // UnlockAll therefore stops before Shelf_B.
  Data().CurrentStoreDataGlobal().Star = 30;
  Manager().UnlockAll();
  ASSERT_TRUE(Marker());
  EXPECT_EQ(Marker()->storeLevel, 4);
  EXPECT_FALSE(At("Shelf_B").IsActive());
}

TEST_F(UnlockManagerTest, TheNextStoreIsSoldOnlyInAMainStoresFirstLife) {
  const struct {
    int store, rebirths;
    bool offered, opensNext;
  } cases[] = {{0, 1, false, false}, {2, 0, false, false}, {1, 0, true, false}, {0, 0, true, true}};
  for (const auto& [store, rebirths, offered, opensNext] : cases) {
    SCOPED_TRACE(store);
    Restart();
    Data().GetStoreDataGlobalByIdx(store).RebirthLevel = rebirths;
    Open(
        R"([{"BranchOrder": "1_1", "ID": "Shelf_A"}, {"BranchOrder": "1_2", "ID": "Car", "BehaviourName": "UnlockNewStore"}])",
        store);
    // Set after Open, because opening the store is what creates the stage.
    ConfigManager::Instance()->nextStoreUnlockerPoint = At("Stage");
    Manager().UnlockAll();
    EXPECT_EQ(Data().IsUnlocked(1, 2, "Car"), offered);
    EXPECT_EQ(Data().IsSceneLocked(store + 1), !opensNext);
    // Store 0 is in both the first and the last case, so the unlocked rows are emptied before the
    // car is asked about again.
    Data().SceneData.BranchOrderIDToConfigSaveDataDic.clear();
  }
}

}  // namespace
}  // namespace Tolvane
