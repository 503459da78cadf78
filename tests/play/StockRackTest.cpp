#include <fmt/format.h>

#include "PlayTest.h"
#include "ShippedStores.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"

namespace Tolvane {
namespace {

using engine::Vec3;

// A new player reads the footprints in front of a rack as the place to stand. Wherever on them he stops, and however
// he turns, the rack fills his hands; a step beyond them, it does not.
class StockRackTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  static Brimwork::InventoryManager& Hands() { return Player().Require<Brimwork::InventoryManager>(); }

  // Puts the player down there with empty hands and gives him a moment.
  int TakenStandingAt(Vec3 place) {
    Player().SetPosition(Vec3(0, 0, -40));
    rig.Wait(0.2);
    Hands().ReleaseAll();
    Player().SetPosition(place);
    rig.Wait(1);
    return Hands().GetAllVisiblePickableCount();
  }
};

TEST_P(StockRackTest, TheMarkerIsWhereARackServes) {
  Run(GoToShopSteps(GetParam()) + "\nwait 2\nconsole UnlockAll\nwait 3");
  ASSERT_FALSE(Store().activeStorages.empty());
  for (const StorageShelf* rack : Store().activeStorages) {
    const engine::Object& marker = *rack->GetObject().Find("Spot");
    const Vec3 middle = engine::Flat(marker.Position());
    const Vec3 out = engine::Normalized(engine::Flat(middle - rack->GetObject().Position()));
    const Vec3 side(out.z, 0, -out.x);
    // Anywhere that his feet touch the footprints.
    const float reach = 0.6f;
    for (const Vec3 offset : {Vec3(0), side * reach, -side * reach, out * reach, (out + side) * reach * 0.7f}) {
      const Vec3 place = middle + offset;
      EXPECT_GT(TakenStandingAt(place), 0) << rack->ID << " gives nothing at " << place.x << " " << place.z;
    }
    EXPECT_EQ(TakenStandingAt(middle + out * 1.2f), 0) << rack->ID << " reaches too far out";
  }
  EXPECT_EQ(Reading("errors"), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, StockRackTest, testing::ValuesIn(ShippedStores()));

}  // namespace
}  // namespace Tolvane
