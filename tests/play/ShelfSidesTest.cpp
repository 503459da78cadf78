#include <fmt/format.h>

#include "PlayTest.h"
#include "ShippedStores.h"
#include "ZoneReach.h"
#include "engine/assets/Geometry.h"
#include "engine/assets/Model.h"
#include "engine/assets/ModelAsset.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Picture.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/gameplay/pickables/PickableDefinition.h"
#include "game/gameplay/pickables/PickablePool.h"
#include "game/gameplay/stations/PickableStockpiler.h"
#include "game/gameplay/zones/InventoryCollectingZone.h"
#include "game/store/customers/Customer.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"
#include "game/store/staff/ShelfEmployee.h"

namespace Tolvane {
namespace {

using engine::Vec3;

// One look of a shelf: its level, and which of the level's looks was chosen.
struct Look {
  int level = 0;
  int model = 0;
};

std::string NameOf(Look look) { return look.level == 0 ? "0" : fmt::format("{}{}", look.level, "abc"[look.model]); }

// A player fills a shelf from wherever he stands against it: along each side that he can reach, at its corners, and
// behind it, where seen from above its look hides his feet and he takes himself to be at it. So also wherever he is
// seen at it: where his legs show on the look or on its mat, as when he waits before it behind the guests. A step
// beyond all that, it takes nothing from him, so that he keeps what he carries past it. So for every look that a shelf
// can wear.
class ShelfSidesTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr float kStep = 0.1f;
  // From his middle to the look's side when he stands against it: his body's radius and a hand's breadth.
  static constexpr float kAgainst = 0.4f;
  static constexpr float kBeyond = 0.8f;
  static constexpr float kRoom = 4;  // searched round its middle
  static constexpr float kAnkle = 0.05f;
  static constexpr float kHead = 1.5f;
  static constexpr float kBody = 0.3f;
  static constexpr float kWaist = 0.65f;

  struct Stands {
    std::vector<Vec3> meant;
    std::vector<Vec3> beyond;
    // Where a rack of the shelf's own goods fills his hands: what it gives, the shelf must leave him.
    std::vector<Vec3> atRack;
  };

  void SetUp() override {
    Run(GoToShopSteps(GetParam()) + "\nwait 2\nconsole UnlockAll\nwait 3");
    AnswerTheWindows(0);
  }

  static std::vector<Look> Looks() {
    std::vector<Look> looks{{0, 0}};
    for (int level = 1; level <= 3; ++level) {
      for (int model = 0; model < 3; ++model) looks.push_back({level, model});
    }
    return looks;
  }

  void Wear(Shelf& shelf, Look look) {
    Data().SceneData.IDtoLevels[shelf.ID] = look.level;
    Data().SceneData.IDtoModels[shelf.ID] = look.model;
    shelf.GameStartInit();
    rig.Wait(0.1);
  }

  // Puts him down there with two of the shelf's goods, by the shelf emptied, and gives it a moment: how many it took.
  int TakenStandingAt(Shelf& shelf, Vec3 feet) {
    Player().SetPosition(Vec3(0, 0, -40));
    rig.Wait(0.2);
    while (Brimwork::Pickable* item = shelf.GetPickableStockpiler().GetProduct()) item->ReleaseToPool();
    InventoryManager& hands = Player().Require<InventoryManager>();
    hands.ReleaseAll();
    PickableDefinition& kind = *shelf.GetPickableDefinition();
    for (int item = 0; item < 2; ++item) hands.AddPickable(kind.Pool->TakeAt(Player().Position()));
    Player().SetPosition(feet);
    rig.Wait(1);
    return 2 - hands.GetPickableCount(kind);
  }

