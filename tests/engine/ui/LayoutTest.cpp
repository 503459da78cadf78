/*
 * Checks the layout code by spawning small canvases from JSON, changing rectangles, the screen or
 * the camera, and comparing the resulting positions with worked numbers. Corners and sizes are
 * read back straight after a change, with no frame in between. What depends on the clear area is
 * read after a Step(), through the shared ClearArea. Screen and ClearArea are singletons that the
 * tests write to. The fixture's constructor sets the screen to 1080 x 1920 before each test body,
 * the size at which one canvas unit is one pixel.
 */
#include <functional>
#include <utility>

#include <fmt/core.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Framing.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClearView.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using engine::Vec2;
using engine::Vec4;

class LayoutTest : public EngineTest {
 protected:
  LayoutTest() { engine::Screen::Instance() = {1080, 1920}; }

  static engine::Object& Child(engine::Object& parent, int index) { return *parent.Children().at(index); }
  // Wraps the element's JSON in a canvas of its own and returns that one child. Doubled braces are
  // how fmt writes a literal brace, so just the single {} in the children list takes the element.
  engine::Object& OnCanvas(std::string_view element) {
    return Child(Spawn(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", element)), 0);
  }
  // Left, bottom, right and top, in whole pixels.
  static Vec4 Bounds(engine::Object& element) {
    const auto corners = ui::Rect::Of(element).Corners();
    // Corners 0 and 2 lie opposite each other, bottom left and top right, so the two are enough
    // for a rectangle that is not turned. Rounding lets the tests compare with EXPECT_EQ despite
    // float noise.
    return glm::round(Vec4(Vec2(corners[0]), Vec2(corners[2])));
  }
};

TEST_F(LayoutTest, AnchorsPlaceARectangleInItsParent) {
  // The expected edges follow from a parent of 1080 x 1920. A plain 200 x 100 is centred: left 540
  // - 100 = 440, bottom 960 - 50 = 910. Four margins read left, top, right, bottom, so [1, 2, 3,
  // 4] puts the bottom at 4 and the top at 1920 - 2 = 1918. Scale works about the pivot, by
  // default the middle: the 100 square in the corner shrinks by 0.5 to 25..75, while with pivot 0
  // it doubles from its corner, moved by 7, to 7..207. Without a Rect the element fills its
  // parent.
  const std::pair<const char*, Vec4> cases[] = {
      {R"({"Rect": [200, 100]})", {440, 910, 640, 1010}},
      {R"({"Rect": {"size": [200, 100], "anchor": "TopRight", "at": [-10, -20]}})", {870, 1800, 1070, 1900}},
      {R"({"Rect": {"size": [0, 100], "anchor": "FillBottom", "margin": [30, 5]}})", {30, 5, 1050, 105}},
      {R"({"Rect": {"anchor": "Fill", "margin": [1, 2, 3, 4]}})", {1, 4, 1077, 1918}},
      {R"({"Rect": {"size": 100, "anchor": "BottomLeft"}, "scale": 0.5})", {25, 25, 75, 75}},
      {R"({"Rect": {"size": 100, "anchor": "BottomLeft", "pivot": 0}, "scale": 2, "at": [7, 0, 0]})", {7, 0, 207, 200}},
      {"{}", {0, 0, 1080, 1920}},
  };
  for (const auto& [element, bounds] : cases) EXPECT_EQ(Bounds(OnCanvas(element)), bounds) << element;
}

TEST_F(LayoutTest, TheReferenceSizeFitsAnyScreenUnlessASideIsMatched) {
  auto& canvas = Spawn(R"({"Canvas": {}})").Require<ui::Canvas>();
  engine::Screen::Instance() = {540, 1260};
  // The scale is the smaller of 540 / 1080 = 0.5 and 1260 / 1920 = 0.66, so the reference size
  // fits whole and the height has room to spare: 1260 / 0.5 = 2520.
  EXPECT_EQ(canvas.Size(), Vec2(1080, 2520));
  engine::Screen::Instance() = {720, 960};
  // Here the height is the tighter side, 960 / 1920 = 0.5, and the width grows to 720 / 0.5 =
  // 1440.
  EXPECT_EQ(canvas.Size(), Vec2(1440, 1920));
  // A match of 0 ties the scale to the width alone, which brings the width back to the reference
  // 1080.
  canvas.match = 0;
  EXPECT_FLOAT_EQ(canvas.Size().x, 1080);
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndClosesUpOverHiddenChildren) {
  // Padding leaves 500 - 2 * 20 = 460. Two gaps of 10 and the fixed 100 leave 340 for the two
  // children that stretch, 170 each: 130..300 and 310..480. Across the row, the child 40 high is
  // centred in 20..80 as 30..70, and the one without a Rect takes the full height.
  engine::Object& row = OnCanvas(R"({"Rect": {"size": [500, 100], "anchor": "BottomLeft"},
    "Layout": {"direction": "Row", "spacing": 10, "padding": 20},
    "children": [{"Rect": [100, 40]}, {}, {"Rect": {"size": 60, "anchor": "FillX"}}]})");
  EXPECT_EQ(Bounds(Child(row, 0)), Vec4(20, 30, 120, 70));
  EXPECT_EQ(Bounds(Child(row, 1)), Vec4(130, 20, 300, 80));
  EXPECT_EQ(Bounds(Child(row, 2)), Vec4(310, 20, 480, 80));
  Child(row, 0).SetActive(false);
  // The hidden child gives up its gap as well as its width: (460 - 10) / 2 = 225, hence 20..245.
  EXPECT_EQ(Bounds(Child(row, 1)), Vec4(20, 20, 245, 80));
}

TEST_F(LayoutTest, AColumnThatRunsShortOfRoomClosesUpAndThenShrinksItsChildren) {
  engine::Object& column = OnCanvas(R"({"Rect": {"size": [100, 400], "anchor": "BottomLeft"},
    "Layout": {"align": "Top", "spacing": 30, "leastSpacing": 5}, "children": [{"Rect": 100}, {"Rect": 100}, {"Rect": 100}]})");
  // Each entry holds the column's height and the bounds of its first and last child. Three
  // children of 100 and two gaps of 30 need 360, so at 400 they hang from the top and end 40 above
  // the bottom. At 320 the gaps close up to (320 - 300) / 2 = 10. At 280 the gaps stop at 5 and
  // leave 270 for 300, so the children shrink to 0.9 in both directions, which is why they span
  // 5..95 across.
  const std::tuple<float, Vec4, Vec4> cases[] = {
      {400, {0, 300, 100, 400}, {0, 40, 100, 140}},
      {320, {0, 220, 100, 320}, {0, 0, 100, 100}},
      {280, {5, 190, 95, 280}, {5, 0, 95, 90}},
  };
  for (const auto& [room, first, last] : cases) {
    // The same column is resized in place, so the layout has to follow a plain write to the field.
    ui::Rect::Of(column).size.y = room;
    EXPECT_EQ(Bounds(Child(column, 0)), first) << room;
    EXPECT_EQ(Bounds(Child(column, 2)), last) << room;
  }
}

