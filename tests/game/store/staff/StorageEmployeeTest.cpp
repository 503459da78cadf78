/*
 * Follows the porter between the point where he loads and the one where he unloads, including his
 * wait while every storage is full. He is found by name in the scene once the assigner has hired
 * him.
 */
#include "game/gameplay/stations/PickableStockpiler.h"
#include "game/store/staff/StorageEmployee.h"
#include "game/store/staff/StorageEmployeeAssigner.h"
#include "support/StaffTest.h"

namespace Tolvane::Brimwork::Workers {
namespace {

class StorageEmployeeTest : public StaffTest {
 protected:
  static constexpr engine::Vec3 kLoadPoint{2, 0, 10};
  static constexpr engine::Vec3 kUnloadPoint{-3, 0, 8.5f};

  bool PlayUntilPorterStandsAt(engine::Vec3 point) {
    const auto& porter = At<StorageEmployee>("Porter");
    return PlayUntil([&] { return porter.IsInteractable() && engine::Distance(porter.Position(), point) < 0.4f; });
  }
};

TEST_F(StorageEmployeeTest, WaitsWithHisGoodsUntilAStorageHasRoomAndIsBackAfterARestart) {
  OpenStore();
  Staff().storageEmployeeAssigner->Assign();
  ASSERT_TRUE(PlayUntilPorterStandsAt(kLoadPoint));
  ASSERT_TRUE(PlayUntilPorterStandsAt(kUnloadPoint));
  // Ten seconds at full storages change nothing: he stays put and does not count as unloading.
  Play(10);
  EXPECT_TRUE(At<StorageEmployee>("Porter").IsInteractable());
  EXPECT_FALSE(Staff().HasAnyStorageEmployeeDoingUnloading());

  auto& storage = At<PickableStockpiler>("#Storage_Seed_1");
  storage.GetProduct();
  // One product taken makes room for one. The storage is full again within 1.9 seconds, but the
  // unloading lasts until about 2 seconds have passed.
  Play(1.9);
  EXPECT_TRUE(storage.IsFullIfLimited());
  EXPECT_TRUE(Staff().HasAnyStorageEmployeeDoingUnloading());
  Play(0.3);
  EXPECT_FALSE(Staff().HasAnyStorageEmployeeDoingUnloading());

  Restart();
  OpenStore();
  EXPECT_TRUE(PlayUntilPorterStandsAt(kLoadPoint));
}

TEST_F(StorageEmployeeTest, GoesBackForMoreWhenHeArrivesEmptyHanded) {
  // Without its source the porter finds nothing to load, yet he must walk on and return.
  OpenStore(R"("overrides": {"Source": null})");
  Staff().storageEmployeeAssigner->Assign();
  for (const engine::Vec3& point : {kLoadPoint, kUnloadPoint, kLoadPoint}) EXPECT_TRUE(PlayUntilPorterStandsAt(point));
}

}  // namespace
}  // namespace Tolvane::Brimwork::Workers
