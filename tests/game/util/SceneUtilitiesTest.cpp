/*
 * Runs small scene utilities inside a live world. The tests of scene behaviour build objects from
 * JSON, advance the world with Step or Play, and read the outcome off live components, so a
 * reference taken once from At shows later changes too. In the hint tests the order is change,
 * Step, check, because the layout follows in the next frame. Layers, weighted draws and debug
 * notes are checked by direct calls at the end.
 */
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/physics/Body.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClearView.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/util/Debug.h"
#include "game/util/LayerUtils.h"
#include "game/util/StoreIndexSwitchObjects.h"
#include "game/util/TextAutoSize.h"
#include "game/util/UICanvasCheck.h"
#include "game/util/WeightRandom.h"
#include "support/EngineTest.h"

namespace Tolvane::Utils {
namespace {

using SceneUtilitiesTest = EngineTest;

TEST_F(SceneUtilitiesTest, AStoreWithoutObjectsOfItsOwnGetsTheFallback) {
  LoadScene(R"([{"name": "One"}, {"name": "Any"}, {"name": "Switch", "StoreIndexSwitchObjects": {"sceneIndexObjects": [
    {"storeIndex": 1, "toEnableObjects": ["/One"]}, {"storeIndex": -1, "toEnableObjects": ["/Any"]}]}}])");
  // Store 5 has no entry, so it gets the one marked -1. Going on to store 1 must also switch off
  // what store 5 had enabled.
  for (const int store : {5, 1}) {
    At<StoreIndexSwitchObjects>("Switch").SetStoreIndexObjectsEnable(store);
    EXPECT_EQ(At("One").IsActive(), store == 1);
    EXPECT_EQ(At("Any").IsActive(), store != 1);
  }
}

TEST_F(SceneUtilitiesTest, SwitchesActAtOnceOrAfterTheirDelay) {
  // A delay of 0 has acted by the time the scene is loaded. The short form gives just a target,
  // and its built-in delay ends within 2.1 seconds.
  LoadScene(R"([{"name": "Now"}, {"name": "Later", "active": false}, {"name": "Listed"},
    {"AutoSetActiveAfterSeconds": {"target": "/Now", "seconds": 0, "active": false}},
    {"AutoSetActiveAfterSeconds": "/Later", "ToggleObjects": ["/Listed", ""]}])");
  EXPECT_FALSE(At("Now").IsActive() || At("Later").IsActive() || At("Listed").IsActive());
  Play(2.1);
  EXPECT_TRUE(At("Later").IsActive());
}

TEST_F(SceneUtilitiesTest, TheFountainThrowsOneCopyASecondForItsDuration) {
  Spawn(R"({"RigidProductGenerator": {"productTemplate": {"Body": {"kinematic": true}}}})");
  Play(12);
  const auto thrown = engine::World::Instance().FindAll<engine::Body>();
  // Twelve seconds at one a second would give about twelve, so ten shows that the throwing
  // stopped. Equal flat and upward speeds mean a throw at 45 degrees.
  ASSERT_EQ(thrown.size(), 10);
  EXPECT_NEAR(glm::length(engine::Flat(thrown[0]->velocity)), thrown[0]->velocity.y, 1e-3);
}

TEST_F(SceneUtilitiesTest, OnlyATallScreenMatchesTheWidth) {
  for (const auto& [height, match] : {std::pair(960, 1.0f), std::pair(1200, 0.0f)}) {
    engine::Screen::Instance().height = height;
    EXPECT_EQ(Spawn(R"({"Canvas": {}, "CanvasAdapter": {}})").Require<ui::Canvas>().match, match);
  }
}

