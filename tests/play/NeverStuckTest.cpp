/*
 * Plays each shipped store in ways that could leave the player without a next step: short of
 * money, with hands full, shut in or off the floor. SetUp enters the store and keeps `start`, the
 * place that CanWalkHome later needs a path back to. Pads are opened directly with PerformUnlock,
 * and Settle follows to let the store change and to leave any window before the next step.
 */
#include "drive/Popups.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/PickablePool.h"
#include "game/gameplay/stations/TrashBin.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "play/PlayTest.h"
#include "play/ShippedStores.h"

namespace Tolvane {
namespace {

// Whatever the player does in a store, there is a way on.
class NeverStuckTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Run("console DisableBIAD");
    if (GetParam() != 0) Run(GoToShopSteps(GetParam()));
    Settle(4);
    // Taken only after settling, once the player stands in the store under test.
    start = Player().Position();
  }

  static std::vector<Unlocker*> Pads() { return Store().unlockManager->ShowingUnlockers(); }

  void Settle(double seconds) {
    rig.Wait(seconds);
    drive::BackOutToTheStore(rig, hand);
  }

  testing::AssertionResult CanWalkHome() const {
    engine::Navigation& navigation = engine::Navigation::Instance();
    const engine::Vec3 at = Player().Position();
    // A height of 0.5 fails at once, as does a place over 0.8 from the walkable floor; a path that
    // gets only part of the way is not enough either.
    if (std::abs(at.y) < 0.3f && navigation.NearestPoint(at, 0.8f) && navigation.FindPath(at, start).complete) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "stranded at " << at.x << ", " << at.y << ", " << at.z;
  }

  // A pad that is entered while another is still underfoot takes no money.
  static void ExpectApart(const std::vector<Unlocker*>& pads) {
    constexpr float kPadAndPlayer = 2.2f;
    for (const Unlocker* pad : pads) {
      for (const Unlocker* other : pads) {
        const engine::Vec3 gap = glm::abs(pad->GetObject().Position() - other->GetObject().Position());
        // The loops meet each pair twice and each pad with itself, so only one order is checked.
        // The larger of the two gaps decides: 2.3 by 0 passes, 1.5 by 1.5 does not.
        EXPECT_TRUE(pad <= other || std::max(gap.x, gap.z) >= kPadAndPlayer - 0.01f)
            << pad->ID() << " and " << other->ID() << " are " << std::max(gap.x, gap.z) << " apart";
      }
    }
  }

  drive::Hand hand{[this] { rig.Frame(); }};
  engine::Vec3 start;
};

TEST_P(NeverStuckTest, TheFirstMoneyCanOnlyBeSpentOnGettingToTheFirstSale) {
  double left = Reading("floor_money");
  while (Store().activeCounters.empty() || Store().activeShelves.empty() || Store().activeStorages.empty()) {
    ASSERT_EQ(Pads().size(), 1);
    Unlocker& pad = *Pads().front();
    ASSERT_FALSE(pad.UnlockNeedPickable()) << pad.ID();
    // The price is taken off here, within the check, because the pad is opened without paying:
    // from 100, pads at 40 and 50 leave 60, then 10.
    ASSERT_GE(left -= pad.RequiredResource(), 0) << pad.ID();
    pad.PerformUnlock();
    Settle(3);
  }
}

TEST_P(NeverStuckTest, FromTheStartThereIsABinForEveryProduct) {
  auto& hands = Player().Require<InventoryManager>();
  for (const auto& kind : Store().currentStoreAllPickableDefinitions) hands.AddPickable(kind->Pool->TakeAt(start));
  for (const TrashBin* bin : engine::World::Instance().FindAll<TrashBin>()) {
    // A bin that cannot be reached from the start is no help yet, so whatever only it would take
    // stays in hand and fails the test.
    if (!engine::Navigation::Instance().FindPath(start, bin->GetObject().Position()).complete) continue;
    hand.WalkTo(bin->GetObject().Position());
    rig.Wait(3);
  }
  EXPECT_TRUE(hands.IsEmpty());
}

TEST_P(NeverStuckTest, PadsBoughtInAnyOrderFinishTheStoreAndNeverShutThePlayerIn) {
  engine::Random dice(GetParam());
  // Settling as the loop's step means that the pads are read again only after the last unlock has
  // played out.
  for (; !Pads().empty(); Settle(3)) {
    const auto pads = Pads();
    ExpectApart(pads);
    Unlocker& pad = *dice.Pick(pads);
    // Copied before the unlock, so the later messages do not depend on the pad.
    const std::string row = pad.ID();
    const engine::Vec2 aside = dice.InUnitDisc() * 0.8f;
    const auto spot =
        engine::Navigation::Instance().NearestPoint(pad.GetObject().Position() + engine::Vec3(aside.x, 0, aside.y), 1);
    ASSERT_TRUE(spot) << row;
    Player().SetPosition(*spot);
    ASSERT_TRUE(CanWalkHome()) << "on the pad of " << row;
    pad.PerformUnlock();
    Settle(1);
    // The player still stands where the pad was, so anything that opens around him and blocks the
    // way shows here.
    ASSERT_TRUE(CanWalkHome()) << "after opening " << row;
  }
  EXPECT_EQ(Reading("rows_done"), Reading("rows_total"));
}

TEST_P(NeverStuckTest, RunningAtWallsLeadsNeitherOffTheFloorNorOntoTheFurniture) {
  constexpr engine::Vec2 kThumb{270, 300};
  engine::Random dice(GetParam());
  Data().AddMovementBufferSeconds(1000);
  for (int run = 0; run < 120; ++run) {
    hand.Drag(kThumb, kThumb + engine::Normalized(dice.InUnitDisc()) * 50.0f, dice.Range(0.3f, 2.5f));
    const engine::Vec3 at = Player().Position();
    // Climbing onto furniture or falling off the floor both show as a change of height.
    ASSERT_NEAR(at.y, 0, 0.1) << "at " << at.x << ", " << at.z;
    // Waits no time, but leaves a window that the run may have opened.
    Settle(0);
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, NeverStuckTest, testing::ValuesIn(ShippedStores()));

}  // namespace
}  // namespace Tolvane
