#include <map>
#include <set>

#include <fmt/format.h>

#include "ChoreWays.h"
#include "PlayTest.h"
#include "ShippedStores.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/data/config/UnlockConfig.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/stations/MoneySpawner.h"
#include "game/gameplay/zones/CustomerDetectingZone.h"
#include "game/gameplay/zones/DetectingZone.h"
#include "game/gameplay/zones/InventoryCollectingZone.h"
#include "game/gameplay/zones/InventoryFeedingZone.h"
#include "game/progression/unlocks/StoreLevelUnlocker.h"
#include "game/shop/circles/CircleAdBufferPoint.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/Counter.h"
#include "game/store/facilities/Shelf.h"
#include "game/store/facilities/WaitingLine.h"
#include "game/store/staff/AreaManagerStaff.h"
#include "game/store/staff/CleanBotStation.h"
#include "game/store/thieves/PatrolHouse.h"

namespace Tolvane {
namespace {

using Circle = Brimwork::Interactables::CircleAdBufferPoint;

// Something that a boost circle may not lie on or across.
struct Taken {
  std::string name;
  std::optional<engine::Volume> volume;
  // Or a stretch of a way that people walk.
  engine::Vec3 from{0}, to{0};
};

std::string At(engine::Vec3 point) { return fmt::format("{:.1f}, {:.1f}", point.x, point.z); }

// A circle offers its boost to whoever stops in it, so it lies on free floor: where nobody stops or walks to fill a
// shelf, serve at a counter, pick up its cash, pay into a pad or go into a part of the store, and where nothing stands
// over it.
class BoostSpotsTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  static void Zone(std::vector<Taken>& taken, const engine::Component* zone) {
    if (!zone || !zone->GetObject().IsActive()) return;
    const auto* collider = zone->GetObject().Get<engine::Collider>();
    if (const auto volume = collider ? collider->WorldVolume() : std::nullopt) {
      taken.push_back({fmt::format("the zone {} at {}", zone->GetObject().Path(), At(volume->center)), volume});
    }
  }

  template <class T>
  static void Triggers(std::vector<Taken>& taken) {
    for (const T* owner : engine::World::Instance().FindAll<T>()) {
      for (const engine::Collider* zone : owner->GetObject().template GetAllInChildren<engine::Collider>()) {
        if (!zone->IsTrigger() || !zone->ActiveAndEnabled() || zone->GetObject().GetInParents<Circle>()) continue;
        if (const auto volume = zone->WorldVolume()) {
          taken.push_back({fmt::format("the pad of {} at {}", owner->GetObject().Path(), At(volume->center)), volume});
        }
      }
    }
  }

  // Where the player stands to take goods, fill a shelf or serve, and where guests stand to be served. The porter's
  // reach round a rack is no place where anyone stops.
  static void Zones(std::vector<Taken>& taken) {
    for (const Shelf* shelf : engine::World::Instance().FindAll<Shelf>()) {
      Zone(taken, shelf->InventoryFeedingZone.Get());
      if (!dynamic_cast<const StorageShelf*>(shelf)) Zone(taken, shelf->inventoryCollectingZone.Get());
    }
    for (const Counter* counter : engine::World::Instance().FindAll<Counter>()) {
      Zone(taken, counter->CustomerDetectingZone.Get());
      Zone(taken, counter->DetectingZoneForPlayerOrEmplyee.Get());
    }
    // Cash lies in bundles round where it is paid, and is picked up there.
    for (const MoneySpawner* pile : engine::World::Instance().FindAll<MoneySpawner>()) {
      const engine::Vec3 at = pile->GetObject().Position();
      taken.push_back({fmt::format("the cash pile {} at {}", pile->GetObject().Path(), At(at)),
                       engine::Volume{engine::Shape::Box, at + engine::Vec3(0, 0.5f, 0), {}, {0.6f, 0.5f, 0.6f}}});
    }
    Triggers<Couch>(taken);
    Triggers<CleanBotStation>(taken);
    Triggers<AreaManagerStaff>(taken);
    Triggers<PatrolHouse>(taken);
  }