TEST_F(LayoutTest, AGridFitsItsLines) {
  // Two to a line, three squares make two lines: 50 + 10 + 50 = 110 each way, which the fit gives
  // to a rectangle whose own size is 0. Lines run from the top down, so child 1 ends the upper
  // line and child 2 starts the lower one at the bottom left.
  engine::Object& grid = OnCanvas(R"({"Rect": {"size": 0, "anchor": "BottomLeft", "fit": "Both"},
    "Layout": {"direction": "Row", "perLine": 2, "spacing": 10, "align": "TopLeft"},
    "children": [{"Rect": 50}, {"Rect": 50}, {"Rect": 50}]})");
  EXPECT_EQ(Bounds(grid), Vec4(0, 0, 110, 110));
  EXPECT_EQ(Bounds(Child(grid, 1)), Vec4(60, 60, 110, 110));
  EXPECT_EQ(Bounds(Child(grid, 2)), Vec4(0, 0, 50, 50));
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedText) {
  engine::Object& column = OnCanvas(R"({"Rect": {"size": [300, 0], "fit": "Height"}, "Layout": {"padding": 10},
    "children": [{"Rect": {"size": 0, "anchor": "FillX", "fit": "Height"}, "Text": {"text": "Seeds", "size": 40}}]})");
  auto& text = Child(column, 0).Require<ui::Text>();
  // One line of size 40 and a padding of 10 above and below.
  EXPECT_EQ(ui::Rect::Of(column).Size().y, 60);
  text.SetText("Seeds, bouquets and watering cans for every garden");
  // Three lines or more show that the text really wrapped, at the inner width of 300 - 2 * 10 =
  // 280.
  EXPECT_GE(text.LineCount(), 3);
  // A single line counted as exactly 40, so a total above 40 per line means that the added lines
  // bring some spacing with them.
  EXPECT_GT(ui::Rect::Of(column).Size().y, 20 + 40 * text.LineCount());
}

