/*
 * Drives agents over a small flat floor and checks paths, the walkable floor itself and how people
 * keep clear of each other. The fixture lays the floor, a test adds solids or agents, lets engine
 * time pass and then reads positions and paths back. Whether something is in the way is judged by
 * one path straight across the middle: a barrier wider than the floor leaves it incomplete, a
 * narrower one bends it. Navigation is shared through Instance(), and no test asks it to rebuild,
 * so its answers must follow the scene unprompted.
 */
#include <functional>

#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/SteadyWay.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class NavigationTest : public EngineTest {
 protected:
  // The slab is 1 thick and centred at -0.5, so its top is y = 0 and it reaches 12 m each way from
  // the origin.
  NavigationTest() { Solid({0, -0.5f, 0}, {24, 1, 24}); }

  Object& Solid(Vec3 at, Vec3 size) {
    Object& solid = Spawn(R"({"Collider": {}})");
    solid.SetPosition(at);
    solid.SetLocalScale(size);
    return solid;
  }
  NavAgent& Agent(Vec3 at) {
    Object& walker = Spawn(R"({"NavAgent": {"speed": 2}})");
    walker.SetPosition(at);
    return walker.Require<NavAgent>();
  }
  static Vec3 Where(const NavAgent& agent) { return agent.GetObject().Position(); }
  // Ten metres along z. A two-corner answer of length 10 therefore means that nothing stood in
  // between.
  static Path Across() { return Navigation::Instance().FindPath({0, 0, -5}, {0, 0, 5}); }
};

// Asks for the floor from inside its own waking, when other objects of the same scene may not have
// woken yet.
struct SnapsOnWake final : Component {
  void OnWake() override { snapped = Navigation::Instance().NearestPoint({0, 0, 0.2f}, 1); }
  std::optional<Vec3> snapped;
};
ENGINE_REGISTER(SnapsOnWake);

TEST_F(NavigationTest, TheNearestPointHeedsTheWholeSceneAlreadyWhileItWakes) {
  // The shelf comes before the floor in the list, so the snap succeeds only if the later object
  // already counts.
  LoadScene(R"([{"name": "Shelf", "SnapsOnWake": {}, "Collider": {"size": [4, 2, 1]}},
                {"at": [0, -0.5, 0], "Collider": {"size": [10, 1, 10]}}])");
  // The shelf's far face is at z = 0.5 and walkers keep 0.3 off it, which gives 0.8. From z = 0
  // that is farther than the 0.5 allowed below, and x = 9 is 4 m beyond this scene's floor, which
  // ends at x = 5.
  EXPECT_LT(Distance(At<SnapsOnWake>("Shelf").snapped.value(), {0, 0, 0.8f}), 0.01f);
  EXPECT_FALSE(Navigation::Instance().NearestPoint({0, 0, 0}, 0.5f));
  EXPECT_FALSE(Navigation::Instance().NearestPoint({9, 0, 0}, 2));
}

TEST_F(NavigationTest, OnlySolidSceneryAtWalkingHeightIsInTheWay) {
  // Each barrier is 30 wide on a 24 m floor, so there is no way round. The first is a thin bar at
  // 0.8 and blocks; the second hangs from 1.9 up and the third rises just 0.02, so people pass
  // under and over them. The rest are full-sized but are not solid scenery.
  const std::pair<std::string, bool> barriers[] = {
      {R"("size": [30, 0.04, 0.04], "center": [0, 0.8, 0.05])", true},
      {R"("size": [30, 0.2, 1], "center": [0, 2, 0])", false},
      {R"("size": [30, 0.04, 1])", false},
      {R"("size": [30, 2, 1], "isTrigger": true)", false},
      {R"("size": [30, 2, 1], "layer": "Customer")", false},
      {R"("size": [30, 2, 1], "shapesWalkMesh": false)", false},
  };
  for (const auto& [collider, blocks] : barriers) {
    Object& barrier = Spawn(R"({"Collider": {)" + collider + "}}");
    EXPECT_EQ(Across().complete, !blocks) << collider;
    // Switching the barrier off clears the floor for the next case, and the two corners prove that
    // no trace of it stays.
    barrier.SetActive(false);
    EXPECT_EQ(Across().corners.size(), 2u) << collider;
  }
}