  // What the shelf looks like now, as a box round every part of it that is shown.
  static engine::Bounds LookOf(const Shelf& shelf) {
    engine::Bounds box;
    for (const engine::Model* model : shelf.GetObject().Find("Looks")->GetAllInChildren<engine::Model>()) {
      box.Add(model->WorldBounds());
    }
    return box;
  }
  static engine::Volume ZoneOf(const Shelf& shelf) {
    return *shelf.inventoryCollectingZone->GetObject().Get<engine::Collider>()->WorldVolume();
  }
  static engine::Collider& Body() { return *Player().Get<engine::Collider>(); }
  static engine::Volume BodyAt(Vec3 feet) {
    engine::Volume body = *Body().WorldVolume();
    body.center += feet - Player().Position();
    return body;
  }
  static bool CanStand(Vec3 feet, const std::vector<engine::Volume>& solids) {
    if (!engine::Navigation::Instance().NearestPoint(feet, 0.05f)) return false;
    const engine::Volume body = BodyAt(feet);
    return std::ranges::none_of(solids, [&body](const engine::Volume& solid) {
      const bool floor = solid.center.y + solid.Reach().y < 0.05f;
      return !floor && engine::Overlap(body, solid);
    });
  }
  // Along the floor, as far out as the further of the two ways: he stands at a corner diagonally off it.
  static float FromLook(const engine::Bounds& look, Vec3 feet) {
    const float x = std::max({look.min.x - feet.x, 0.f, feet.x - look.max.x});
    const float z = std::max({look.min.z - feet.z, 0.f, feet.z - look.max.z});
    return std::max(x, z);
  }
  // The floor that the look hides from the camera: each of its faces cast along the view onto the floor, in cells of
  // the search's grid round its middle. What is over his head, such as an awning, he walks under, and it tells him
  // nothing of where the shelf stands.
  struct Hidden {
    Vec3 middle{0};
    int reach = 0;
    std::vector<bool> cells;

