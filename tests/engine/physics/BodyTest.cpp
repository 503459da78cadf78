/*
 * Pushes a capsule about and checks where walls, edges and sudden furniture leave it. The player's
 * velocity is set once and persists through the frames that follow, and positions are compared
 * within small tolerances.
 */
#include "engine/physics/Body.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class BodyTest : public EngineTest {
 protected:
  BodyTest() { Solid({0, -0.5f, 0}, {20, 1, 20}); }

  Object& Solid(Vec3 at, Vec3 size, float turn = 0) {
    Object& solid = Spawn(R"({"Collider": {}})");
    solid.SetPosition(at);
    solid.SetLocalScale(size);
    solid.SetEuler({0, turn, 0});
    return solid;
  }
  void Push(Vec3 velocity, double seconds) {
    player.Require<Body>().velocity = velocity;
    Play(seconds);
  }
  void ExpectAt(Vec3 point, float within = 0.02f) const {
    const Vec3 at = player.Position();
    EXPECT_LT(Distance(at, point), within) << at.x << ", " << at.y << ", " << at.z;
  }

  // Member initialisers run before the constructor's body, so the player is spawned before the
  // floor beneath it.
  Object& player = Spawn(
      R"({"Body": {}, "Collider": {"shape": "Capsule", "radius": 0.3, "center": [0, 0.75, 0], "layer": "Player"}})");
};

TEST_F(BodyTest, SlidesEvenlyInEveryFrameAlongAWallOfManyPieces) {
  // The pieces' near faces lie at z = 0.3, just touching the capsule's radius, so it slides over
  // their seams from the first frame. Speed 3 gives 0.05 a frame, and any snag shows at once.
  for (int piece = 0; piece < 9; ++piece) Solid({piece, 0.5f, 0.4f}, {1, 1, 0.2f});
  Push({3, 0, 3}, 0);
  for (int frame = 1; frame <= 120; ++frame) {
    Step();
    ExpectAt({0.05f * frame, 0, 0}, 0.003f);
  }
}

TEST_F(BodyTest, StopsAtARopeHoweverFast) {
  Solid({0, 0.5f, 2}, {10, 1, 0.04f});
  // At 90 it covers 1.5 m a frame, far more than the rope's 0.04, so testing end positions alone
  // would miss it. It rests at 1.98 - 0.3 = 1.68.
  Push({0, 0, 90}, 0.5);
  ExpectAt({0, 0, 1.68f});
}

TEST_F(BodyTest, RestsInASharpWedgeAndWalksOutOfIt) {
  Solid({0.6f, 0.5f, 3}, {0.2f, 1, 6}, -10);
  Solid({-0.6f, 0.5f, 3}, {0.2f, 1, 6}, 10);
  Push({0, 0, 5}, 2);
  const Vec3 wedged = player.Position();
  // The push into the wedge is still on here, so this catches trembling between the two walls.
  Play(0.5);
  ExpectAt(wedged, 0.005f);
  Push({0, 0, -5}, 0.4);
  ExpectAt(wedged - Vec3{0, 0, 2});
}

TEST_F(BodyTest, LandsOnTheFloorAndSlidesAlongItsOuterEdge) {
  player.SetPosition({8, 2, 0});
  Play(1);
  ExpectAt({8, 0, 0});
  Push({4, 0, 2}, 2);
  // Unhindered it would reach x = 16. The floor's edge holds it at 10 while z still gains 2 * 2 =
  // 4.
  ExpectAt({10, 0, 4}, 0.1f);
}

TEST_F(BodyTest, StepsOutOfFurnitureThatAppearsOnItWithoutClimbingItOrCrossingAWall) {
  Solid({0, 1, -0.4f}, {10, 2, 0.1f});
  // The box spans z from -0.3 to 1.7 around the player. The shorter way out is back, but the wall
  // is there, so it must leave forward to 1.7 + 0.3 = 2, still at floor height.
  Solid({0, 0.25f, 0.7f}, {6, 0.5f, 2});
  Play(1);
  ExpectAt({0, 0, 2}, 0.3f);
}

}  // namespace
}  // namespace engine