TEST_F(NavigationTest, TheRemainingDistanceIsRightAtOnceAndTheAgentKeepsItsSpeed) {
  Solid({0, 0.5f, 0}, {6, 1, 1});
  NavAgent& agent = Agent({0, 0, -5});
  agent.SetDestination({0, 0, 5});
  const float length = agent.RemainingDistance();
  // The block's corners plus 0.3 of clearance lie near (3.3, ±0.8): two slanted legs of about 5.3
  // and 1.6 along the side make roughly 12.3. The length is read before any frame has played, so
  // the path must exist as soon as the destination is set.
  EXPECT_NEAR(length, 12.2f, 0.3f);
  // At speed 2 the walk takes half as many seconds as it has metres; the extra 0.25 leaves little
  // room for slowing at corners.
  EXPECT_TRUE(PlayUntil([&] { return !agent.HasPath(); }, length / 2 + 0.25));
  EXPECT_LT(Distance(Where(agent), {0, 0, 5}), 0.01f);
  EXPECT_EQ(agent.Velocity(), Vec3(0));
  EXPECT_LT(agent.GetObject().Forward().x * agent.GetObject().Forward().x, 0.5f);
}

TEST_F(NavigationTest, WaitsAtARopeGoesOnWhenItIsGoneAndWalksRoundNewFurniture) {
  Object& rope = Solid({0, 0.5f, 0}, {30, 1, 0.05f});
  NavAgent& agent = Agent({0, 0, -2});
  agent.SetDestination({0, 0, 8});
  Play(3);
  // The rope spans the whole floor, so the agent goes as near as it can and stops about 0.3 short,
  // keeping its destination.
  EXPECT_NEAR(Where(agent).z, -0.4f, 0.1f);

  rope.SetActive(false);
  Play(1);
  // The shelf is put down when the agent is already under way, and its volume is taken once
  // because it doesn't move again.
  const Volume shelf = *Solid({0, 0.5f, 4}, {3, 1, 1}).Get<Collider>()->WorldVolume();
  const auto arrivedUnscathed = [&] {
    // The probe's 0.15 is half the usual clearance, so brushing close is allowed but walking
    // through the shelf is not. PlayUntil calls this repeatedly, which checks the whole walk and
    // not just its end.
    EXPECT_FALSE(Overlap({Shape::Sphere, Where(agent), {}, Vec3(0.15f)}, shelf));
    return !agent.HasPath();
  };
  EXPECT_TRUE(PlayUntil(arrivedUnscathed, 5));
  EXPECT_LT(Distance(Where(agent), {0, 0, 8}), 0.01f);
}

// Asked again from where he stands, the way shown is the same until the floor changes under it.
TEST_F(NavigationTest, TheWayShownHeedsFurnitureThatComesUpWhileNobodyMoves) {
  SteadyWay way;
  const Vec3 from{0, 0, -5}, to{0, 0, 5};
  const auto straight = [](const SteadyWay::Ahead& ahead) { return !ahead.bends && std::abs(ahead.point.x) < 0.01f; };
  // Asked twice at each stage, because a second question from the same spot could be answered from
  // memory; the changes of scenery below must still get through.
  EXPECT_TRUE(straight(way.From(from, to)));
  EXPECT_TRUE(straight(way.From(from, to)));
  Object& shelf = Solid({0, 0.5f, 0}, {3, 1, 1});
  EXPECT_FALSE(straight(way.From(from, to))) << "it leads round the shelf at once";
  EXPECT_FALSE(straight(way.From(from, to)));
  shelf.SetActive(false);
  EXPECT_TRUE(straight(way.From(from, to))) << "and straight on once it has gone";
}

