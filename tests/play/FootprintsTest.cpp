#include <fmt/format.h>

#include "PlayTest.h"
#include "ShippedStores.h"
#include "ZoneReach.h"
#include "drive/Hand.h"
#include "engine/assets/Model.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"

namespace Tolvane {
namespace {

using engine::Vec2;
using engine::Vec3;

// The box round the player's figure on screen, as the camera that follows him shows it.
struct Figure {
  Vec2 min{std::numeric_limits<float>::max()};
  Vec2 max{std::numeric_limits<float>::lowest()};

  bool Covers(Vec2 point) const {
    return glm::all(glm::greaterThanEqual(point, min) && glm::lessThanEqual(point, max));
  }
};

// Footprints on the floor in front of a rack mark where it fills the player's hands. A new player stands where his
// figure covers them on screen, and seen from above his big head hides them while his feet are still short of them.
// Wherever he stands so, or with his feet on them, the rack serves him; a step beyond that, it does not.
class FootprintsTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr float kStep = 0.1f;
  static constexpr int kReach = 30;  // steps each way round the footprints
  static constexpr float kFootprints = 0.6f;
  static constexpr float kBeyond = 0.8f;

  // Where the player stands near some footprints, by whether he means to be served there.
  struct Stands {
    std::vector<Vec3> meant;
    std::vector<Vec3> beyond;
  };

  void SetUp() override { Run(GoToShopSteps(GetParam()) + "\nwait 2\nconsole UnlockAll\nwait 3"); }

  static Brimwork::InventoryManager& Hands() { return Player().Require<Brimwork::InventoryManager>(); }
  static engine::Collider& Body() { return *Player().Get<engine::Collider>(); }
  static engine::Volume ZoneOf(const StorageShelf& rack) {
    return *rack.GetObject().Find("Give")->Get<engine::Collider>()->WorldVolume();
  }
  // How far feet there stand from the rack's body, along the floor.
  static float FromBodyOf(const StorageShelf& rack, Vec3 feet) {
    const engine::Volume body = *rack.GetObject().Get<engine::Collider>()->WorldVolume();
    const Vec3 local = glm::inverse(body.rotation) * (feet - body.center);
    const Vec3 outside = glm::max(glm::abs(local) - body.halfSize, Vec3(0));
    return glm::length(Vec3(outside.x, 0, outside.z));
  }
  static Vec3 FootprintsOf(const StorageShelf& rack) { return engine::Flat(rack.GetObject().Find("Spot")->Position()); }

  // Puts the player down there with empty hands and gives him a moment.
  int TakenStandingAt(Vec3 place) {
    Player().SetPosition(Vec3(0, 0, -40));
    rig.Wait(0.2);
    Hands().ReleaseAll();
    Player().SetPosition(place);
    rig.Wait(1);
    return Hands().GetAllVisiblePickableCount();
  }

  // With his feet on the footprints and the camera settled on him: as wide as he is, and from his feet to the top of
  // his head. The corners of the box round him would add its depth to his height on screen.
  Figure FigureOver(Vec3 footprints) {
    Player().SetPosition(footprints);
    rig.Wait(1.5);
    const engine::Camera& camera = *engine::Camera::Main();
    engine::Bounds box;
    for (const engine::Model* model : Player().Find("Look")->GetAllInChildren<engine::Model>()) {
      box.Add(model->WorldBounds());
    }
    const Vec3 middle = box.Center();
    Figure figure;
    for (const Vec3 edge : {Vec3(box.min.x, middle.y, middle.z), Vec3(box.max.x, middle.y, middle.z),
                            Vec3(middle.x, box.min.y, middle.z), Vec3(middle.x, box.max.y, middle.z)}) {
      const Vec2 point(camera.WorldToScreen(edge));
      figure.min = glm::min(figure.min, point);
      figure.max = glm::max(figure.max, point);
    }
    return figure;
  }

  // Where the player's body would stand with his feet there, and whether anything solid is in its way.
  static engine::Volume BodyAt(Vec3 feet) {
    engine::Volume body = *Body().WorldVolume();
    body.center += feet - Player().Position();
    return body;
  }
  static bool CanStand(Vec3 feet, const std::vector<engine::Volume>& solids) {
    const engine::Volume body = BodyAt(feet);
    return std::ranges::none_of(solids, [&body](const engine::Volume& solid) {
      const bool floor = solid.center.y + solid.Reach().y < 0.05f;
      return !floor && engine::Overlap(body, solid);
    });
  }

