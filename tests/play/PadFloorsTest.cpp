#include <functional>
#include <set>

#include <fmt/format.h>

#include "PlayTest.h"
#include "ShippedStores.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/progression/unlocks/Unlockable.h"

namespace Tolvane {
namespace {

using Brimwork::Interactables::Unlocker;

// Seen from above and in front, a standing player's figure covers the floor about this far beyond his feet: where he
// stands to have it over a pad's middle, walking onto it from the camera's side.
constexpr float kFigureReach = 1.1f;
// How far the nearest walkable point may lie from where he means to stand.
constexpr float kFloorSlack = 0.05f;
// What he steps over, such as the floor's own slab and a rug.
constexpr float kStep = 0.15f;

std::string At(engine::Vec3 point) { return fmt::format("{:.1f}, {:.1f}", point.x, point.z); }

// What stands in a facility's place until its pad is paid.
struct StandIn : Unlockable {
  static const engine::Object* Of(const Unlockable& facility) { return (facility.*(&StandIn::standIn)).Get(); }
};

// How far a volume reaches along a direction on the floor, from the origin: its near and far ends.
std::pair<float, float> Along(const engine::Volume& volume, engine::Vec3 origin, engine::Vec3 direction) {
  const engine::Vec3 reach = volume.Reach();
  const float middle = glm::dot(engine::Flat(volume.center - origin), direction);
  const float half = std::abs(direction.x) * reach.x + std::abs(direction.z) * reach.z;
  return {middle - half, middle + half};
}

// A pad takes cash from whoever stands on it, so the player must be able to stand over its middle: on its middle
// itself, and where his figure is drawn over it as he comes up from the camera's side. Neither lies under a prop, a
// stand-in for what the pad buys, a wall, or off the floor.
class PadFloorsTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  // Along the floor, towards where the camera stands.
  static engine::Vec3 TowardsTheCamera() {
    return -engine::Normalized(engine::Flat(engine::Camera::Main()->GetObject().Forward()));
  }

  // What stops the player standing there: the scenery and fittings that his body meets, or the lack of floor.
  static std::vector<std::string> InTheWay(engine::Vec3 feet) {
    std::vector<std::string> found;
    const engine::Collider& body = Player().Require<engine::Collider>();
    engine::Volume him = *body.WorldVolume();
    him.center += feet - Player().Position() + engine::kUp * kStep;
    for (const engine::Collider* solid : engine::World::Instance().FindAll<engine::Collider>()) {
      if (solid->IsTrigger() || !solid->ActiveAndEnabled() || &solid->GetObject() == &Player()) continue;
      if (solid->GetObject().GetInParents<engine::NavAgent>()) continue;
      if ((body.GetLayer().Meets() & solid->GetLayer().Mask()) == 0) continue;
      const auto volume = solid->WorldVolume();
      if (volume && volume->center.y + volume->Reach().y > kStep && engine::Overlap(him, *volume))
        found.push_back(solid->GetObject().Path());
    }
    const auto floor = engine::Navigation::Instance().NearestPoint(feet, 1);
    if (!floor || engine::Distance(engine::Flat(*floor), engine::Flat(feet)) > kFloorSlack) {
      found.push_back(floor ? "the edge of the floor at " + At(*floor) : "no floor");
    }
    return found;
  }

  void CheckThePadsOnShow(std::set<std::string>& found, std::set<std::string>& seen) {
    for (const Unlocker* pad : Glances::Store().unlockManager->ShowingUnlockers()) {
      if (!seen.insert(fmt::format("{}_{}_{}", pad->branch(), pad->order(), pad->ID())).second) continue;
      ++pads;
      const engine::Vec3 middle = engine::Flat(pad->GetObject().Position());
      const std::pair<const char*, engine::Vec3> spots[] = {
          {"its middle", middle},
          {"where he stands with his figure over its middle", middle + TowardsTheCamera() * kFigureReach}};
      for (const auto& [spot, feet] : spots) {
        for (const std::string& thing : InTheWay(feet)) {
          found.insert(fmt::format("{} at {}: {} at {} is taken by {}", pad->ID(), At(middle), spot, At(feet), thing));
        }
      }
    }
  }