// The floor is asked for many times a frame, and each answer is for the scenery as it stands at that moment, however
// it was changed; what is not scenery leaves the floor as it is.
TEST_F(NavigationTest, TheFloorChangesAtOnceWithTheSceneryAndOnlyWithIt) {
  Navigation& navigation = Navigation::Instance();
  // The row starts at z = 20, beyond the floor's edge at 12, so its wall blocks nothing until the
  // first change.
  Object& row = Spawn(
      R"({"at": [0, 0, 20], "children": [{"name": "Wall", "at": [0, 0.5, 0], "scale": [30, 1, 0.5], "Collider": {}}]})");
  Object& wall = *row.Find("Wall");
  auto& collider = wall.Require<Collider>();
  // Order matters: each entry undoes or follows the one before, so that blocking and free
  // alternate. A new entry must keep that alternation, or be added as a pair.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"what it stands on comes", [&] { row.SetPosition({0, 0, 0}); }},
      {"it leaves", [&] { wall.SetLocalPosition({0, 0.5f, 20}); }},
      {"it comes back", [&] { wall.SetLocalPosition({0, 0.5f, 0}); }},
      {"it shrinks to nothing", [&] { wall.SetLocalScale({0, 0, 0}); }},
      {"it grows again", [&] { wall.SetLocalScale({30, 1, 0.5f}); }},
      {"it is switched off", [&] { collider.SetEnabled(false); }},
      {"it is switched on", [&] { collider.SetEnabled(true); }},
      {"what it stands on is put away", [&] { row.SetActive(false); }},
      {"and brought out", [&] { row.SetActive(true); }},
      {"it becomes a trigger", [&] { collider.SetTrigger(true); }},
      {"and solid again", [&] { collider.SetTrigger(false); }},
      {"it goes onto another layer", [&] { collider.SetLayer("Customer"); }},
      {"and back", [&] { collider.SetLayer(CollisionLayer{}); }},
  };
  bool blocks = false;
  EXPECT_TRUE(Across().complete);
  for (const auto& [what, change] : changes) {
    // The revision is compared before a path is asked for, so reading it must itself notice the
    // change.
    const int before = navigation.FloorRevision();
    change();
    blocks = !blocks;
    EXPECT_NE(navigation.FloorRevision(), before) << what;
    EXPECT_EQ(Across().complete, !blocks) << what;
  }

  Object& trigger = Spawn(R"({"Collider": {"size": [30, 1, 0.5], "isTrigger": true}})");
  Object& guest = Spawn(R"({"Collider": {"shape": "Capsule"}, "Body": {}})");
  Object& aside = Spawn(R"({"Collider": {"size": [30, 1, 0.5], "layer": "Customer"}})");
  Object& leaf = Spawn(R"({"Collider": {"size": [30, 1, 0.5], "shapesWalkMesh": false}})");
  // Taken after the four have been spawned, so what is measured is their moving about, at z = 2, 4
  // and 6, well inside the floor.
  const int floor = navigation.FloorRevision();
  for (int step = 1; step <= 3; ++step) {
    for (Object* other : {&trigger, &guest, &aside, &leaf}) other->SetPosition({0, 0.5f, step * 2.0f});
    EXPECT_EQ(navigation.FloorRevision(), floor);
  }
}

TEST_F(NavigationTest, StaysWhereItIsPutAndWalksOffFurnitureWithoutAJump) {
  Solid({0, 0.25f, 0}, {2, 0.5f, 1});
  NavAgent& agent = Agent({5, 0, 5});
  // The spot lies inside the furniture, whose top is at 0.5. Without a destination the agent must
  // not be pulled onto the floor.
  agent.GetObject().SetPosition({0, 0.4f, 0.1f});
  Play(0.5);
  EXPECT_EQ(Where(agent), Vec3(0, 0.4f, 0.1f));

  agent.stoppingDistance = 1;
  agent.SetDestination({0, 0, 9});
  Step();
  // One frame at speed 2 covers about 0.033, so a limit of 0.04 rules out a snap to the nearest
  // floor.
  EXPECT_LT(Distance(Where(agent), {0, 0.4f, 0.1f}), 0.04f);
  Play(1);
  agent.GetObject().SetPosition({-3, 0, 9});
  Play(1.3);
  // Moved by hand in mid-walk, it keeps its goal at x = 0 and halts stoppingDistance short of it:
  // 2 m from -3 to -1 take one second of the 1.3.
  EXPECT_LT(Distance(Where(agent), {-1, 0, 9}), 0.01f);
}

TEST_F(NavigationTest, PeoplePassEachOtherAtArmsLength) {
  struct Meeting {
    const char* what;
    Vec3 from, to;
    float speed;
  };
  // The first walker needs 4 s for its 8 m. The crossing pair would both be at the origin after 2
  // s, and the dawdler, 2 m ahead and 1.3 slower, would be caught after about 1.5 s, so each case
  // forces a meeting.
  for (const Meeting& meeting : {Meeting{"head on", {0, 0, 4}, {0, 0, -4}, 2},
                                 {"crossing", {4, 0, 0}, {-4, 0, 0}, 2},
                                 {"standing", {0, 0, 0}, {0, 0, 0}, 2},
                                 {"dawdling", {0, 0, -2}, {0, 0, 9}, 0.7f}}) {
    NavAgent& one = Agent({0, 0, -4});
    NavAgent& other = Agent(meeting.from);
    other.speed = meeting.speed;
    one.SetDestination({0, 0, 4});
    other.SetDestination(meeting.to);
    float closest = 9;
    const auto arrived = [&] {
      closest = std::min(closest, Distance(Where(one), Where(other)));
      return !one.HasPath();
    };
    EXPECT_TRUE(PlayUntil(arrived, 5.5)) << meeting.what;
    EXPECT_GT(closest, 0.45f) << meeting.what;
    // Both are taken away, or they would stand in the way of the next meeting.
    one.GetObject().SetActive(false);
    other.GetObject().SetActive(false);
  }
}