TEST_F(SceneUtilitiesTest, ARectangleIsNotClickableUnderAnotherCanvas) {
  LoadScene(R"([{"name": "Hud", "Canvas": {}, "children": [{"name": "Button", "Rect": 200, "Button": {}}]},
    {"name": "Cover", "Canvas": {"sortOrder": 5}, "Image": {"color": "ink"}}])");
  // The routine ends once the button can be clicked, so whether it still runs is the answer.
  const engine::Task waiting =
      At<ui::Rect>("Hud/Button").StartRoutine(UICanvasCheck::CheckClickable(At<ui::Rect>("Hud/Button"), 0.1f));
  Play(1);
  EXPECT_TRUE(waiting.Running());
  At("Cover").SetActive(false);
  Play(0.2);
  EXPECT_FALSE(waiting.Running());
}

TEST_F(SceneUtilitiesTest, AHintWaitsToBeMeasuredThenMakesRoomForTheFestivalButton) {
  LoadScene(R"([{"name": "Hud", "Canvas": {}, "children": [
    {"name": "Festival", "active": false, "IdentityTransform": "ActivityModeButton"},
    {"name": "Hint", "Rect": {}, "TextAutoSize": {"text": ".", "rectTransform": ".", "hintRectTransform": "."},
     "Text": {"text": "Carry the seed bags from the pallet over to the shelf, where your guests can find them"}}]}])");
  const ui::Rect& box = At<ui::Rect>("Hud/Hint");
  EXPECT_EQ(box.at.y, 0);

  // Loading alone does not place the hint: its size and position come with this call and the frame
  // after it.
  At<TextAutoSize>("Hud/Hint").UpdateTextPrefered();
  Step();
  EXPECT_NEAR(box.size.x, 760, 0.01);
  EXPECT_EQ(box.size.y, 90);
  At("Hud/Festival").SetActive(true);
  Step();
  EXPECT_NEAR(box.size.x, 660, 0.01);
  EXPECT_EQ(box.at.y, -365);
}

// The bubble over the pad that the player stands on can rise into the hint's usual place under the top bar. The hint
// goes down to the bottom of the screen, clear of the bubble, and comes back once the bubble has gone.
TEST_F(SceneUtilitiesTest, AHintMakesWayForABubbleThatMustStayInSight) {
  LoadScene(R"([{"name": "Hud", "Canvas": {}, "children": [
    {"name": "Box", "Rect": {"size": [860, 200], "anchor": "Top", "at": [0, -345], "pivot": [0.5, 1]},
     "TextAutoSize": {"text": "Panel", "rectTransform": "Panel", "hintRectTransform": ".", "TopPosTopMoneyBar": -345},
     "children": [{"name": "Panel", "Rect": {"anchor": "Top", "pivot": [0.5, 1]}, "CoversWorld": {},
                   "Text": {"text": "Stand on the pad to build a counter"}}]},
    {"name": "Bubble", "Rect": {"size": [400, 300], "at": [0, 500]}, "KeepUncovered": {}}]}])");
  const ui::Rect& box = At<ui::Rect>("Hud/Box");
  At<TextAutoSize>("Hud/Box").UpdateTextPrefered();
  Step();
  // The box hangs by its upper edge from the top of a canvas 1920 high. At -1570 that edge is 1570
  // down and the lower one 1770, which leaves 150 below it.
  EXPECT_EQ(box.at.y, 150 + 200 - 1920);
  EXPECT_FALSE(ui::HidesWhatMustShow(At("Hud/Box/Panel")));

  At<ui::Rect>("Hud/Bubble").at.y = -200;
  Step();
  EXPECT_EQ(box.at.y, -345);
  // Once inactive, the bubble no longer counts, even back in the place that pushed the hint away.
  At("Hud/Bubble").SetActive(false);
  At<ui::Rect>("Hud/Bubble").at.y = 500;
  Step();
  EXPECT_EQ(box.at.y, -345);
}

