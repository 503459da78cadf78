#include "engine/camera/Camera.h"
#include "engine/camera/Constraints.h"
#include "engine/camera/Framing.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Screen.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// How the game's follow camera holds what stands near its subject.
const Clearing kHold{.reach = 4, .letGo = 5, .nearer = 0.5f};

class CameraTest : public EngineTest {
 protected:
  CameraTest() {
    LoadScene(R"([
      {"name": "Camera", "Camera": {}},
      {"name": "Player", "at": [3, 0, 4], "VirtualCamera": {"follow": ".", "offset": 0,
        "clearing": {"middle": 0.8, "halfSize": [0.7, 1.0], "headroom": 3.6, "reach": 4, "letGo": 5, "nearer": 0.5}}},
      {"name": "Group", "TargetGroup": {}},
      {"name": "Focus", "active": false, "VirtualCamera": {"follow": "/Group", "priority": 1, "offset": 0}},
      {"name": "Map", "active": false, "children": [{"name": "View", "at": [0, 9, -9], "turn": [45, 0, 0],
        "VirtualCamera": {"priority": 2, "cullingMask": 2, "lens": {"orthographic": true}}}]},
      {"name": "Far", "at": [40, 0, -30]}])");
  }

  static float OffCentre(std::string_view path) {
    return glm::distance(Vec2(Camera::Main()->WorldToViewport(At(path).Position())), Vec2(0.5f));
  }
};

TEST_F(CameraTest, StartsOnItsTargetAndSeesTheSameWidthOnEveryScreen) {
  EXPECT_LT(OffCentre("Player"), 1e-4);
  for (const int height : {720, 960, 1260}) {
    Screen::Instance().height = height;
    EXPECT_NEAR(Camera::Main()->WorldToViewport({7.5f, 0, 4}).x, 1, 0.01);
  }
}

TEST_F(CameraTest, ConversionsAgreeWithTheMatricesForBothLenses) {
  for (const bool map : {false, true}) {
    At("Map").SetActive(map);
    Step();
    const Camera& camera = *Camera::Main();
    const Vec3 point{1, 0.5f, 2};
    const Vec4 clip = camera.Projection() * camera.View() * Vec4(point, 1);
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w / 2.0f + 0.5f, Vec2(camera.WorldToViewport(point))), 1e-4);
    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_LT(Distance(camera.ScreenToWorld(onScreen), point), 1e-3);
    const Ray ray = camera.ScreenRay(Vec2(onScreen));
    EXPECT_LT(Distance(Normalized(point - ray.origin), ray.direction), 1e-3);
    EXPECT_EQ(camera.cullingMask, map ? 2 : ~0u);
  }
}

TEST_F(CameraTest, GlidesToAGroupsWeightedMemberAndBack) {
  At<TargetGroup>("Group").members = {{At("Far"), 1}, {At("Player"), 0}};
  At("Focus").SetActive(true);
  EXPECT_FALSE(At<VirtualCamera>("Player").IsLive());
  Step();
  EXPECT_LT(OffCentre("Player"), 0.1);
  Play(1);
  EXPECT_LT(OffCentre("Far"), 1e-3);

  At("Far").Destroy();
  Play(1);
  At("Focus").SetActive(false);
  EXPECT_TRUE(At<VirtualCamera>("Player").IsLive());
  Play(1);
  EXPECT_LT(OffCentre("Player"), 1e-3);
}

TEST_F(CameraTest, AParentConstraintSharesItsObjectBetweenItsSources) {
  Object& bag = Spawn(R"({"ParentConstraint": {}})");
  bag.Require<ParentConstraint>().sources = {{At("Group"), 0.75f}, {At("Far"), 0.25f, FromEuler({0, 80, 0})}};
  Step();
  EXPECT_LT(Distance(bag.Position(), {10, 0, -7.5f}), 1e-4);
  EXPECT_NEAR(bag.Euler().y, 20, 0.01);
}

