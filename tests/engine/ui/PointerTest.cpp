/*
 * Drives the UI through the shared Input as a finger would. A press, move, release or cancel is
 * handed to Input and takes effect in the Step() that follows, where buttons, sliders and scroll
 * views respond. Results are read from click counters, from component state, and from Raycast,
 * TappableNames and FindTapTarget, which need no input. Positions are pixels on a 540 x 960
 * screen, half the canvas reference, so one pixel is two canvas units.
 */
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dialog.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/View.h"
#include "support/EngineTest.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;

constexpr Vec2 kMiddle{270, 480};

class PointerTest : public EngineTest {
 protected:
  // Counts into the one field clicks, whichever button the path names, so tests that watch a
  // second button keep a counter of their own.
  ui::Button& CountClicks(std::string_view path) {
    auto& button = At<ui::Button>(path);
    button.onClick.Add(button, [this] { ++clicks; });
    return button;
  }
  ui::Button& SpawnButton() {
    Spawn(R"({"name": "Hud", "Canvas": {}, "Group": {}, "children": [{"template": "ui/button"}]})");
    return CountClicks("Hud/Button");
  }
  // A Step() follows each input, so that press, move and release fall into frames of their own.
  // The finger covers the whole way in a single move.
  void Swipe(Vec2 from, Vec2 to) {
    input.Press(from);
    Step();
    input.Move(to);
    Step();
    input.Release(to);
    Step();
  }
  void Tap(Vec2 at) { Swipe(at, at); }

  engine::Input& input = engine::Input::Instance();
  int clicks = 0;
};

TEST_F(PointerTest, AClickIsAPressAndAReleaseOverAUsableButton) {
  ui::Button& button = SpawnButton();
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  // None of these may count: released off the button, pressed off it, cancelled, then tapped with
  // the group and with the button itself switched off. The group is switched on again before the
  // button goes off, so that each flag is tried alone.
  Swipe(kMiddle, {5, 5});
  Swipe({5, 5}, kMiddle);
  input.Press(kMiddle);
  Step();
  input.Cancel();
  Step();
  At<ui::Group>("Hud").interactable = false;
  Tap(kMiddle);
  At<ui::Group>("Hud").interactable = true;
  button.interactable = false;
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

// A window that comes up under a finger on its way to the HUD takes that tap, and the next, for a moment, and hands
// none of them to the button below it.
TEST_F(PointerTest, AWindowThatHasJustComeUpTakesNoTapForAMoment) {
  SpawnButton();
  Spawn(R"({"name": "Offer", "active": false, "Canvas": {"sortOrder": 5, "settleSeconds": 0.4},
    "children": [{"template": "ui/button", "name": "Price"}]})");
  int bought = 0;
  At<ui::Button>("Offer/Price").onClick.Add(At("Offer"), [&bought] { ++bought; });

  At("Offer").SetActive(true);
  // The window has only just come up. It takes this tap without acting on it, and the HUD button
  // below gets nothing either.
  Tap(kMiddle);
  Play(0.2);
  // This press falls within the 0.4 seconds of settling, and its release 0.3 later falls after
  // them. It still buys nothing, so the moment of the press is what decides.
  input.Press(kMiddle);
  Play(0.3);
  input.Release(kMiddle);
  Step();
  EXPECT_EQ(bought, 0);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(ui::IsSettlingAt(kMiddle));

  Tap(kMiddle);
  EXPECT_EQ(bought, 1);
  At("Offer").SetActive(false);
  // Hiding the window and showing it again starts the settling over.
  At("Offer").SetActive(true);
  EXPECT_TRUE(ui::IsSettlingAt(kMiddle));
  Tap(kMiddle);
  EXPECT_EQ(bought, 1);
}