  // The player walks up to a pad from the camera's side and stops where his figure covers it. The pallet or crates
  // that stand in for what the pad buys must not stand in that strip, or they stop him with his figure over the pad's
  // words, short of paying.
  void CheckTheWaysUpToThePadsOnShow(std::set<std::string>& found, std::set<std::string>& seen) {
    const engine::Vec3 towards = TowardsTheCamera();
    const engine::Vec3 across{towards.z, 0, -towards.x};
    for (const Unlocker* pad : Glances::Store().unlockManager->ShowingUnlockers()) {
      if (!seen.insert(fmt::format("{}_{}_{}", pad->branch(), pad->order(), pad->ID())).second) continue;
      const auto* zone = pad->GetObject().Get<engine::Collider>();
      const auto area = zone ? zone->WorldVolume() : std::nullopt;
      if (!area) continue;
      const engine::Vec3 middle = engine::Flat(pad->GetObject().Position());
      const float length = Along(*area, middle, towards).second + kFigureReach;
      const auto [left, right] = Along(*area, middle, across);
      for (const Unlockable* facility : engine::World::Instance().FindAll<Unlockable>(engine::Inactive::Include)) {
        const engine::Object* standIn = facility->ID == pad->ID() ? StandIn::Of(*facility) : nullptr;
        if (!standIn || !standIn->IsActive()) continue;
        ++standIns;
        for (const engine::Collider* solid : standIn->GetAllInChildren<engine::Collider>()) {
          const auto volume = solid->IsTrigger() || !solid->ActiveAndEnabled() ? std::nullopt : solid->WorldVolume();
          if (!volume || volume->center.y + volume->Reach().y <= kStep) continue;
          const auto [near, far] = Along(*volume, middle, towards);
          const auto [from, to] = Along(*volume, middle, across);
          const float into = std::min(far, length) - std::max(near, 0.0f);
          if (into > 0 && std::min(to, right) > std::max(from, left)) {
            found.insert(fmt::format("{} at {}: {} stands {:.2f} m into the {:.1f} m before it", pad->ID(), At(middle),
                                     solid->GetObject().Path(), into, length));
          }
        }
      }
    }
  }

  using Check = std::function<void(std::set<std::string>& found, std::set<std::string>& seen)>;

  // Does every row of the store in turn, checking what is on show before each, and returns what the check found,
  // each pad once.
  std::set<std::string> FoundOverEveryRow(const Check& check) {
    std::set<std::string> found, seen;
    EnterWithStarsForEveryRow(GetParam());
    EXPECT_EQ(Reading("store"), GetParam());
    AnswerTheWindows(0);
    for (int step = 0; step < 200 && Reading("rows_done") < Reading("rows_total"); ++step) {
      check(found, seen);
      Run("console UnlockNext\nwait 2");
      AnswerTheWindows(0);
    }
    EXPECT_EQ(Reading("rows_done"), Reading("rows_total"));
    return found;
  }

  int pads = 0;
  int standIns = 0;
};

TEST_P(PadFloorsTest, ThePlayerCanStandOverEveryPadsMiddle) {
  EXPECT_THAT(FoundOverEveryRow([this](auto& found, auto& seen) { CheckThePadsOnShow(found, seen); }),
              testing::IsEmpty());
  EXPECT_GT(pads, 0);
}

TEST_P(PadFloorsTest, NoStandInStandsBeforeItsOwnPad) {
  EXPECT_THAT(FoundOverEveryRow([this](auto& found, auto& seen) { CheckTheWaysUpToThePadsOnShow(found, seen); }),
              testing::IsEmpty());
  EXPECT_GT(standIns, 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, PadFloorsTest, testing::ValuesIn(ShippedStores()));

}  // namespace
}  // namespace Tolvane