TEST_F(CameraTest, AFollowerBringsWhatIsKeptInViewOutFromUnderTheOverlay) {
  ClearArea::Instance() = {{0.2f, 0.2f}, {0.8f, 0.8f}};
  Object& pad = Spawn(R"({"at": [7, 0, 4], "KeepInView": {"radius": 0.2}})");
  for (const bool keepClear : {false, true}) {
    At<VirtualCamera>("Player").keepClear = keepClear;
    Play(1);
    EXPECT_NEAR(Camera::Main()->WorldToViewport(pad.Position()).x, keepClear ? 0.78f : 0.94f, 0.01f);
  }
  pad.SetLocalScale(Vec3(0));
  Play(1);
  EXPECT_LT(OffCentre("Player"), 1e-3) << "a pad that has shrunk away pulls no more";
}

TEST_F(CameraTest, WhatIsKeptInViewFirstPullsAloneWhileItShows) {
  ClearArea::Instance() = {{0.2f, 0.2f}, {0.8f, 0.8f}};
  Spawn(R"({"at": [7, 0, 4], "KeepInView": {"radius": 0.2}})");
  Object& arrow = Spawn(R"({"at": [-1, 0, 4], "KeepInView": {"radius": 0.2, "priority": 1}})");
  At<VirtualCamera>("Player").keepClear = true;
  Play(1);
  EXPECT_NEAR(Camera::Main()->WorldToViewport(arrow.Position()).x, 0.22f, 0.01f)
      << "the pad on the other side is let be";
  arrow.SetActive(false);
  Play(1);
  EXPECT_GT(Camera::Main()->WorldToViewport({7, 0, 4}).x, 0.75f);
  EXPECT_LT(Camera::Main()->WorldToViewport({7, 0, 4}).x, 0.8f) << "and pulls once the arrow has gone";
}

// A pad under the player is read while he stands on it: a pull the other way takes the view only as far as keeps the
// pad clear.
TEST_F(CameraTest, WhatTheFollowedStandsOnStaysInTheClearWithHim) {
  ClearArea::Instance() = {{0.2f, 0.2f}, {0.8f, 0.8f}};
  At<VirtualCamera>("Player").keepClear = true;
  Spawn(R"({"at": [7.5, 0, 4], "KeepInView": {"radius": 0.2}})");
  Object& pad = Spawn(R"({"at": [3, 0, 4], "KeepInView": {"radius": 1.2}})");
  Play(1);
  const Vec3 right = Camera::Main()->WorldToViewport(pad.Position() + Vec3(1.2f, 0, 0));
  const Vec3 left = Camera::Main()->WorldToViewport(pad.Position() - Vec3(1.2f, 0, 0));
  EXPECT_GT(left.x, 0.2f);
  EXPECT_LT(left.x, 0.23f) << "as far as it may";
  EXPECT_LT(right.x, 0.8f);
}

// Somewhere across the store that the player is sent takes the view as far as keeps him in the clear, his arms and
// all, but no further, and as far across where it takes the view up the screen too.
TEST_F(CameraTest, WhereThePlayerIsSentTakesTheViewUntilHeStandsAtTheEdgeOfTheClear) {
  ClearArea::Instance() = {{0.2f, 0.2f}, {0.8f, 0.8f}};
  At<VirtualCamera>("Player").keepClear = true;
  Object& pad = Spawn(R"({"KeepInView": {"radius": 1, "priority": 1}})");
  for (const float ahead : {0.0f, 9.0f}) {
    pad.SetPosition({-2, 0, 4 + ahead});
    Play(2);
    const Vec3 side = At("Player").Position() + Vec3(0.7f, 0.8f, 0);
    EXPECT_NEAR(Camera::Main()->WorldToViewport(side).x, 0.79f, 0.003f) << ahead << " m up the store";
  }
}