TEST_F(NavigationTest, PeopleWhoMeetAtACornerAreInLanesOfTheirOwn) {
  // The block's corner is at the origin, and the two swap places round it, so their shortest ways
  // meet there.
  Solid({-5, 1, 5}, {10, 2, 10});
  NavAgent& one = Agent({-5, 0, -0.5f});
  NavAgent& other = Agent({0.5f, 0, 5});
  one.SetDestination(Where(other));
  other.SetDestination(Where(one));
  while (one.HasPath() || other.HasPath()) {
    Step();
    ASSERT_GT(Distance(Where(one), Where(other)), 0.6f);
  }
}

TEST_F(NavigationTest, AnObstacleIsInTheWayWhileItIsActive) {
  Object& pile = Spawn(R"({"NavObstacle": [2, 1, 2]})");
  EXPECT_GT(Across().Length(), 10.2f);
  pile.SetActive(false);
  EXPECT_NEAR(Across().Length(), 10, 0.01f);
}

TEST_F(NavigationTest, ACrowdPressingBothWaysThroughADoorAllArrivesWithoutJitter) {
  // The walls end at x = -0.55 and 0.55, leaving a door 1.1 wide for sixty people, half from each
  // side.
  Solid({-6.55f, 1, 0}, {12, 2, 0.3f});
  Solid({6.55f, 1, 0}, {12, 2, 0.3f});
  Random random(3);
  struct Person {
    NavAgent* agent;
    Vec3 goal;
    Vec3 lastHeading{0};
    int aboutTurns = 0;
  };
  std::vector<Person> crowd;
  for (int i = 0; i < 60; ++i) {
    const float side = i % 2 ? 1 : -1;
    NavAgent& agent = Agent({random.Range(-5.0f, 5.0f), 0, side * random.Range(1.0f, 5.0f)});
    agent.priority = random.Range(50, 70);
    // Goals repeat every six people, so ten share each one and all must still reach it exactly.
    // The reference from emplace_back is used at once, before the vector can grow and move its
    // elements.
    agent.SetDestination(crowd.emplace_back(&agent, Vec3{i % 3, 0, -side * 5}).goal);
  }
  for (int frame = 0; frame < 12 * 60; ++frame) {
    Step();
    for (Person& person : crowd) {
      const Vec3 heading = Normalized(person.agent->Velocity());
      // Counts a turn of more than 120 degrees between two frames. The first frame compares with a
      // zero heading, whose dot product is 0, so setting off is not counted.
      person.aboutTurns += glm::dot(std::exchange(person.lastHeading, heading), heading) < -0.5f;
    }
  }
  for (const Person& person : crowd) {
    EXPECT_LT(Distance(Where(*person.agent), person.goal), 0.01f);
    EXPECT_LE(person.aboutTurns, 1);
  }
}

TEST_F(NavigationTest, NobodySticksAmongScatteredFurniture) {
  Random random(5);
  const auto anywhere = [&] { return Vec3{random.Range(-11.0f, 11.0f), 0, random.Range(-11.0f, 11.0f)}; };
  for (int i = 0; i < 50; ++i) Solid(anywhere(), {random.Range(0.1f, 3.0f), 2, 0.6f}).SetEuler({0, i % 3 * 40, 0});
  std::vector<NavAgent*> agents;
  for (int i = 0; i < 40; ++i) agents.push_back(&Agent(anywhere()));
  for (int round = 0; round < 8; ++round) {
    for (NavAgent* agent : agents) agent->SetDestination(anywhere());
    Play(24);
    // A random goal may lie inside furniture, so what is checked is the distance left on the path
    // and not the distance to the goal.
    for (NavAgent* agent : agents) ASSERT_LT(agent->RemainingDistance(), 0.01f);
  }
}

}  // namespace
}  // namespace engine