TEST_F(LayoutTest, MovesToAScreenPointThroughAScaledParent) {
  engine::Screen::Instance() = {540, 960};
  // The half-size screen gives the canvas a scale of 0.5 and the parent adds one of 2. MoveTo
  // takes screen pixels, so it has to work back through both, and from the parent's middle at
  // (270, 480), to find the child's own offset.
  engine::Object& child = Child(OnCanvas(R"({"Rect": 400, "scale": 2, "children": [{"Rect": 10}]})"), 0);
  ui::Rect::Of(child).MoveTo({33, 44});
  EXPECT_EQ(glm::round(ui::ScreenPoint(child)), Vec2(33, 44));
}

// The size found without placing an element is the size of its placement, wherever it stands, short of the rounding
// that placing it at a corner brings.
TEST_F(LayoutTest, AnElementsSizeIsThatOfItsPlacement) {
  engine::Object& root = OnCanvas(R"({"Rect": {"size": [600, 500]}, "children": [
    {"Rect": {"anchor": "Fill", "margin": [10, 20, 30, 40]}, "children": [{"Rect": {"anchor": "FillX", "size": 50}}]},
    {"Rect": {"size": [300, 200], "anchor": "Top"}, "Layout": {"direction": "Row", "spacing": 10}, "children": [
      {"Rect": {"size": [40, 0], "anchor": "FillY"}}, {"Rect": 30}, {"Rect": {"size": 10, "fit": "Both"}, "Text": {"text": "Wide words"}}]},
    {"children": [{"Rect": {"anchor": "FillTop", "size": [0, 70]}}]}]})");
  std::vector<engine::Object*> elements;
  root.Walk(engine::Inactive::Skip, [&](engine::Object& element) { elements.push_back(&element); });
  // Walk visits the root too: the root, its 3 children, and 1 + 3 + 1 below them make 9. The count
  // keeps the loop from passing on too few elements.
  ASSERT_EQ(elements.size(), 9u);
  for (const engine::Object* element : elements) {
    EXPECT_LT(glm::distance(ui::SizeOf(*element), ui::PlacementOf(*element).size), 1e-3f) << element->Path();
  }
}

// What the bars leave clear of the world stops short of a box that covers it, on the side that the box stands on.
TEST_F(LayoutTest, TheClearAreaLeavesOutWhatCoversTheWorldWhileItShows) {
  engine::Object& overlay = Spawn(R"({"Canvas": {}, "children": [
    {"name": "Clear", "Rect": {"anchor": "Fill", "margin": [0, 192, 0, 192]}, "ClearView": {}},
    {"name": "Top", "Rect": {"size": [800, 384], "anchor": "Top", "at": [0, -192], "pivot": [0.5, 1]}, "CoversWorld": {}},
    {"name": "Low", "active": false, "Rect": {"size": [800, 192], "anchor": "Bottom", "at": [0, 192], "pivot": [0.5, 0]},
     "CoversWorld": {}},
    {"name": "Aside", "Rect": {"size": [100, 1920], "anchor": "Left", "at": [-100, 0]}, "CoversWorld": {}}]})");
  // Steps first, because a frame brings the shared ClearArea up to date, then gives left, bottom,
  // right and top in whole percent of the screen.
  const auto area = [&] {
    Step();
    const engine::ClearArea& clear = engine::ClearArea::Instance();
    return glm::round(Vec4(clear.min, clear.max) * 100.0f);
  };
  // The margins of 192 take 10% off the top and the bottom. The box hangs from 1920 - 192 = 1728
  // down to 1728 - 384 = 1344, and 1344 / 1920 is 70%. The box on the left spans x from -100 to 0.
  EXPECT_EQ(area(), Vec4(0, 10, 100, 70)) << "a box along the top, and one beside the screen that covers nothing";
  Child(overlay, 2).SetActive(true);
  // The low box reaches from 192 up to 384, which is 20%.
  EXPECT_EQ(area(), Vec4(0, 20, 100, 70));
  Child(overlay, 1).SetActive(false);
  Child(overlay, 2).SetActive(false);
  EXPECT_EQ(area(), Vec4(0, 10, 100, 90));
}

