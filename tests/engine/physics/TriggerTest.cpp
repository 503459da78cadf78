/*
 * Records which trigger messages reach the components on both sides of a contact, and checks what
 * rays hit. Zones and actors are spawned with a log each, moved or switched while physics plays,
 * and the logs are then compared as exact sequences such as "+Actor", "-Actor". Enter and exit
 * must come in pairs however a contact ends, including when a handler itself removes the other
 * object.
 */
#include <functional>

#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ContactLog final : Component {
  void OnTriggerEnter(Collider& other) override {
    heard.push_back("+" + other.GetObject().Name());
    // Runs after the entry is logged, so a handler that removes the other object gives an exit
    // that is logged after its enter.
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.GetObject().Name()); }

  std::vector<std::string> heard;
  std::function<void(Collider&)> onEnter;
  int stays = 0;
};

class TriggerTest : public EngineTest {
 protected:
  ContactLog& Zone(const std::string& name = "Zone") {
    Object& zone = Spawn(R"({"Collider": {"size": [2, 1, 2], "isTrigger": true, "layer": "DetectZone"}})");
    zone.SetName(name);
    return zone.Add<ContactLog>();
  }
  ContactLog& Actor(Vec3 at = {}) {
    Object& actor = Spawn(R"({"name": "Actor", "Collider": {"shape": "Capsule", "radius": 0.3, "layer": "Customer"}})");
    actor.SetPosition(at);
    return actor.Add<ContactLog>();
  }
};

TEST_F(TriggerTest, BothSidesHearEnterStayAndExitEvenWhenDisabled) {
  ContactLog& zone = Zone();
  ContactLog& actor = Actor({5, 0, 0});
  // This disables the listening component and not its collider, so the contact still happens and
  // the log must still hear of it.
  zone.SetEnabled(false);
  Play(0.1);
  // The zone ends at x = 1 and the actor's radius is 0.3: at 1.2 it reaches in to 0.9, at 1.4 it
  // stops at 1.1.
  actor.GetObject().SetPosition({1.2f, 0, 0});
  Play(1);
  actor.GetObject().SetPosition({1.4f, 0, 0});
  Play(0.1);
  EXPECT_THAT(zone.heard, ElementsAre("+Actor", "-Actor"));
  EXPECT_THAT(actor.heard, ElementsAre("+Zone", "-Zone"));
  // One second holds about fifty physics steps; the first sends Enter and the rest send Stay.
  EXPECT_NEAR(zone.stays, 49, 1);
  EXPECT_EQ(actor.stays, zone.stays);
}

TEST_F(TriggerTest, EveryWayOfVanishingSendsExitAndComingBackSendsEnter) {
  // Each way takes a flag, so the same call can make the zone vanish and bring it back.
  const std::function<void(Object&, bool)> ways[] = {
      [](Object& object, bool there) { object.SetActive(there); },
      [](Object& object, bool there) { object.Get<Collider>()->SetEnabled(there); },
      [](Object& object, bool there) { object.SetLocalScale(Vec3(there ? 1 : 0)); },
      [](Object& object, bool there) { object.SetPosition({there ? 0 : 50, 0, 0}); },
      [](Object& object, bool there) { object.Get<Collider>()->SetLayer(there ? "DetectZone" : "ClickObject"); },
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(&way - ways);
    // Starts each way with an empty scene; both logs must be fetched after this, since the old
    // objects are gone.
    RestartEngine();
    ContactLog& zone = Zone();
    ContactLog& actor = Actor();
    for (const bool there : {true, false, true}) {
      way(zone.GetObject(), there);
      Play(0.1);
    }
    EXPECT_THAT(zone.heard, ElementsAre("+Actor", "-Actor", "+Actor"));
    EXPECT_THAT(actor.heard, ElementsAre("+Zone", "-Zone", "+Zone"));
  }
}

TEST_F(TriggerTest, AnActorPooledAndReusedWithinOneFrameLeavesAndEntersAnew) {
  ContactLog& zone = Zone();
  Object& actor = Actor().GetObject();
  Play(0.1);
  actor.SetActive(false);
  // No time passes between switching off and this check, so the exit is sent from within
  // SetActive. Waiting for the next step would hide that the actor left at all, as it is back
  // before then.
  EXPECT_THAT(zone.heard, ElementsAre("+Actor", "-Actor"));
  actor.SetActive(true);
  Play(0.1);
  actor.Destroy();
  Play(0.1);
  EXPECT_THAT(zone.heard, ElementsAre("+Actor", "-Actor", "+Actor", "-Actor"));
}