  // Pads come and go as rows are done, so every row's pad that was on show is kept.
  static void Pads(std::vector<Taken>& taken, std::vector<ChorePlace>& places, std::set<std::string>& seen) {
    for (const PadOnShow& pad : NewPadsOnShow(seen)) {
      taken.push_back({fmt::format("{} at {}", pad.name, At(pad.volume.center)), pad.volume});
      places.push_back({pad.name, engine::Flat(pad.volume.center)});
    }
    // So are the level locks, each told by the row that waits behind it.
    for (const auto* lock : engine::World::Instance().FindAll<StoreLevelUnlocker>()) {
      if (!lock->GetObject().IsActive() || lock->avaliable || !lock->unlockConfig) continue;
      const UnlockConfig& row = *lock->unlockConfig;
      if (!seen.insert(fmt::format("lock {}_{} {}", row.branch, row.order, row.ID)).second) continue;
      const engine::Vec3 at = lock->GetObject().Position();
      taken.push_back({fmt::format("the level lock at {}", At(at)),
                       engine::Volume{engine::Shape::Box, at + engine::Vec3(0, 0.5f, 0), {}, {0.9f, 0.5f, 0.9f}}});
    }
  }

  // Whatever stands on the floor: fittings, scenery and walls, but not the people who walk about.
  static void Solids(std::vector<Taken>& taken) {
    for (const engine::Collider* solid : engine::World::Instance().FindAll<engine::Collider>()) {
      if (solid->IsTrigger() || !solid->ActiveAndEnabled()) continue;
      if (solid->GetObject().GetInParents<engine::NavAgent>()) continue;
      const auto volume = solid->WorldVolume();
      if (!volume || volume->center.y + volume->Reach().y <= 0.05f) continue;
      taken.push_back({fmt::format("{} at {}", solid->GetObject().Path(), At(volume->center)), volume});
    }
  }

  // The ways between the player's chores, and the queues.
  static void Ways(std::vector<Taken>& taken, std::vector<ChorePlace> places) {
    for (ChorePlace& place : ChorePlaces()) places.push_back(std::move(place));
    for (const ChoreWay& way : ChoreWays(places)) taken.push_back({way.name, std::nullopt, way.from, way.to});
    for (const WaitingLine* line : engine::World::Instance().FindAll<WaitingLine>()) {
      const std::string name = fmt::format("the queue {}", line->GetObject().Path());
      for (std::size_t place = 0; place < line->WaitingPoints.size(); ++place) {
        const engine::Vec3 at = line->GetObject().TransformPoint(line->WaitingPoints[place]);
        taken.push_back(
            {name, engine::Volume{engine::Shape::Sphere, at + engine::Vec3(0, 0.4f, 0), {}, {0.4f, 0.4f, 0.4f}}});
        if (place + 1 == line->WaitingPoints.size()) {
          // Those past the last place crowd round it.
          const float crowd = line->randomRange;
          taken.push_back(
              {name, engine::Volume{engine::Shape::Sphere, at + engine::Vec3(0, 0.4f, 0), {}, engine::Vec3(crowd)}});
        }
        if (place > 0)
          taken.push_back({name, std::nullopt, line->GetObject().TransformPoint(line->WaitingPoints[place - 1]), at});
      }
    }
  }