// The clear area follows every change of a covering: by itself, by what holds it, by what it holds, or of the screen.
TEST_F(LayoutTest, TheClearAreaStopsShortOfACoveringHoweverItChanges) {
  engine::Object& overlay = Spawn(R"({"Canvas": {}, "children": [
    {"name": "Clear", "Rect": {"anchor": "Fill", "margin": [0, 192, 0, 192]}, "ClearView": {}},
    {"name": "Holder", "Rect": {"anchor": "Fill"}, "children": [
     {"name": "Box", "Rect": {"size": [800, 100], "anchor": "Top", "at": [0, -192], "pivot": [0.5, 1], "fit": "Height"},
      "Layout": {}, "CoversWorld": {}, "children": [{"name": "Words", "Rect": {"size": [800, 192]}}]}]}]})");
  engine::Object& holder = Child(overlay, 1);
  engine::Object& box = Child(holder, 0);
  // The changes add up, as none is undone before the next. The box starts with its foot at 1920 -
  // 192 - 192 = 1536, or 0.8 of the screen. The first change lowers it to 1344, or 0.7, and the
  // second takes it down with its holder by another 192 to 1152, or 0.6.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"it moves", [&] { ui::Rect::Of(box).at.y = -384; }},
      {"what holds it moves", [&] { ui::Rect::Of(holder).at.y = -192; }},
      {"what holds it is put elsewhere", [&] { holder.SetLocalPosition({0, 96, 0}); }},
      {"it shrinks", [&] { box.SetLocalScale({1, 0.5f, 1}); }},
      {"what it holds grows", [&] { ui::Rect::Of(Child(box, 0)).size.y = 600; }},
      {"the screen grows taller", [&] { engine::Screen::Instance() = {1080, 2400}; }},
  };
  // Works out the box's bottom edge from its placement, without the clear area, so that the two
  // can be compared. It divides by the current height because the last change makes the screen
  // taller.
  const auto foot = [&] { return ui::PlacementOf(box).ScreenPoint({0.5f, 0}).y / engine::Screen::Instance().Size().y; };
  Step();
  float top = engine::ClearArea::Instance().max.y;
  EXPECT_NEAR(top, foot(), 1e-4f);
  for (const auto& [what, change] : changes) {
    change();
    Step();
    // std::exchange hands back the previous top and stores the new one, so this checks that the
    // area changed and also readies top for the next comparison.
    EXPECT_NE(engine::ClearArea::Instance().max.y, std::exchange(top, engine::ClearArea::Instance().max.y)) << what;
    EXPECT_NEAR(top, foot(), 1e-4f) << what;
  }
}