  // He means to be served with his feet on the footprints, or with his figure over them. The follow camera keeps the
  // figure where it is on screen, so feet moved by an offset show the floor moved by the opposite under it.
  Stands StandsRound(Vec3 footprints) {
    const Figure figure = FigureOver(footprints);
    const engine::Camera& camera = *engine::Camera::Main();
    const std::vector<engine::Volume> solids = engine::Physics::Instance().SolidsAround(Body(), 4);
    Stands stands;
    for (int x = -kReach; x <= kReach; ++x) {
      for (int z = -kReach; z <= kReach; ++z) {
        const Vec3 offset(x * kStep, 0, z * kStep);
        if (!CanStand(footprints + offset, solids)) continue;
        const bool covers = figure.Covers(Vec2(camera.WorldToScreen(footprints - offset)));
        (covers || glm::length(offset) <= kFootprints ? stands.meant : stands.beyond).push_back(footprints + offset);
      }
    }
    std::erase_if(stands.beyond, [&stands](Vec3 feet) {
      return std::ranges::any_of(stands.meant, [feet](Vec3 near) { return engine::Distance(near, feet) < kBeyond; });
    });
    return stands;
  }
};

TEST_P(FootprintsTest, WhereTheFigureCoversTheFootprintsTheRackServes) {
  ASSERT_FALSE(Store().activeStorages.empty());
  for (const StorageShelf* rack : Store().activeStorages) {
    SCOPED_TRACE(rack->ID);
    const engine::Volume zone = ZoneOf(*rack);
    const Vec3 footprints = FootprintsOf(*rack);
    const engine::Volume middle{engine::Shape::Sphere, footprints + Vec3(0, 0.5f, 0), {1, 0, 0, 0}, Vec3(0.01f)};
    EXPECT_TRUE(engine::Overlap(middle, zone)) << "the footprints lie outside the zone";
    const Stands stands = StandsRound(footprints);
    EXPECT_EQ(SpotsAgainst(stands.meant, zone, true, BodyAt, "with the feet at {} {} it serves nobody"), 0);
    EXPECT_EQ(SpotsAgainst(stands.beyond, zone, false, BodyAt,
                           "it serves with the feet at {} {}, a step beyond its footprints"),
              0);
  }
  EXPECT_EQ(Reading("errors"), 0);
}

// And so it plays: the hands fill on the footprints however he turns, and with his feet nearest the camera where his
// figure still covers them; a step beyond, nothing.
TEST_P(FootprintsTest, ARackFillsTheHandsWhereTheFigureCoversItsFootprints) {
  std::vector<engine::Volume> zones;
  for (const StorageShelf* rack : Store().activeStorages) zones.push_back(ZoneOf(*rack));
  for (const StorageShelf* rack : Store().activeStorages) {
    SCOPED_TRACE(rack->ID);
    const Vec3 footprints = FootprintsOf(*rack);
    Stands stands = StandsRound(footprints);
    const Vec3 out = engine::Normalized(engine::Flat(footprints - rack->GetObject().Position()));
    const Vec3 side(out.z, 0, -out.x);
    for (const Vec3 offset :
         {Vec3(0), side * kFootprints, -side * kFootprints, out * kFootprints, (out + side) * kFootprints * 0.7f}) {
      EXPECT_GT(TakenStandingAt(footprints + offset), 0) << "on the footprints at " << offset.x << " " << offset.z;
    }
    const Vec3 nearest = std::ranges::min(stands.meant, {}, &Vec3::z);
    EXPECT_LT(nearest.z, footprints.z - 1) << "the figure covers the footprints only with the feet on them";
    EXPECT_GT(TakenStandingAt(nearest), 0) << "at " << nearest.x << " " << nearest.z;
    std::erase_if(stands.beyond, [&zones](Vec3 feet) {
      return std::ranges::any_of(zones,
                                 [feet](const engine::Volume& zone) { return engine::Overlap(BodyAt(feet), zone); });
    });
    const Vec3 beyond =
        std::ranges::min(stands.beyond, {}, [footprints](Vec3 feet) { return engine::Distance(feet, footprints); });
    EXPECT_EQ(TakenStandingAt(beyond), 0) << "at " << beyond.x << " " << beyond.z;
  }
  EXPECT_EQ(Reading("errors"), 0);
}

// Behind a rack, or at its side, he gets nothing, and from behind a rack against a wall the footprints are a walk away.
// Once he waits at the rack facing it there, an arrow at his feet leads him round to them, and it goes when he gets
// there. Facing away, or walking past, he is not bothered with it.
TEST_P(FootprintsTest, AnArrowLeadsAPlayerWhoWaitsAtARackOffItsFootprintsRoundToThem) {
  // He turns by the stick, which the lessons hold still now and then; a walk waits out the rest.
  Data().GlobalData.IsDisableTutorial = true;
  SetUp();
  AnswerTheWindows();
  Run(fmt::format("walk-to {} {}", FootprintsOf(*Store().activeStorages.front()).x,
                  FootprintsOf(*Store().activeStorages.front()).z));
  engine::Navigation& navigation = engine::Navigation::Instance();
  std::vector<engine::Volume> zones;
  for (const StorageShelf* rack : Store().activeStorages) zones.push_back(ZoneOf(*rack));
  const auto served = [&zones](Vec3 feet) {
    return std::ranges::any_of(zones,
                               [feet](const engine::Volume& zone) { return engine::Overlap(BodyAt(feet), zone); });
  };
  for (const StorageShelf* rack : Store().activeStorages) {
    SCOPED_TRACE(rack->ID);
    const engine::Object* shown = rack->GetObject().Find("Guide");
    ASSERT_TRUE(shown) << "the rack has no arrow to show the way";
    const engine::Object& guide = *shown;
    const Vec3 footprints = FootprintsOf(*rack);
    const Vec3 middle = engine::Flat(rack->GetObject().Position());
    // The spot a step from the rack's back or side from which the walk round to its footprints is longest.
    std::optional<Vec3> far;
    float farthest = 0;
    for (int x = -kReach; x <= kReach; ++x) {
      for (int z = -kReach; z <= kReach; ++z) {
        const Vec3 feet = middle + Vec3(x * kStep, 0, z * kStep);
        const auto onFloor = navigation.NearestPoint(feet, 0.05f);
        if (!onFloor || served(feet) || FromBodyOf(*rack, feet) > 1) continue;
        const float walk = navigation.FindPath(feet, footprints).Length();
        if (walk > farthest) far = feet, farthest = walk;
      }
    }
    ASSERT_TRUE(far);
    // He turns as the stick points: a short push toward the rack, or away from it.
    const auto standThere = [&](Vec3 feet, Vec3 facing) {
      Player().SetPosition(Vec3(0, 0, -40));
      rig.Wait(0.2);
      Hands().ReleaseAll();
      Player().SetPosition(feet);
      const Vec3 right = engine::Camera::Main()->GetObject().Right();
      const Vec2 push =
          engine::Normalized(Vec2(glm::dot(facing, right), glm::dot(facing, glm::cross(right, engine::kUp))));
      const Vec2 from = drive::FreeSpot();
      Run(fmt::format("drag {} {} {} {} 0.1", from.x, from.y, from.x + push.x * 60, from.y + push.y * 60));
      rig.Wait(1.2);
    };
    standThere(*far, middle - *far);
    ASSERT_TRUE(guide.IsActive()) << "nothing shows him the way from " << far->x << " " << far->z;
    const engine::Path way = navigation.FindPath(*far, footprints);
    ASSERT_GE(way.corners.size(), 2u);
    EXPECT_GT(glm::dot(engine::Flat(guide.Forward()), engine::Normalized(way.corners[1] - way.corners[0])), 0.5f);
    Run(fmt::format("walk-to {} {}\nwait 1", footprints.x, footprints.z));
    EXPECT_FALSE(guide.IsActive()) << "it stays on the footprints";
    EXPECT_GT(Hands().GetAllVisiblePickableCount(), 0);

    standThere(*far, *far - middle);
    EXPECT_FALSE(guide.IsActive()) << "it shows to a player who faces away";
  }
  EXPECT_EQ(Reading("errors"), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FootprintsTest, testing::ValuesIn(ShippedStores()));

}  // namespace
}  // namespace Tolvane