    // Both his feet, side by side: the tips of a fence's pickets, or a badge on its top, hide neither.
    bool At(Vec3 feet) const {
      const int x = static_cast<int>(std::lround((feet.x - middle.x) / kStep)) + reach;
      const int z = static_cast<int>(std::lround((feet.z - middle.z) / kStep)) + reach;
      const int side = 2 * reach + 1;
      if (z < 0 || z >= side || x < 1 || x + 1 >= side) return false;
      const auto row = cells.begin() + z * side;
      return row[x - 1] && row[x] && row[x + 1];
    }
  };
  static Hidden HiddenBy(const Shelf& shelf, Vec3 middle, int reach) {
    const int side = 2 * reach + 1;
    Hidden hidden{middle, reach, std::vector<bool>(static_cast<std::size_t>(side * side))};
    const Vec3 view = engine::Camera::Main()->GetObject().Forward();
    const auto onFloor = [&](Vec3 point) {
      const Vec3 cast = point - view * ((point.y - kAnkle) / view.y);
      return engine::Vec2((cast.x - middle.x) / kStep + reach, (cast.z - middle.z) / kStep + reach);
    };
    for (const engine::Model* model : shelf.GetObject().Find("Looks")->GetAllInChildren<engine::Model>()) {
      if (!model->GetModel()) continue;
      const engine::Mesh& mesh = model->GetModel()->GetGeometry().solid;
      const engine::Mat4 toWorld = model->GetObject().Matrix();
      for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::array<engine::Vec2, 3> corner;
        float lowest = std::numeric_limits<float>::max();
        for (int k = 0; k < 3; ++k) {
          const Vec3 point(toWorld * glm::vec4(mesh.vertices[mesh.indices[i + k]].position, 1));
          lowest = std::min(lowest, point.y);
          corner[k] = onFloor(point);
        }
        if (lowest > kHead) continue;
        const engine::Vec2 low = glm::max(glm::floor(glm::min(corner[0], glm::min(corner[1], corner[2]))), {0, 0});
        const engine::Vec2 high =
            glm::min(glm::ceil(glm::max(corner[0], glm::max(corner[1], corner[2]))), engine::Vec2(side - 1));
        const auto edge = [](engine::Vec2 a, engine::Vec2 b, engine::Vec2 p) {
          return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        for (int z = static_cast<int>(low.y); z <= static_cast<int>(high.y); ++z) {
          for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x) {
            const engine::Vec2 p(x, z);
            const float a = edge(corner[0], corner[1], p), b = edge(corner[1], corner[2], p),
                        c = edge(corner[2], corner[0], p);
            if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0))
              hidden.cells[static_cast<std::size_t>(z * side + x)] = true;
          }
        }
      }
    }
    return hidden;
  }

  // The mat that the shelf stands on: what of it lies flat on the floor and is larger than the marks where guests wait.
  static engine::Bounds MatOf(const Shelf& shelf) {
    engine::Bounds mat;
    for (const engine::Model* model : shelf.GetObject().GetAllInChildren<engine::Model>()) {
      const engine::Bounds box = model->WorldBounds();
      if (box.max.y < 0.05f && box.Size().x * box.Size().z > 1) mat.Add(box);
    }
    return mat;
  }
  // Whether his legs, from his feet up to his waist and as wide as he is, are seen on the look or on its mat: cast
  // along the view onto the floor, they meet what those cover there. Before the shelf that is where he waits behind the
  // guests.
  static bool SeenAt(const engine::Bounds& mat, const Hidden& hidden, Vec3 feet) {
    const engine::Object& eye = engine::Camera::Main()->GetObject();
    const Vec3 view = eye.Forward();
    const Vec3 across = engine::Flat(eye.Right());
    const Vec3 up = engine::Flat(view) * (kWaist / -view.y);
    const auto onMat = [&mat](Vec3 point) {
      return point.x >= mat.min.x && point.x <= mat.max.x && point.z >= mat.min.z && point.z <= mat.max.z;
    };
    for (float along = 0; along <= 1.001f; along += 0.05f) {
      for (float side = -1; side <= 1.001f; side += 0.1f) {
        const Vec3 point = feet + up * along + across * (side * kBody);
        if (onMat(point) || hidden.At(point)) return true;
      }
    }
    return false;
  }

  // Whether the look hides his feet because he stands behind it, and not because a wall or a fence stands between.
  static bool NothingBetween(const engine::Bounds& look, Vec3 feet, const std::vector<engine::Volume>& solids) {
    const Vec3 knee(0, 0.5f, 0);
    const Vec3 edge(std::clamp(feet.x, look.min.x, look.max.x), 0, std::clamp(feet.z, look.min.z, look.max.z));
    const engine::Volume own{engine::Shape::Sphere, look.Center() * Vec3(1, 0, 1) + knee, {1, 0, 0, 0}, Vec3(0.01f)};
    return std::ranges::none_of(solids, [&](const engine::Volume& solid) {
      return !engine::Overlap(solid, own) && engine::Enter(solid, feet + knee, edge + knee).has_value();
    });
  }

  // Where he stands round the shelf, by whether he means to fill it there. The shelf's own solid is the look's.
  Stands StandsRound(const Shelf& shelf) {
    const engine::Bounds look = LookOf(shelf);
    Player().SetPosition(engine::Flat(look.Center()) + Vec3(0, 0, -look.Size().z));
    rig.Wait(0.2);
    const std::vector<engine::Volume> solids = engine::Physics::Instance().SolidsAround(Body(), 2 * kRoom);
    const int reach = static_cast<int>(kRoom / kStep);
    const Vec3 middle = engine::Flat(look.Center());
    const Hidden hidden = HiddenBy(shelf, middle, reach);
    const engine::Bounds mat = MatOf(shelf);
    std::vector<engine::Volume> racks;
    for (const StorageShelf* rack : Store().activeStorages) {
      if (rack->GetPickableDefinition() == shelf.GetPickableDefinition()) {
        racks.push_back(*rack->GetObject().Find("Give")->Get<engine::Collider>()->WorldVolume());
      }
    }
    Stands stands;
    for (int x = -reach; x <= reach; ++x) {
      for (int z = -reach; z <= reach; ++z) {
        const Vec3 feet = middle + Vec3(x * kStep, 0, z * kStep);
        if (!CanStand(feet, solids)) continue;
        if (std::ranges::any_of(racks,
                                [&](const engine::Volume& rack) { return engine::Overlap(BodyAt(feet), rack); })) {
          stands.atRack.push_back(feet);
          continue;
        }
        const bool meant = FromLook(look, feet) <= kAgainst ||
                           (hidden.At(feet) && NothingBetween(look, feet, solids)) ||
                           (SeenAt(mat, hidden, feet) && NothingBetween(look, feet, solids));
        (meant ? stands.meant : stands.beyond).push_back(feet);
      }
    }
    // Within so far, whichever way it is taken, as at the corners.
    const auto within = [](const std::vector<Vec3>& stands, float reach) {
      return [&stands, reach](Vec3 feet) {
        return std::ranges::any_of(stands, [feet, reach](Vec3 near) {
          return std::max(std::abs(near.x - feet.x), std::abs(near.z - feet.z)) < reach;
        });
      };
    };
    // Next to where the rack fills his hands there is room for no more than the zone's edge.
    std::erase_if(stands.meant, within(stands.atRack, 2 * kBody));
    std::erase_if(stands.beyond, within(stands.meant, kBeyond));
    std::erase_if(stands.beyond, within(stands.atRack, kBeyond));
    return stands;
  }
};