// A finger that travels as one that steers or swipes does taps nothing, even where it comes down and lifts over the
// same button; one that wanders no further than a tap does still taps. The button is 190 x 70 pixels here.
TEST_F(PointerTest, APressThatTravelsTapsNothing) {
  SpawnButton();
  struct Stroke {
    Vec2 from, to;
    bool taps;
  };
  // The button reaches 95 pixels to each side and 35 up and down, so every stroke begins and ends
  // on it. A travel of 70 or 30 pixels is too far for a tap, while 8 and about 7 still make one.
  for (const auto& [from, to, taps] :
       {Stroke{kMiddle - Vec2(35, 0), kMiddle + Vec2(35, 0), false},
        Stroke{kMiddle - Vec2(0, 15), kMiddle + Vec2(0, 15), false}, Stroke{kMiddle, kMiddle + Vec2(8, 0), true},
        Stroke{kMiddle, kMiddle - Vec2(5, 5), true}}) {
    SCOPED_TRACE(testing::Message() << from.x << "," << from.y << " to " << to.x << "," << to.y);
    clicks = 0;
    input.Press(from);
    Step();
    // Each of the 36 moves is under 2 pixels (70 / 36), so the travel has to be judged from where
    // the press began and not from one frame to the next.
    for (int step = 1; step <= 36; ++step) {
      input.Move(from + (to - from) * (static_cast<float>(step) / 36));
      Step();
    }
    input.Release(to);
    Step();
    EXPECT_EQ(clicks, taps ? 1 : 0);
  }

  clicks = 0;
  input.Press(kMiddle);
  Step();
  // 60 is still within the button's 95, and the release comes back to the starting point, so only
  // the farthest distance reached tells this from a tap.
  input.Move(kMiddle + Vec2(60, 0));
  Step();
  input.Move(kMiddle);
  Step();
  input.Release(kMiddle);
  Step();
  EXPECT_EQ(clicks, 0) << "out and back";
}

// A window that comes up under a finger that is already down takes nothing from it, wherever the press began and
// however long after its settling the finger lifts over its button.
TEST_F(PointerTest, APressThatBeganBeforeAWindowCameUpTapsNothingInIt) {
  SpawnButton();
  Spawn(R"({"name": "Offer", "active": false, "Canvas": {"sortOrder": 5},
    "children": [{"template": "ui/button", "name": "Price"}]})");
  int bought = 0;
  At<ui::Button>("Offer/Price").onClick.Add(At("Offer"), [&bought] { ++bought; });

  // The press begins on the button, in a corner of the screen, or 100 pixels above the middle,
  // which is past the button's 35.
  for (const Vec2 start : {kMiddle, Vec2(5, 5), kMiddle + Vec2(0, 100)}) {
    input.Press(start);
    Step();
    At("Offer").SetActive(true);
    // A long hold, so that what refuses the tap is a press older than the window and not a window
    // that is still settling.
    Play(1.5);
    if (start != kMiddle) {
      input.Move(kMiddle);
      Step();
    }
    input.Release(kMiddle);
    Step();
    EXPECT_EQ(bought, 0) << start.x << "," << start.y;
    At("Offer").SetActive(false);
  }
  EXPECT_EQ(clicks, 0);

  // A press that begins once the window is up counts at once, as this canvas sets no
  // settleSeconds.
  At("Offer").SetActive(true);
  Tap(kMiddle);
  EXPECT_EQ(bought, 1);
}

