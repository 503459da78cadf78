#include <fmt/format.h>

#include "ChoreWays.h"
#include "PlayTest.h"
#include "ShippedStores.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/stations/TrashBin.h"

namespace Tolvane {
namespace {

using Brimwork::InventoryCollectingZone;
using Brimwork::Processors::Sellers::TrashBin;
using engine::Vec3;

// The point of a stretch nearest to another.
Vec3 NearestOn(const ChoreWay& way, Vec3 point) {
  const Vec3 along = engine::Flat(way.to - way.from);
  const float length = glm::dot(along, along);
  const float share = length > 0 ? std::clamp(glm::dot(engine::Flat(point - way.from), along) / length, 0.0f, 1.0f) : 0;
  return engine::Flat(way.from + along * share);
}

// A bin frees full hands, so it takes goods from one who stops at it; one who only goes by with his goods, pausing a
// moment on the way as players do, keeps them.
class BinWaysTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  // Every bin that takes goods, at the middle of the zone where it takes them.
  static std::vector<std::pair<std::string, Vec3>> GoodsBins() {
    std::vector<std::pair<std::string, Vec3>> bins;
    for (const TrashBin* bin : engine::World::Instance().FindAll<TrashBin>()) {
      if (!bin->GetObject().IsActive() || !bin->GetObject().Get<InventoryCollectingZone>()) continue;
      bins.push_back({bin->GetObject().Path(), engine::Flat(bin->GetObject().Position())});
    }
    return bins;
  }

  void FillHands() {
    auto& hands = Player().Require<Brimwork::InventoryManager>();
    hands.ReleaseAll();
    Player().SetPosition(engine::Flat(Store().activeStorages.front()->GetObject().Find("Spot")->Position()));
    for (int wait = 0; wait < 20 && !hands.IsFull(); ++wait) Run("wait 0.5");
    ASSERT_TRUE(hands.IsFull());
  }

  // Only the bins are left to take what he carries.
  static void KeepEverythingButTheBinsFromTakingGoods() {
    for (InventoryCollectingZone* zone : engine::World::Instance().FindAll<InventoryCollectingZone>()) {
      if (!zone->GetObject().Get<TrashBin>()) zone->SetEnabled(false);
    }
    for (auto* zone : engine::World::Instance().FindAll<Brimwork::DetectingZoneRequiredInventoryCollectingZone>()) {
      zone->SetEnabled(false);
    }
    for (const auto& shelf : Store().activeShelves) {
      if (engine::Object* take = shelf->GetObject().Find("Take")) take->SetActive(false);
    }
  }

  static Vec3 Walkable(Vec3 point) { return engine::Navigation::Instance().NearestPoint(point, 2).value_or(point); }

  void Walk(Vec3 to) { Run(fmt::format("walk-to {:.2f} {:.2f}", to.x, to.z)); }
};

TEST_P(BinWaysTest, GoodsAreKeptOnEveryWayPastABinAndLeftWhereHeStands) {
  const int store = GetParam();
  EnterWithStarsForEveryRow(store);
  std::vector<ChorePlace> places;
  std::set<std::string> seen;
  for (int step = 0; step < 200 && Reading("rows_done") < Reading("rows_total"); ++step) {
    AddPadsOnShow(places, seen);
    Run("console UnlockNext\nwait 2");
    AnswerTheWindows(0);
  }
  ASSERT_EQ(Reading("rows_done"), Reading("rows_total"));
  for (ChorePlace& place : ChorePlaces()) places.push_back(std::move(place));
  const std::vector<ChoreWay> ways = ChoreWays(places);
  const auto bins = GoodsBins();
  ASSERT_FALSE(bins.empty());
  KeepEverythingButTheBinsFromTakingGoods();
  auto& hands = Player().Require<Brimwork::InventoryManager>();

  // The player takes up about a metre round the bin's middle when he stands against it; a way that close goes by it.
  constexpr float kPassesWithin = 1.3f;
  int passes = 0;
  for (const auto& [bin, at] : bins) {
    std::set<std::pair<int, int>> tried;
    for (const ChoreWay& way : ways) {
      const Vec3 closest = NearestOn(way, at);
      if (engine::Distance(closest, at) > kPassesWithin) continue;
      // Ways that share a stretch are walked once.
      if (!tried.insert({engine::RoundToInt(closest.x * 2), engine::RoundToInt(closest.z * 2)}).second) continue;
      SCOPED_TRACE(fmt::format("{} past {}", way.name, bin));
      ++passes;
      FillHands();
      const int carried = hands.GetAllVisiblePickableCount();
      const Vec3 heading = engine::Normalized(engine::Flat(way.to - way.from));
      Player().SetPosition(Walkable(closest - heading * 2.5f));
      Walk(closest);
      // A moment's pause beside the bin, to look where to go next.
      Run("wait 0.6");
      Walk(Walkable(closest + heading * 2.5f));
      EXPECT_EQ(hands.GetAllVisiblePickableCount(), carried);
    }
    // One who stands at the bin is rid of what he holds.
    SCOPED_TRACE(bin);
    FillHands();
    Walk(at);
    Run("wait 3");
    EXPECT_TRUE(hands.IsEmpty());
  }
  RecordProperty("ways past bins", passes);
}

INSTANTIATE_TEST_SUITE_P(Stores, BinWaysTest, testing::ValuesIn(ShippedStores()));

}  // namespace
}  // namespace Tolvane