TEST_P(ShelfSidesTest, EveryLookOfEveryShelfTakesGoodsFromEverySideAndCornerAndNothingFromAStepBeyondOrAtItsRack) {
  ASSERT_FALSE(Store().activeShelves.empty());
  for (const engine::Ref<Shelf>& shelf : Store().activeShelves) {
    for (const Look look : Looks()) {
      SCOPED_TRACE(fmt::format("{} in its look {}", shelf->ID, NameOf(look)));
      Wear(*shelf, look);
      const engine::Volume zone = ZoneOf(*shelf);
      const Stands stands = StandsRound(*shelf);
      ASSERT_FALSE(stands.meant.empty());
      EXPECT_EQ(SpotsAgainst(stands.meant, zone, true, BodyAt, "with his feet at {} {} it takes nothing"), 0);
      EXPECT_EQ(SpotsAgainst(stands.beyond, zone, false, BodyAt,
                             "it takes from him with his feet at {} {}, a step beyond it"),
                0);
      EXPECT_EQ(SpotsAgainst(stands.atRack, zone, false, BodyAt,
                             "it takes from him with his feet at {} {}, where a rack fills his hands"),
                0);
    }
  }
  EXPECT_EQ(Reading("errors"), 0);
}

// And so it plays, in the plain look that a new shelf wears, in the look that grows an awning and in the look that the
// first upgrade offers for free: the shelf takes his goods where he stands furthest behind it with his feet hidden,
// furthest off each end, and at its corners, and keeps its hands off them a step beyond.
TEST_P(ShelfSidesTest, TheShelfTakesHisGoodsFromBehindItAndAtItsCornersAndNotAStepBeyond) {
  // The restockers, who would fill the shelves meanwhile, are sent off.
  for (auto* restocker : engine::World::Instance().FindAll<Brimwork::Workers::ShelfEmployee>()) {
    restocker->GetObject().SetActive(false);
  }
  for (const engine::Ref<Shelf>& shelf : Store().activeShelves) {
    for (const Look look : {Look{0, 0}, Look{1, 2}, Look{3, 2}}) {
      SCOPED_TRACE(fmt::format("{} in its look {}", shelf->ID, NameOf(look)));
      Wear(*shelf, look);
      const engine::Bounds shown = LookOf(*shelf);
      const Stands stands = StandsRound(*shelf);
      ASSERT_FALSE(stands.meant.empty());
      const Vec3 middle = engine::Flat(shown.Center());
      const Vec3 corner = std::ranges::max(stands.meant, {}, [&](Vec3 feet) { return engine::Distance(feet, middle); });
      EXPECT_GT(TakenStandingAt(*shelf, corner), 0) << "at its corner at " << corner.x << " " << corner.z;
      // Off each end, on the line through its middle, as far as he still stands against it.
      const Vec3 along = engine::Flat(shelf->GetObject().Rotation() * engine::kRight);
      for (const float side : {-1.f, 1.f}) {
        std::vector<Vec3> atEnd;
        for (const Vec3 feet : stands.meant) {
          if (std::abs(glm::dot(feet - middle, glm::cross(along, engine::kUp))) < kStep / 2) atEnd.push_back(feet);
        }
        if (atEnd.empty()) continue;
        const Vec3 end = std::ranges::max(atEnd, {}, [&](Vec3 feet) { return side * glm::dot(feet - middle, along); });
        if (side * glm::dot(end - middle, along) <= 0) continue;
        EXPECT_GT(TakenStandingAt(*shelf, end), 0) << "off its end at " << end.x << " " << end.z;
      }
      // Furthest behind it, where nothing but the look hides his feet; a shelf against a wall has no such place.
      const Vec3 behind = std::ranges::max(stands.meant, {}, [&](Vec3 feet) { return feet.z; });
      if (FromLook(shown, behind) <= kAgainst) continue;
      EXPECT_GT(TakenStandingAt(*shelf, behind), 0) << "behind it at " << behind.x << " " << behind.z;
      if (stands.beyond.empty()) continue;
      const Vec3 step = std::ranges::min(stands.beyond, {}, [&](Vec3 feet) { return engine::Distance(feet, behind); });
      EXPECT_EQ(TakenStandingAt(*shelf, step), 0) << "a step beyond at " << step.x << " " << step.z;
    }
  }
  EXPECT_EQ(Reading("errors"), 0);
}