// A pad beside the player, one that he works by and may step onto next, is read whole wherever the view must go for it,
// and one already in the clear stays there while something further off pulls the other way. How near is near is the
// camera's to say.
TEST(ClearingShiftTest, WhatIsWithinTheSubjectsReachComesOutAndStaysOut) {
  const ClearArea clear{{0.2f, 0.2f}, {0.8f, 0.8f}};
  const Sighting subject{{0.7f, 0.5f}, Vec2(0.05f)};
  const auto within = [](Vec2 at, float fromSubject) { return Sighting{at, Vec2(0.05f), 0, fromSubject}; };
  const Clearing nearer{.reach = 2, .letGo = 2.5f, .nearer = 0.5f};
  struct Case {
    std::vector<Sighting> things;
    float shift;
    Clearing hold = kHold;
  };
  const Case cases[] = {
      // Further than the view strays for something out of reach.
      {{within({1.1f, 0.5f}, 3)}, 0.35f},
      {{{{1.1f, 0.5f}, Vec2(0.05f)}}, 0.175f},
      // It stays in the clear while a pad further off pulls the other way, and lets that one pull as far as it may.
      {{within({0.3f, 0.5f}, 2), {{0.9f, 0.5f}, Vec2(0.05f)}}, 0.05f},
      {{{{0.3f, 0.5f}, Vec2(0.05f)}, {{0.9f, 0.5f}, Vec2(0.05f)}}, 0.15f},
      // Just beyond his reach it is held loosely, and further off not at all.
      {{within({1.1f, 0.5f}, 4.5f)}, 0.25f},
      {{within({1.1f, 0.5f}, 5)}, 0.175f},
      // A camera whose reach is shorter lets it go sooner, and one that holds nothing near never holds it.
      {{within({1.1f, 0.5f}, 3)}, 0.175f, nearer},
      {{within({1.1f, 0.5f}, 2.25f)}, 0.25f, nearer},
      {{within({1.1f, 0.5f}, 0.5f)}, 0.175f, Clearing{}},
      // Never at the cost of the subject.
      {{within({1.5f, 0.5f}, 3)}, 0.44f},
  };
  for (const Case& test : cases) {
    EXPECT_NEAR(ClearingShift(subject, test.things, clear, test.hold).x, test.shift, 1e-4)
        << test.things.front().at.x << " " << test.things.front().fromSubject << " within " << test.hold.reach;
  }
}

// Two pads on opposite sides within his reach that do not fit in the clear together share the view by how near each
// is: the nearer comes out the more, and as he walks from one to the other the view goes steadily across, never back.
TEST(ClearingShiftTest, TwoThingsWithinReachThatDoNotFitTogetherShareTheView) {
  const ClearArea clear{{0.2f, 0.2f}, {0.8f, 0.8f}};
  const Sighting subject{{0.5f, 0.5f}, Vec2(0.05f)};
  const auto shift = [&](float towardsRight) {
    const float left = 1 + towardsRight, right = 3 - towardsRight;
    const Sighting things[] = {{{0.1f, 0.5f}, Vec2(0.05f), 0, left}, {{0.9f, 0.5f}, Vec2(0.05f), 0, right}};
    return ClearingShift(subject, things, clear, kHold).x;
  };
  EXPECT_LT(shift(0), -0.09f) << "the nearer, on the left, comes out nearly whole";
  EXPECT_NEAR(shift(1), 0, 1e-4) << "equally near, they share";
  EXPECT_GT(shift(2), 0.09f);
  float was = shift(0);
  for (float walked = 0.01f; walked <= 2; walked += 0.01f) {
    const float now = shift(walked);
    EXPECT_GE(now, was - 1e-5f) << walked;
    EXPECT_LT(now - was, 0.01f) << walked;
    was = now;
  }
}