// What must stay uncovered is measured again whenever it, what it must show with, the camera or the covering has
// moved, and a part of it, such as a bobbing arrow's picture, as much as the whole.
TEST_F(LayoutTest, WhatMustStayUncoveredIsMeasuredAgainWheneverAnyOfItMoves) {
  // The camera looks straight down and shows 5 m either way from its middle, so z on the floor
  // runs up the screen. A z of 4.3 lands in the strip under the box, and 0 lies in the middle.
  engine::Object& camera = Spawn(R"({"at": [0, 10, 0], "turn": [90, 0, 0],
    "Camera": {"lens": {"orthographic": true, "orthographicSize": 5}}})");
  // The box is as wide as the screen, so height alone decides whether something is under it.
  engine::Object& box = Child(Spawn(R"({"Canvas": {}, "children": [
    {"Rect": {"size": [1080, 300], "anchor": "Top", "pivot": [0.5, 1]}}]})"),
                              0);
  engine::Object& arrow = Spawn(R"({"KeepUncovered": {}, "children": [{"Model": "tutorial/arrow", "scale": 0.3}]})");
  engine::Object& look = Child(arrow, 0);
  engine::Object& stand = Spawn(R"({"at": [-2, 0, 0], "children": [{"Canvas": {"mode": "World", "size": [60, 60]},
    "turn": [90, 0, 0], "children": [{"Rect": {"size": [60, 60]}}]}]})");
  engine::Object& label = Child(Child(stand, 0), 0);
  // The arrow has to show together with the stand, so the stand and its label count as much as the
  // arrow's own picture.
  arrow.Require<ui::KeepUncovered>().along = &stand;
  // The box covers the top sixth of the screen, where the floor lies from 3.5 m ahead on.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"its picture bobs up under the box", [&] { look.SetLocalPosition({0, 0, 4.3f}); }},
      {"and down again", [&] { look.SetLocalPosition({0, 0, 0}); }},
      {"what it points at comes under the box", [&] { stand.SetPosition({-2, 0, 4.3f}); }},
      {"and goes", [&] { stand.SetPosition({-2, 0, 0}); }},
      {"the label of that grows under the box", [&] { ui::Rect::Of(label).size.y = 1000; }},
      {"and shrinks", [&] { ui::Rect::Of(label).size.y = 60; }},
      {"the camera turns away from them", [&] { camera.SetPosition({0, 10, -4.3f}); }},
      {"and back", [&] { camera.SetPosition({0, 10, 0}); }},
      {"the box comes down over them", [&] { ui::Rect::Of(box).at.y = -810; }},
      {"and goes back up", [&] { ui::Rect::Of(box).at.y = 0; }},
  };
  // The changes come in pairs, one that covers something and one that undoes it, so the expected
  // answer flips at every entry. Lowering the box by 810 puts its middle at 1920 - 810 - 150 =
  // 960, the middle of the screen.
  bool hides = false;
  EXPECT_FALSE(ui::HidesWhatMustShow(box));
  for (const auto& [what, change] : changes) {
    change();
    // No Step() runs after the change, so the query itself has to notice the move.
    EXPECT_EQ(ui::HidesWhatMustShow(box), hides = !hides) << what;
    // Asked again with nothing moved, it has to give the same answer.
    EXPECT_EQ(ui::HidesWhatMustShow(box), hides) << what;
  }
}

// A name near the screen's side slides into the clear, and again whenever the clear or the camera moves, so that it is
// read whole however the view changes.
TEST_F(LayoutTest, ANameSlidesIntoTheClearAgainWhenTheClearOrTheCameraMoves) {
  engine::Object& camera = Spawn(R"({"at": [0, 0, -10], "Camera": {}})");
  engine::Object& name = Child(Spawn(R"({"at": [1.2, 0, 0], "Canvas": {"mode": "World", "size": [200, 60]},
    "children": [{"SlidesIntoClear": {}}]})"),
                               0);
  const auto rightEdge = [&] {
    Step();
    return ui::PlacementOf(name).ScreenPoint({1, 0.5f}).x / engine::Screen::Instance().Size().x;
  };
  // No ClearView is spawned here, so the test writes the clear area itself.
  engine::ClearArea::Instance() = {{0.2f, 0.2f}, {0.8f, 0.8f}};
  // The clear ends at 0.8 and the name stops 0.01 short of it.
  EXPECT_NEAR(rightEdge(), 0.79f, 0.002f);
  // The name already stands in the clear by now. A slide worked out from there, and not from its
  // home, would come to nothing and put it back.
  EXPECT_NEAR(rightEdge(), 0.79f, 0.002f) << "it stays where it slid to";
  engine::ClearArea::Instance().max.x = 0.9f;
  EXPECT_NEAR(rightEdge(), 0.89f, 0.002f);
  camera.SetPosition({0.5f, 0, -10});
  EXPECT_NEAR(rightEdge(), 0.89f, 0.002f);
  // Seen from x = 2, the name's home at 1.2 lies left of the middle of the screen, so it needs no
  // slide.
  camera.SetPosition({2, 0, -10});
  EXPECT_LT(rightEdge(), 0.8f) << "back home once it is clear";
}

}  // namespace