TEST_F(PointerTest, AButtonMayBeDestroyedUnderTheFinger) {
  SpawnButton();
  input.Press(kMiddle);
  Step();
  // The pressed button is gone before the release, so whatever remembers the press has to cope
  // with an object that no longer exists.
  At("Hud").Destroy();
  Step();
  input.Release({1, 1});
  Step();
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, AHigherCanvasCoversALowerOneEvenWhenItCannotBeSeen) {
  Spawn(R"({"name": "Veil", "Canvas": {"sortOrder": 5}, "Group": 0, "Image": {}})");
  SpawnButton();
  // A Group of 0 makes the veil invisible, yet it still comes first, as hits are listed from the
  // top down. It covers the button until blocksRaycasts is switched off.
  EXPECT_THAT(ui::Raycast(kMiddle), ElementsAre(&At("Veil"), &At("Hud/Button")));
  EXPECT_EQ(ui::FindTapTarget("Button").problem, "is covered by Veil");
  EXPECT_THAT(ui::TappableNames(), testing::IsEmpty());

  At<ui::Group>("Veil").blocksRaycasts = false;
  EXPECT_EQ(ui::FindTapTarget("Hud/Button").screenPoint, kMiddle);
  EXPECT_THAT(ui::TappableNames(), ElementsAre("Button"));

  At<ui::Canvas>("Hud").SetEnabled(false);
  EXPECT_EQ(ui::FindTapTarget("Button").problem, "is hidden");
  EXPECT_EQ(ui::FindTapTarget("Nothing").problem, "does not exist");
}

TEST_F(PointerTest, AButtonInTheWorldIsHitThroughTheCamera) {
  // From 8 up and 8 back, turned 45 degrees down, the camera looks at the origin. The pad lies
  // flat at x = 0.5, so a tap in the middle of the screen misses it and one at its projected point
  // hits.
  Spawn(R"({"Camera": {}, "at": [0, 8, -8], "turn": [45, 0, 0]})");
  Spawn(
      R"({"name": "Pad", "at": [0.5, 0, 0], "turn": [90, 0, 0], "Canvas": {"mode": "World", "size": 60}, "Button": {}})");
  CountClicks("Pad");
  Tap(kMiddle);
  EXPECT_EQ(clicks, 0);
  Tap(ui::ScreenPoint(At("Pad")));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, DraggingAListScrollsItInsteadOfClickingAndItComesToRestWithinItsEndsAlsoWhenItShrinks) {
  Spawn(R"({"name": "Shop", "Canvas": {}, "children": [{"template": "ui/scroll_list", "with": {"height": 400},
    "overrides": {"Content": {"children": [
      {"name": "First", "Rect": 400, "Button": {}}, {"name": "Second", "Rect": 400, "Button": {}}]}}}]})");
  CountClicks("#First");
  auto& list = At<ui::ScrollView>("Shop/List");
  // 1 is the top of the list and 0 its end.
  EXPECT_EQ(list.NormalizedPosition(), 1);
  EXPECT_THAT(ui::TappableNames(), ElementsAre("First"));

  Swipe(kMiddle, kMiddle + Vec2(0, 60));
  Play(3);
  EXPECT_EQ(clicks, 0);
  // The content is 820 long, two rows of 400 and 20 more, and the view is 400, so 420 is the
  // farthest it can rest. The drag itself covers 120 units; the three seconds let the list run on
  // and settle.
  EXPECT_EQ(list.content->at.y, 420);
  EXPECT_EQ(list.NormalizedPosition(), 0);
  EXPECT_THAT(ui::TappableNames(), ElementsAre("Second"));

  // A row that goes while the list rests at its end leaves no gap: the rows above come down into sight.
  At("#Second").SetActive(false);
  Play(1);
  EXPECT_EQ(list.content->at.y, 0);
  EXPECT_THAT(ui::TappableNames(), ElementsAre("First"));
}