TEST(ClearingShiftTest, PullsTowardsWhatIsCoveredAsFarAsTheSubjectAllows) {
  const ClearArea clear{{0.2f, 0.2f}, {0.8f, 0.8f}};
  const Sighting subject{{0.5f, 0.5f}, Vec2(0.05f)};
  struct Case {
    std::vector<Sighting> things;
    Vec2 shift;
    Sighting subject;
  };
  const Case cases[] = {
      {{{{0.5f, 0.7f}, Vec2(0.05f)}}, {0, 0}, subject},
      {{{{0.9f, 0.5f}, Vec2(0.05f)}}, {0.15f, 0}, subject},
      {{{{0.1f, 0.95f}, Vec2(0)}}, {-0.1f, 0.15f}, subject},
      {{{{0.9f, 0.5f}, Vec2(0.05f)}, {{0.1f, 0.5f}, Vec2(0)}}, {0.05f, 0}, subject},
      // Half a band off screen it pulls half as hard, and a whole band off not at all.
      {{{{1.1f, 0.5f}, Vec2(0.05f)}}, {0.175f, 0}, subject},
      {{{{1.5f, -0.5f}, Vec2(0.05f)}}, {0, 0}, subject},
      // The view strays only so far from the subject, and never puts any of it under the overlay: it brings it out,
      // and centres one that is too big for the clear.
      {{{{1.0f, 0.5f}, Vec2(0.1f)}}, {0.24f, 0}, subject},
      {{{{0.1f, 0.5f}, Vec2(0)}}, {0.01f, 0}, {{0.75f, 0.5f}, Vec2(0.05f)}},
      {{}, {0, -0.06f}, {{0.5f, 0.25f}, {0.05f, 0.1f}}},
      {{{{0.1f, 0.5f}, Vec2(0)}}, {0.1f, 0}, {{0.6f, 0.5f}, {0.35f, 0.05f}}},
      // Somewhere that the player is sent takes the view further than a pad of his own does, but never the subject
      // out of the clear.
      {{{{0.0f, 0.5f}, Vec2(0.3f), 1}}, {-0.49f, 0}, {{0.25f, 0.5f}, Vec2(0.05f)}},
      {{{{0.0f, 0.5f}, Vec2(0.3f), 0}}, {-0.3f, 0}, {{0.25f, 0.5f}, Vec2(0.05f)}},
      {{{{0.02f, 0.5f}, Vec2(0.05f), 1}}, {-0.04f, 0}, {{0.7f, 0.5f}, Vec2(0.05f)}},
      {{{{0.5f, 1.0f}, Vec2(0.1f), 1}}, {0, 0.04f}, {{0.5f, 0.3f}, Vec2(0.05f)}},
      // It pulls in full while any of it is on screen.
      {{{{1.2f, 0.5f}, Vec2(0.1f), 1}}, {0.25f, 0}, {{0.75f, 0.5f}, Vec2(0.05f)}},
      {{{{1.2f, 0.5f}, Vec2(0.1f), 0}}, {0.01f, 0}, {{0.75f, 0.5f}, Vec2(0.05f)}},
      // What ranks lower pulls where nothing above it does, only as far as keeps that in the clear.
      {{{{0.5f, 0.5f}, Vec2(0.05f), 1}, {{0.5f, 0.9f}, Vec2(0.05f)}}, {0, 0.15f}, subject},
      {{{{0.5f, 0.3f}, Vec2(0.05f), 1}, {{0.5f, 0.9f}, Vec2(0.05f)}}, {0, 0.05f}, subject},
      {{{{0.9f, 0.5f}, Vec2(0.05f), 1}, {{0.1f, 0.5f}, Vec2(0.05f)}}, {0.15f, 0}, subject},
  };
  for (const Case& test : cases) {
    const Vec2 shift = ClearingShift(test.subject, test.things, clear, kHold);
    EXPECT_NEAR(shift.x, test.shift.x, 1e-5) << test.subject.at.x << " " << test.subject.at.y;
    EXPECT_NEAR(shift.y, test.shift.y, 1e-5) << test.subject.at.x << " " << test.subject.at.y;
  }
}

}  // namespace
}  // namespace engine