// A full shelf that looks empty keeps a player waiting at it with goods in his hands for nothing. In every look that
// a shelf can wear, filled to what that level holds, each of its goods shows from where the player sees it.
TEST_P(ShelfSidesTest, EveryLookOfEveryShelfShowsEachOfTheGoodsThatItHolds) {
  // No advert comes over the store meanwhile.
  Run("console DisableBIAD");
  for (auto* restocker : engine::World::Instance().FindAll<Brimwork::Workers::ShelfEmployee>()) {
    restocker->GetObject().SetActive(false);
  }
  const auto sendTheGuestsOff = [] {
    for (auto* guest : engine::World::Instance().FindAll<Brimwork::Workers::Customer>()) {
      guest->GetObject().SetActive(false);
    }
  };
  engine::Object& figure = *Player().Find("Look");
  for (const engine::Ref<Shelf>& shelf : Store().activeShelves) {
    // Before it, as when he comes to fill it.
    Player().SetPosition(engine::Flat(shelf->GetObject().Position() + shelf->GetObject().Forward() * 1.5f));
    for (const Look look : Looks()) {
      SCOPED_TRACE(fmt::format("{} in its look {}", shelf->ID, NameOf(look)));
      Wear(*shelf, look);
      Brimwork::Processors::Transformers::PickableStockpiler& stack = shelf->GetPickableStockpiler();
      while (Brimwork::Pickable* item = stack.GetProduct()) item->ReleaseToPool();
      stack.Fill();
      stack.UpdatePos();
      // What comes up by itself in the meantime is turned down, and the view is let come to rest on him.
      const auto& view = Player().Find("FollowCamera")->Require<engine::VirtualCamera>();
      const engine::Object& eye = engine::Camera::Main()->GetObject();
      Vec3 was = eye.Position() + Vec3(1);
      for (int waits = 0; waits < 80; ++waits) {
        if (view.IsLive() && engine::Distance(was, eye.Position()) < 0.005f && Reading("popups") == 0) break;
        AnswerTheWindows(0);
        sendTheGuestsOff();
        was = eye.Position();
        rig.Wait(0.25);
      }
      ASSERT_TRUE(view.IsLive());
      ASSERT_EQ(Reading("popups"), 0);
      std::vector<Brimwork::Pickable*> goods = shelf->GetObject().GetAllInChildren<Brimwork::Pickable>();
      ASSERT_EQ(static_cast<int>(goods.size()), stack.GetProductCount());
      // What shows of them: where painting them in a loud colour changes the picture, with him out of the way.
      figure.SetActive(false);
      const engine::Picture plain = rig.Screenshot();
      std::vector<std::pair<engine::Model*, engine::Color>> painted;
      for (Brimwork::Pickable* item : goods) {
        for (engine::Model* model : item->GetObject().GetAllInChildren<engine::Model>())
          painted.emplace_back(model, std::exchange(model->overlay, engine::Color{1, 0, 1}));
      }
      const engine::Picture loud = rig.Screenshot();
      for (const auto& [model, overlay] : painted) model->overlay = overlay;
      figure.SetActive(true);
      const engine::Camera& camera = *engine::Camera::Main();
      for (Brimwork::Pickable* item : goods) {
        engine::Bounds box;
        for (const engine::Model* model : item->GetObject().GetAllInChildren<engine::Model>()) {
          box.Add(model->WorldBounds());
        }
        // The middle of its outline on the screen.
        engine::Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
          const Vec3 at(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                        corner & 4 ? box.max.z : box.min.z);
          const engine::Vec2 seen(camera.WorldToScreen(at));
          low = glm::min(low, seen), high = glm::max(high, seen);
        }
        const engine::Vec2 middle = (low + high) / 2.0f, half = (high - low) * 0.3f;
        int shown = 0;
        for (int y = static_cast<int>(middle.y - half.y); y <= static_cast<int>(middle.y + half.y); ++y) {
          for (int x = static_cast<int>(middle.x - half.x); x <= static_cast<int>(middle.x + half.x); ++x) {
            const int row = plain.size.y - 1 - y;
            if (x < 0 || row < 0 || x >= plain.size.x || row >= plain.size.y) continue;
            shown += plain.At(x, row) != loud.At(x, row);
          }
        }
        const Vec3 at = item->GetObject().Position();
        EXPECT_GE(shown, 12) << "the one at " << at.x << " " << at.y << " " << at.z << " hardly shows";
      }
    }
  }
  EXPECT_EQ(Reading("errors"), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShelfSidesTest, testing::ValuesIn(ShippedStores()));

}  // namespace
}  // namespace Tolvane