// A lesson's arrow marks what it points at, a thing in the store, as something to keep uncovered: while the hint's
// usual place would hide it, the hint goes down; an unmarked thing there leaves the hint where it is.
TEST_F(SceneUtilitiesTest, AHintMakesWayForAThingInTheStoreThatAnArrowPointsAt) {
  LoadScene(R"([{"Camera": {}, "at": [0, 10, -10], "turn": [45, 0, 0]},
    {"name": "Hud", "Canvas": {}, "children": [
     {"name": "Box", "Rect": {"size": [860, 200], "anchor": "Top", "at": [0, -345], "pivot": [0.5, 1]},
      "TextAutoSize": {"text": "Panel", "rectTransform": "Panel", "hintRectTransform": ".", "TopPosTopMoneyBar": -345},
      "children": [{"name": "Panel", "Rect": {"anchor": "Top", "pivot": [0.5, 1]}, "CoversWorld": {},
                    "Text": {"text": "Build the stock of seed bags"}}]}]},
    {"name": "Arrow", "KeepUncovered": {}},
    {"name": "Stand", "Model": "garden/flower_stand"}])");
  const ui::Rect& box = At<ui::Rect>("Hud/Box");
  At<TextAutoSize>("Hud/Box").UpdateTextPrefered();
  Step();
  // The stand goes on the floor where the words are seen.
  const engine::Camera& camera = *engine::Camera::Main();
  const engine::Vec2 words = ui::PlacementOf(At("Hud/Box/Panel")).ScreenPoint({0.5f, 0.5f});
  const engine::Vec3 near = camera.ScreenToWorld({words, 1}), far = camera.ScreenToWorld({words, 2});
  engine::Object& stand = At("Stand");
  // Follows the ray from near through far until y is 0. In the middle of the view, 45 degrees down
  // from height 10, near.y is 9.293 and far.y 8.586, so the factor is 9.293 / 0.707, or 13.14. The
  // ray has to slope downwards: a level one would divide by zero.
  stand.SetPosition(near + (far - near) * (near.y / (near.y - far.y)));
  Step();
  EXPECT_EQ(box.at.y, -345);

  At<ui::KeepUncovered>("Arrow").along = &stand;
  Step();
  EXPECT_EQ(box.at.y, 150 + 200 - 1920);
  EXPECT_FALSE(ui::HidesWhatMustShow(At("Hud/Box/Panel")));
  // The camera looks straight at the origin, so there the stand shows mid-screen, below the hint's
  // usual place.
  stand.SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(box.at.y, -345);
}

TEST_F(SceneUtilitiesTest, AnUnknownLayerHasNoIndex) {
  EXPECT_GT(LayerUtils::GetLayerIndex("DetectZone"), 0);
  EXPECT_EQ(LayerUtils::GetLayerIndex("Nowhere"), -1);
}

TEST_F(SceneUtilitiesTest, WeightsDecideHowOftenAnIndexComesUp) {
  int draws[3] = {};
  // Weights 1, 0 and 3 give index 0 a quarter of the draws, 1000 of 4000. The standard deviation
  // is about 27, so the tolerance of 100 is over three and a half of them.
  for (int i = 0; i < 4000; ++i) ++draws[WeightRandom::GetRandomWeightedIndex(std::vector{1.0f, 0.0f, 3.0f})];
  EXPECT_NEAR(draws[0], 1000, 100);
  EXPECT_EQ(draws[1], 0);
  // An empty list also gives 0, so the result is no proof that an element exists.
  EXPECT_EQ(WeightRandom::GetRandomWeightedIndex({}), 0);
}

TEST_F(SceneUtilitiesTest, NotesCostNothingUnlessTheBuildAsksForThem) {
  int evaluated = 0;
  // The macros leave their arguments unevaluated when isDebugBuild is false, so an argument must
  // not do work that the game relies on.
  DEBUG_LOG("{0}", ++evaluated);
  DEBUG_LOG_WARNING(std::to_string(++evaluated));
  EXPECT_EQ(evaluated, Debug::isDebugBuild ? 2 : 0);
}

}  // namespace
}  // namespace Tolvane::Utils