TEST_F(TriggerTest, AHandlerThatPoolsTheActorLeavesEveryListenerBalanced) {
  ContactLog& first = Zone("First");
  // A second listener on the same object, still to be told of the actor when the first one's
  // handler switches it off. It must hear both messages or neither.
  ContactLog& neighbour = first.GetObject().Add<ContactLog>();
  ContactLog& second = Zone("Second");
  ContactLog& actor = Actor();
  first.onEnter = [](Collider& other) { other.GetObject().SetActive(false); };
  Play(0.1);
  EXPECT_THAT(first.heard, ElementsAre("+Actor", "-Actor"));
  EXPECT_EQ(neighbour.heard, first.heard);
  EXPECT_THAT(actor.heard, ElementsAre("+First", "-First"));
  // The actor is gone before this zone's turn, so an enter here would have no partner.
  EXPECT_THAT(second.heard, IsEmpty());
}

TEST_F(TriggerTest, ShapesCountRatherThanTheirBoundingBoxes) {
  ContactLog& zone = Zone();
  zone.GetObject().SetEuler({0, 45, 0});
  // Turned by 45 degrees, the zone's bounding box reaches 1.41 and overlaps the actor's. Along the
  // diagonal the actor's centre is 1.56 away, less 0.3 leaves 1.26, and the zone's face is at 1.
  Actor({1.1f, 0, 1.1f});
  Play(0.1);
  EXPECT_THAT(zone.heard, IsEmpty());
}

TEST_F(TriggerTest, AShapeTurnedWithinItsObjectReachesWhereItsTurnPutsIt) {
  // The two turns cancel, so the long side lies along x, while the object's turn carries the
  // centre to (1, 0, 0). The shape spans x from -1 to 3 and z within 0.25. Were its own turn
  // ignored, it would catch "Across" and miss "Along".
  Object& zone = Spawn(R"({"name": "Zone", "turn": 90,
    "Collider": {"size": [4, 1, 0.5], "center": [0, 0, 1], "turn": [0, -90, 0], "isTrigger": true, "layer": "DetectZone"}})");
  ContactLog& log = zone.Add<ContactLog>();
  Actor({2.8f, 0, 0}).GetObject().SetName("Along");
  Actor({1, 0, 1}).GetObject().SetName("Across");
  Play(0.1);
  EXPECT_THAT(log.heard, ElementsAre("+Along"));
}

TEST_F(TriggerTest, EachColliderOfOneObjectReachesOnlyItsOwnLayers) {
  ContactLog& pad = Zone();
  ContactLog& pile = Zone();
  SetCollisionLayer(pile.GetObject(), "CashDetectZone");
  // The pile now begins at x = 1: out of reach for a radius of 0.5, within reach once it is 1.1.
  // The capsule's 0.3 never gets there.
  pile.GetObject().SetPosition({2, 0, 0});
  Object& player = Spawn(R"({"name": "Player",
    "Collider": {"shape": "Sphere", "radius": 0.5, "isTrigger": true, "layer": "CashReach"},
    "Collider#2": {"shape": "Capsule", "radius": 0.3, "layer": "Player"}})");
  Play(0.1);
  EXPECT_THAT(pile.heard, IsEmpty());
  player.Get<Collider>()->SetRadius(1.1f);
  Play(0.1);
  EXPECT_THAT(pile.heard, ElementsAre("+Player"));
  // Both of the player's colliders overlap the pad, but just one is on a layer it answers to, so a
  // single enter is heard.
  EXPECT_THAT(pad.heard, ElementsAre("+Player"));
}

TEST_F(TriggerTest, RaysListWhatTheyPierceNearestFirst) {
  Spawn(R"({"name": "Floor", "at": [0, -0.5, 0], "Collider": {"size": [200, 1, 200]}})");
  Spawn(R"({"name": "Ball", "at": [0, 3, 0], "Collider": {"shape": "Sphere", "layer": "ClickObject"}})");
  Zone();
  Physics& physics = Physics::Instance();
  std::vector<float> heights;
  for (const RayHit& hit : physics.RaycastAll({0, 50, 0}, -kUp, 100)) heights.push_back(hit.point.y);
  // Tops of the ball, the trigger zone and the floor. They were spawned in another order, so the
  // list must be sorted by distance.
  EXPECT_THAT(heights, testing::Pointwise(testing::FloatNear(0.01f), {3.5f, 0.5f, 0.0f}));

  const LayerMask scenery = CollisionLayer::Named("Default").Mask();
  EXPECT_EQ(physics.Raycast({0, 50, 0}, -kUp, 100, scenery)->collider->GetObject().Name(), "Floor");
  // The floor's top is 50 below the start, so a ray of 49 ends short of it.
  EXPECT_FALSE(physics.Raycast({0, 50, 0}, -kUp, 49, scenery));
}

TEST_F(TriggerTest, AnUnknownLayerIsRefusedAtLoad) {
  EXPECT_THROW(Spawn(R"({"Collider": {"layer": "Nowhere"}})"), ContentError);
}

}  // namespace
}  // namespace engine