TEST_F(PointerTest, AListOfRowsOfTheirOwnLengthsMakesOnlyThoseInSightAndCanBeHeldStill) {
  Spawn(R"({"name": "Pass", "Canvas": {}, "children": [
    {"name": "List", "Rect": {"size": [0, 400], "anchor": "FillX"}, "ScrollView": "Content",
     "RecyclingList": {"itemTemplates": [{"name": "Row", "Rect": {"size": [0, 100], "anchor": "FillX"}}]},
     "children": [{"name": "Content", "Rect": {"size": 0, "anchor": "FillTop"}}]}]})");
  auto& list = At<ui::RecyclingList>("Pass/List");
  auto& view = At<ui::ScrollView>("Pass/List");
  std::vector<int> made;
  // Rows are 100, 200, 300 and so on, so they start at 0, 100, 300, 600 and 1000. A view of 400
  // shows rows 0 to 2, and all ten add up to 5500.
  list.SetLengths([](int index) { return 100.f * static_cast<float>(index + 1); });
  list.Init(10, [&](ui::RecyclingList& rows, int index) {
    made.push_back(index);
    return &rows.NewItem();
  });
  Step();
  EXPECT_THAT(made, ElementsAre(0, 1, 2));
  EXPECT_EQ(view.content->Size().y, 5500);

  // The view now spans 650 to 1050. Row 2 ends at 600 and is given up, while row 4 starts at 1000
  // and is just in sight, at -1000 because y points up.
  view.content->at.y = 650;
  Step();
  EXPECT_EQ(list.RowAt(2), nullptr);
  ASSERT_NE(list.RowAt(4), nullptr);
  EXPECT_EQ(ui::Rect::Of(*list.RowAt(4)).at.y, -1000);

  view.scrollable = false;
  Swipe(kMiddle, kMiddle + Vec2(0, 60));
  Play(1);
  EXPECT_EQ(view.content->at.y, 650);
}

TEST_F(PointerTest, TogglesAndSlidersFollowTheFinger) {
  Spawn(R"({"Canvas": {}, "children": [
    {"name": "Switch", "Rect": 100, "Toggle": {"onLook": "On"}, "children": [{"name": "On"}]},
    {"name": "Volume", "Rect": {"anchor": "FillBottom"}, "Slider": {"max": 100, "interactable": true}}]})");
  EXPECT_FALSE(At("#On").IsActive());
  Tap(kMiddle);
  EXPECT_TRUE(At("#On").IsActive());
  // Once the slider holds the finger, x alone matters: 135 of 540 pixels is a quarter, hence 25 of
  // 100, though the finger ends far above the slider.
  Swipe({10, 10}, {135, 300});
  EXPECT_FLOAT_EQ(At<ui::Slider>("#Volume").Value(), 25);
}

TEST_F(PointerTest, ADialogIsModalUntilAnswered) {
  SpawnButton();
  int answers = 0;
  ui::Dialog::Open("Saves differ", "Which one?", {{"Device"}, {"Cloud", [&] { ++answers; }}});
  EXPECT_THAT(ui::TappableNames(), ElementsAre("Device", "Cloud"));
  Play(0.5);
  // Answering runs the callback and closes the dialog, after which the HUD button can be tapped
  // again.
  Tap(ui::FindTapTarget("Cloud").screenPoint.value());
  EXPECT_EQ(answers, 1);
  EXPECT_THAT(ui::TappableNames(), ElementsAre("Button"));
}

TEST_F(PointerTest, AViewShownAgainWhileItFadesIsNeverReportedHidden) {
  auto& view = Spawn(R"({"template": "ui/popup", "View": "Window"})").Require<ui::View>();
  int hidden = 0;
  view.onHidden.Add(view, [&] { ++hidden; });
  EXPECT_THAT(ui::Raycast(kMiddle), testing::IsEmpty());
  view.Show(false);
  view.Hide();
  Step(2);
  EXPECT_THAT(ui::TappableNames(), testing::IsEmpty());
  // This cuts the fade-out short, so the end of that fade must not reach onHidden later.
  view.Show();
  Play(1);
  EXPECT_EQ(hidden, 0);
  EXPECT_THAT(ui::TappableNames(), ElementsAre("Close"));
  // Left to run to its end, the same fade reports exactly once.
  view.Hide();
  Play(1);
  EXPECT_EQ(hidden, 1);
  EXPECT_THAT(ui::Raycast(kMiddle), testing::IsEmpty());
}

}  // namespace
