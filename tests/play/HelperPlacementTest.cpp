/*
 * Unlocks a shipped store row by row and, before each unlock and once after the last, gathers the
 * world volumes of the hired helpers' trigger zones and of the unlock pads. Overlapping pairs go
 * by name into one set that grows over the whole run, so a clash that lasts many steps is reported
 * once and one that has since gone is still reported. The set has to be empty at the end.
 */
#include <set>

#include <fmt/format.h>

#include "PlayTest.h"
#include "ShippedStores.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/shop/circles/CircleAdBufferPoint.h"
#include "game/store/staff/AreaManagerStaff.h"
#include "game/store/staff/CleanBotStation.h"
#include "game/store/thieves/PatrolHouse.h"

namespace Tolvane {
namespace {

// The name carries the position, so it tells apart zones that share a path. The owner is the
// helper's object id, the same for each zone of one helper.
struct Spot {
  std::string name;
  int owner = 0;
  engine::Volume volume;
};

// The pads of hired help (a clean bot's dock, a manager's stand, a boost circle, the guard's hut) open an offer when
// the player stops on them, so none may lie where he stops to pay for something else at the same time.
class HelperPlacementTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  template <class T>
  static void Gather(std::vector<Spot>& spots) {
    for (const T* owner : engine::World::Instance().FindAll<T>()) {
      for (const engine::Collider* zone : owner->GetObject().template GetAllInChildren<engine::Collider>()) {
        // Solid colliders and switched-off zones open no offer, so they take up no room here.
        if (!zone->IsTrigger() || !zone->ActiveAndEnabled()) continue;
        if (const auto volume = zone->WorldVolume()) {
          spots.push_back(
              {fmt::format("{} at {:.1f}, {:.1f}", zone->GetObject().Path(), volume->center.x, volume->center.z),
               owner->GetObject().Id(), *volume});
        }
      }
    }
  }

  static std::vector<Spot> Helpers() {
    std::vector<Spot> helpers;
    Gather<CleanBotStation>(helpers);
    Gather<AreaManagerStaff>(helpers);
    Gather<PatrolHouse>(helpers);
    Gather<Brimwork::Interactables::CircleAdBufferPoint>(helpers);
    return helpers;
  }

  static std::vector<Spot> Pads() {
    std::vector<Spot> pads;
    for (const auto* pad : engine::World::Instance().FindAll<Brimwork::Interactables::Unlocker>()) {
      const auto* zone = pad->GetObject().Get<engine::Collider>();
      if (const auto volume = zone ? zone->WorldVolume() : std::nullopt) {
        pads.push_back({fmt::format("the pad for {} at {:.1f}, {:.1f}", pad->ID(), volume->center.x, volume->center.z),
                        pad->GetObject().Id(), *volume});
      }
    }
    return pads;
  }

  // What lies on what now, by name.
  static void Overlaps(std::set<std::string>& found) {
    const std::vector<Spot> helpers = Helpers();
    const std::vector<Spot> pads = Pads();
    for (const Spot& helper : helpers) {
      for (const Spot& pad : pads) {
        if (engine::Overlap(helper.volume, pad.volume)) found.insert(helper.name + " lies on " + pad.name);
      }
      for (const Spot& other : helpers) {
        // A helper's own zones may overlap each other. Comparing names keeps one of the two orders
        // of a pair: of A and B, just "B lies on A" is noted.
        if (other.owner != helper.owner && other.name < helper.name && engine::Overlap(helper.volume, other.volume)) {
          found.insert(helper.name + " lies on " + other.name);
        }
      }
    }
  }
};

TEST_P(HelperPlacementTest, NoHelperPadLiesOnAPadOfTheStore) {
  const int store = GetParam();
  EnterWithStarsForEveryRow(store);
  ASSERT_EQ(Reading("store"), store);
  // A store with nothing left to unlock would skip the loop and prove nothing.
  ASSERT_GT(Reading("rows_total"), Reading("rows_done"));
  std::set<std::string> found;
  bool anyHelper = false;
  // The cap ends the loop if a row refuses to unlock, and the count of rows after it then fails
  // the test.
  for (int step = 0; step < 200 && Reading("rows_done") < Reading("rows_total"); ++step) {
    Overlaps(found);
    anyHelper |= !Helpers().empty();
    Run("console UnlockNext\nwait 2");
    AnswerTheWindows(0);
  }
  // The loop looks before it unlocks, so what the last row brought is seen only here.
  Overlaps(found);
  EXPECT_EQ(Reading("rows_done"), Reading("rows_total"));
  EXPECT_TRUE(anyHelper);
  EXPECT_THAT(found, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stores, HelperPlacementTest, testing::ValuesIn(ShippedStores()));

}  // namespace
}  // namespace Tolvane