  static void Check(const std::vector<Taken>& taken, std::set<std::string>& found) {
    constexpr engine::Vec3 kKnee{0, 0.5f, 0};
    constexpr float kHalfWidth = 0.35f;
    for (const Circle* circle : engine::World::Instance().FindAll<Circle>()) {
      const auto* trigger = circle->GetObject().Get<engine::Collider>();
      const auto volume = trigger ? trigger->WorldVolume() : std::nullopt;
      if (!volume || !circle->GetObject().IsActive()) continue;
      const std::string name = fmt::format("{} at {}", circle->GetObject().Path(), At(volume->center));
      // Whoever walks a way takes up his own width beside it.
      engine::Volume walkedInto = *volume;
      walkedInto.halfSize += engine::Vec3(kHalfWidth, 0, kHalfWidth);
      for (const Taken& thing : taken) {
        const bool lies = thing.volume ? engine::Overlap(*volume, *thing.volume)
                                       : engine::Enter(walkedInto, thing.from + kKnee, thing.to + kKnee).has_value();
        if (lies) found.insert(name + " lies on " + thing.name);
      }
    }
  }
};

TEST_P(BoostSpotsTest, EveryCircleLiesOnFreeFloor) {
  const int store = GetParam();
  EnterWithStarsForEveryRow(store);
  ASSERT_EQ(Reading("store"), store);
  std::vector<Taken> taken;
  std::vector<ChorePlace> pads;
  std::set<std::string> seen;
  for (int step = 0; step < 200 && Reading("rows_done") < Reading("rows_total"); ++step) {
    Pads(taken, pads, seen);
    Run("console UnlockNext\nwait 2");
    AnswerTheWindows(0);
  }
  Pads(taken, pads, seen);
  ASSERT_EQ(Reading("rows_done"), Reading("rows_total"));
  Zones(taken);
  Solids(taken);
  Ways(taken, pads);
  ASSERT_FALSE(engine::World::Instance().FindAll<Circle>().empty());
  std::set<std::string> found;
  Check(taken, found);
  EXPECT_THAT(found, testing::IsEmpty());
}

// A circle comes up on the free spot nearest the player, to be seen and stepped into. Wherever he works, as the rows
// open, each kind's nearest spot lies on floor that he can walk to from there.
TEST_P(BoostSpotsTest, TheSpotNearestWhereThePlayerWorksIsOneThatHeCanWalkTo) {
  using Manager = CircleAdReward::CircleAdRewardManager;
  EnterWithStarsForEveryRow(GetParam());
  const auto nearest = [](Manager::RewardType kind, engine::Vec3 at) {
    const auto wanted = static_cast<int>(Manager::RewardTypeToRewardFlag(kind));
    const Circle* found = nullptr;
    for (const Circle* spot : engine::World::Instance().FindAll<Circle>()) {
      if ((static_cast<int>(spot->Accepts()) & wanted) != wanted) continue;
      if (!found || engine::SquaredDistance(spot->GetObject().Position(), at) <
                        engine::SquaredDistance(found->GetObject().Position(), at)) {
        found = spot;
      }
    }
    return found;
  };
  // Out of his way, and the rows done when it was first seen.
  std::map<std::string, double> found;
  const auto look = [&] {
    for (const ChorePlace& place : ChorePlaces()) {
      const auto floor = engine::Navigation::Instance().NearestPoint(place.at, 2);
      if (!floor) continue;
      for (const Manager::RewardType kind : Manager::SpawnOrder()) {
        const Circle* spot = kind == Manager::RewardType::Security ? nullptr : nearest(kind, *floor);
        if (!spot) continue;
        const engine::Vec3 at = spot->GetObject().Position();
        const engine::Path way = engine::Navigation::Instance().FindPath(*floor, at);
        if (!way.corners.empty() && engine::Distance(engine::Flat(way.corners.back()), engine::Flat(at)) <= 0.3f)
          continue;
        found.emplace(
            fmt::format("{} at {}, nearest {} at {}", spot->GetObject().Path(), At(at), place.name, At(*floor)),
            Reading("rows_done"));
      }
    }
  };
  for (int step = 0; step < 200 && Reading("rows_done") < Reading("rows_total"); ++step) {
    look();
    Run("console UnlockNext\nwait 2");
    AnswerTheWindows(0);
  }
  look();
  for (const auto& [spot, rows] : found) ADD_FAILURE() << spot << ", out of his way from " << rows << " rows done";
}

INSTANTIATE_TEST_SUITE_P(Stores, BoostSpotsTest, testing::ValuesIn(ShippedStores()));

}  // namespace
}  // namespace Tolvane
