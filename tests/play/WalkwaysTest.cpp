#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "PlayTest.h"
#include "ShippedStores.h"
#include "drive/Hand.h"
#include "engine/assets/Model.h"
#include "engine/core/World.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/store/facilities/Counter.h"
#include "game/store/facilities/Shelf.h"
#include "game/store/facilities/WaitingLine.h"

namespace Tolvane {
namespace {

using engine::Vec3;

std::string At(Vec3 point) { return fmt::format("{:.1f}, {:.1f}", point.x, point.z); }

// The player walks his rounds among guests who stand where they are served and where they queue.
class WalkwaysTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  void OpenEverything() {
    EnterWithStarsForEveryRow(GetParam());
    OpenEveryRow();
  }
  void OpenEveryRow() {
    for (int step = 0; step < 200 && Reading("rows_done") < Reading("rows_total"); ++step) {
      Run("console UnlockNext\nwait 2");
      AnswerTheWindows(0);
    }
    ASSERT_EQ(Reading("rows_done"), Reading("rows_total"));
  }

  // Where guests stand still: at a shelf to be handed its goods, at a counter to pay, and in its queue.
  struct Place {
    std::string name;
    Vec3 at{0};
  };
  static std::vector<Place> GuestsStandingPoints() {
    std::vector<Place> points;
    for (const Shelf* shelf : engine::World::Instance().FindAll<Shelf>()) {
      if (!shelf->GetObject().IsActive() || dynamic_cast<const StorageShelf*>(shelf)) continue;
      for (int point = 0; point < shelf->GetServingPointCount(); ++point) {
        points.push_back(
            {fmt::format("{}'s guest {}", shelf->GetObject().Name(), point), shelf->GetServingPoint(point)});
      }
    }
    for (const Counter* counter : engine::World::Instance().FindAll<Counter>()) {
      if (counter->GetObject().IsActive()) {
        points.push_back({counter->GetObject().Name() + "'s paying guest", counter->GetServingPoint()});
      }
    }
    for (const WaitingLine* line : engine::World::Instance().FindAll<WaitingLine>()) {
      if (!line->GetObject().IsActive()) continue;
      for (std::size_t place = 0; place < line->WaitingPoints.size(); ++place) {
        points.push_back({fmt::format("{}'s queue {}", line->GetObject().Path(), place),
                          line->GetObject().TransformPoint(line->WaitingPoints[place])});
      }
    }
    return points;
  }
};

// A guest who is served beside a shelf leaves the one who walks past him his own width and as much again, so that a
// thumb steers him by without brushing the guest: where less is left, between the guest and a wall, a piece of
// furniture or another guest, he stands in a gap that the store offers as a way, and closes it while he is served.
TEST_P(WalkwaysTest, GuestsAreServedWhereTheyLeaveTheWayPastThemOpen) {
  OpenEverything();
  constexpr float kGuest = 0.3f;        // his body's radius, as the player's
  constexpr float kWayPast = 1.2f;      // the player's width and as much again
  constexpr float kPassage = kWayPast;  // a gap that narrower is no way that the store offers
  struct Body {
    std::string name;
    engine::Volume volume;
  };
  std::vector<Body> solids;
  for (const engine::Collider* solid : engine::World::Instance().FindAll<engine::Collider>()) {
    if (solid->IsTrigger() || !solid->ActiveAndEnabled() || solid->GetObject().GetInParents<engine::NavAgent>())
      continue;
    const auto volume = solid->WorldVolume();
    if (volume && volume->center.y + volume->Reach().y > 0.15f) solids.push_back({solid->GetObject().Path(), *volume});
  }
  for (const Place& guest : GuestsStandingPoints()) {
    solids.push_back(
        {guest.name,
         engine::Volume{engine::Shape::Sphere, engine::Flat(guest.at) + Vec3(0, 0.5f, 0), {}, Vec3(kGuest)}});
  }
  std::set<std::string> closing;
  int served = 0;
  for (const Shelf* shelf : engine::World::Instance().FindAll<Shelf>()) {
    if (dynamic_cast<const StorageShelf*>(shelf)) continue;
    const auto* own = shelf->GetObject().Get<engine::Collider>();
    const auto volume = own ? own->WorldVolume() : std::nullopt;
    if (!volume) continue;
    for (int point = 0; point < shelf->GetServingPointCount(); ++point) {
      ++served;
      const Vec3 at = engine::Flat(shelf->GetServingPoint(point)) + Vec3(0, 0.5f, 0);
      // Away from the shelf: from the nearest point of its side through the guest.
      const Vec3 local = glm::inverse(volume->rotation) * (at - volume->center);
      const Vec3 nearest = volume->center + volume->rotation * glm::clamp(local, -volume->halfSize, volume->halfSize);
      const Vec3 out = engine::Normalized(engine::Flat(at - nearest));
      const float behind = engine::Distance(engine::Flat(at), engine::Flat(nearest));
      const Vec3 edge = at + out * kGuest;
      float room = 8;
      std::string by = "nothing";
      for (const Body& body : solids) {
        if (engine::Distance(body.volume.center, at) < 0.01f || &body.volume == &*volume) continue;
        if (engine::Overlap(body.volume, *volume)) continue;  // the shelf itself, and what is built onto it
        if (const auto hit = engine::Enter(body.volume, edge, edge + out * 8.0f); hit && *hit * 8 < room) {
          room = *hit * 8;
          by = body.name;
        }
      }
      if (room < kWayPast && room + kGuest + behind >= kPassage) {
        closing.insert(fmt::format("{}'s guest {} at {} leaves {:.2f} m before {}", shelf->GetObject().Name(), point,
                                   At(at), room, by));
      }
    }
  }
  EXPECT_GT(served, 0);
  EXPECT_THAT(closing, testing::IsEmpty());
}

// An aisle drawn on the floor shows the player a way to walk, through its gates too. A thumb that holds the stick
// straight along it takes him from the floor beyond one end to the floor beyond the other wherever his figure is over
// it, even with no more than his side over its edge: a gatepost may nudge him in, but never stops him.
TEST_P(WalkwaysTest, AThumbWalksTheAisleFromEndToEndWhereverTheFigureIsOverIt) {
  const auto aisles = [] {
    std::vector<engine::Model*> drawn = engine::World::Instance().FindAll<engine::Model>();
    std::erase_if(drawn, [](const engine::Model* model) { return model->GetObject().Name() != "Aisle"; });
    return drawn;
  };
  Data().GlobalData.IsDisableTutorial = true;  // its lessons hold the stick still now and then
  EnterWithStarsForEveryRow(GetParam());
  if (aisles().empty()) GTEST_SKIP() << "no aisle is drawn in this store";
  OpenEveryRow();
  AnswerTheWindows();
  const float side = Player().Get<engine::Collider>()->WorldVolume()->Reach().x;
  drive::Hand hand([this] { rig.Frame(); });
  for (const engine::Model* aisle : aisles()) {
    // It runs along z.
    const engine::Bounds way = aisle->WorldBounds();
    const float middle = way.Center().x;
    const float half = way.Size().x / 2;
    const float sideOver = half + side - 0.05f;  // no more than his side over the edge
    for (const float off : {-sideOver, -half, 0.f, half, sideOver}) {
      for (const float ahead : {1.f, -1.f}) {
        const Vec3 from(middle + off, 0, ahead > 0 ? way.min.z - 1 : way.max.z + 1);
        const float end = ahead > 0 ? way.max.z + 1 : way.min.z - 1;
        const auto onward = [&]() -> std::optional<Vec3> {
          if (ahead * (drive::PlayerPosition().z - end) >= 0) return std::nullopt;
          return Vec3(0, 0, ahead);
        };
        // A window, or the camera off showing something, may take the stick on the way: he gets it back and sets out
        // again.
        for (int tries = 0; tries < 3; ++tries) {
          Player().SetPosition(from);
          rig.Wait(0.5);
          if (hand.Follow(onward, [] { return false; }) != drive::Hand::Walk::Interrupted) break;
          AnswerTheWindows(0);
          for (int waits = 0; waits < 80 && !drive::CanWalk(); ++waits) rig.Wait(0.25);
        }
        EXPECT_FALSE(onward()) << "from " << At(from) << " he stops at " << At(drive::PlayerPosition());
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, WalkwaysTest, testing::ValuesIn(ShippedStores()));

}  // namespace
}  // namespace Tolvane
