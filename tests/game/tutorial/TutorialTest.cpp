/*
 * Runs whole tutorials in small scenes built from text. The helpers nest stages into lessons and
 * lessons into a scene with a button, a mask and a hand, and Enter loads it and records the starts
 * and ends that the manager reports. Stages run in order and are moved by ids, buttons, distances
 * or direct calls, while their modules are shown and hidden along the way. The later tests load an
 * arrow, a marker, a hint or a film on its own, without a manager, and the last one checks which
 * saved versions switch the tutorial off.
 */
#include <fmt/format.h>

#include "engine/core/EventBus.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/IdentityTransform.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialModule_Arrow.h"
#include "game/tutorial/TutorialModule_CutOutMask.h"
#include "game/tutorial/TutorialModule_DynamicHand.h"
#include "game/tutorial/TutorialModule_Hint.h"
#include "game/tutorial/TutorialSave.h"
#include "game/tutorial/TutorialStage.h"
#include "game/tutorial/TutorialUnlockerPayload.h"
#include "game/tutorial/TutrialRoot.h"
#include "support/SaveTest.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

using Trigger = TutorialCommonTrigger;

// A button on an overlay, a mask and a hand that point at it, and the manager with the tutorials given.
std::string Scene(const std::string& tutorials, const std::string& maskTarget = "\"TargetUI\": \"../Button\"") {
  // Doubled braces stand for single ones in the scene, and the two bare pairs take the mask's
  // target and the tutorials, in that order. The mask and the hand start inactive, so a test that
  // sees them active knows that a stage has shown them.
  return fmt::format(R"(
    {{"name": "Canvas", "Canvas": {{"sortOrder": 10}}, "children": [
      {{"name": "Button", "Rect": {{"size": [200, 100]}}, "Image": {{}}, "Button": {{}}, "IdentityTransform": "button"}},
      {{"name": "Mask", "active": false,
       "TutorialModule_CutOutMask": {{"MaskObject": "Hole", "MaskFill": "Hole/Fill", "ClickBlockers": ["B", "A", "R", "L"],
                                     "HoleScale": 1, {}}},
       "children": [{{"name": "B", "Rect": 2500, "Image": {{"color": "clear"}}}}, {{"name": "A", "Rect": 2500, "Image": {{"color": "clear"}}}},
                    {{"name": "R", "Rect": 2500, "Image": {{"color": "clear"}}}}, {{"name": "L", "Rect": 2500, "Image": {{"color": "clear"}}}},
                    {{"name": "Hole", "Rect": 10, "Image": {{"blocksPointer": false, "radius": 40}},
                     "children": [{{"name": "Fill", "Image": {{"blocksPointer": false}}}}]}}]}},
      {{"name": "Hand", "active": false, "Rect": 10,
       "TutorialModule_DynamicHand": {{"handImage": "Look", "waitTimeForReplay": 1, "speed": 400,
                                      "Points": [{{"Point": "../Button", "HandEventType": "Click"}}]}},
       "children": [{{"name": "Look", "Rect": 100, "Image": {{}}}}]}}]}},
    {{"name": "Manager", "TutorialManager": {{"SaveKey": "T", "DoNotShowAgainOnceTheTutorialsAreComplete": false}},
     "children": [{}]}})",
                     maskTarget, tutorials);
}

// The fields are given without a leading comma, which is added here when there are some. The name
// serves both as the object's name and as the stage's name.
std::string Stage(const std::string& name, const std::string& fields = "") {
  return fmt::format(R"({{"name": "{0}", "TutorialStage": {{"TutorialStageName": "{0}"{1}}}}})", name,
                     fields.empty() ? "" : ", " + fields);
}

// Makes a trigger that fires on a published id. Roles other than Start and End give the
// alternative end. The result has no comma at either end, so callers join several with their own.
std::string OnId(const std::string& role, const std::string& id) {
  const std::string target = role == "Start" ? "StartCommonTriggerTarget"
                             : role == "End" ? "EndCommonTriggerTarget"
                                             : "EndCommonTriggerAlternativeTarget";
  const std::string kind = role == "Start" ? "StageStartTrigger"
                           : role == "End" ? "StageEndTrigger"
                                           : "StageEndAlternativeTrigger";
  return fmt::format(R"("{}": "Common", "{}": {{"ID": "{}"}})", kind, target, id);
}

// The stages arrive as one text, already joined with commas, and their order there gives them
// their index.
std::string Lesson(const std::string& name, const std::string& stages) {
  return fmt::format(R"({{"name": "{0}", "Tutorial": {{"TutorialName": "{0}"}}, "children": [{1}]}})", name, stages);
}

class TutorialTest : public SaveTest {
 protected:
  void Enter(const std::string& objects) {
    EnterStore(0, objects);
    // The manager exists only once the store is entered, and the listeners must be in place before
    // time passes, or the first start would be missed.
    manager = &At<TutorialManager>("/Manager");
    manager->OnStageStartCommon.Add(
        listener, [this](const std::string& name, int t, int s) { started += fmt::format("{}:{}:{} ", name, t, s); });
    manager->OnStageEndCommon.Add(listener,
                                  [this](const std::string&, int t, int s) { ended += fmt::format("{}:{} ", t, s); });
    // Long enough for the first stage to start when nothing holds it back, so tests can check
    // started right after Enter.
    Play(1.1);
  }

  // Reads the module's own switch, whatever its parents are set to.
  bool Shows(std::string_view module) const { return At(std::string("/Canvas/") + std::string(module)).ActiveSelf(); }
  // The stage that the lessons' analytics named last.
  static std::string LastGuideReported() {
    // A new event is made just to read the values it is filled with, among them the current stage.
    // The result is empty when no stage has been named.
    for (const auto& [name, value] : Tolvane::Analytics::CreateEvent("T0A").ValuesAsTexts()) {
      if (name == "I_GUIDE") return value;
    }
    return "";
  }

  TutorialManager* manager = nullptr;
  engine::Tracked listener;
  // Each start adds the name, the tutorial's index and the stage's index, such as "A:0:0 ", and
  // each end the two indices, such as "0:0 ". One comparison thus checks order, number and absence
  // of repeats.
  std::string started;
  std::string ended;
};

TEST_F(TutorialTest, FinishedWorkIsReplayedOnlyForTheLeadingTutorialsAndTheRestGoesOnWhereItStopped) {
  // The progress must be saved before Enter, because the manager decides from it where to begin.
  // Tutorial One is finished, so its saved stage A is replayed. Two has A and B behind it but is
  // not finished, so it goes on live at C, without a replay of the others.
  TutorialSave::SetTutorialComplete("T", "One");
  TutorialSave::SetTutorialStageComplete("T", "One", "A");
  for (const char* stage : {"A", "B"}) TutorialSave::SetTutorialStageComplete("T", "Two", stage);
  Enter(Scene(Lesson("One", Stage("A") + "," + Stage("B")) + "," +
              Lesson("Two", Stage("A") + "," + Stage("B") + "," + Stage("C", OnId("End", "c")))));

  // The replay names the stage by its lesson; a live start names the stage's object.
  EXPECT_EQ(started, "One_A:0:0 C:1:2 ");
  EXPECT_EQ(ended, "0:0 ");
  Trigger::PublishNotSave("c");
  Play(0.1);
  EXPECT_EQ(ended, "0:0 1:2 ");
  EXPECT_TRUE(TutorialSave::GetTutorialComplete("T", "Two"));
  // A stage name or an index that does not exist is answered with false.
  EXPECT_FALSE(manager->StageCompleted("Two", "Z"));
  EXPECT_FALSE(manager->CompleteTheTutorialStage(2, 0));
}

// Content moves a stage that waits to be called on: a button starts it, another ends it by name, and a third ends a
// stage that is not running yet, which a guarded call may not.
TEST_F(TutorialTest, AStageThatWaitsToBeCalledOnIsMovedOnByTheScenesEvents) {
  const std::string manual = R"("StageStartTrigger": "ManualCall", "StageEndTrigger": "ManualCall")";
  Enter(Scene(Lesson("One", Stage("A", manual) + "," + Stage("B", manual) + "," + Stage("C", manual)) + R"(,
    {"name": "Calls", "Canvas": {}, "children": [
      {"name": "Start", "Rect": 10, "Image": {}, "Button": {"onClick": [
        {"on": "/Manager", "do": "TutorialManager.StageStarted", "with": [0, 0]}]}},
      {"name": "End", "Rect": 10, "Image": {}, "Button": {"onClick": [
        {"on": "/Manager", "do": "TutorialManager.StageCompleted", "with": ["One", "A"]}]}},
      {"name": "Skip", "Rect": 10, "Image": {}, "Button": {"onClick": [
        {"on": "/Manager", "do": "TutorialManager.CompleteTheTutorialStage", "with": [0, 2]}]}}]})"));
  // Time has passed since the scene was loaded, yet nothing started: a manual stage does not begin
  // by itself.
  EXPECT_EQ(started, "");
  At<ui::Button>("/Manager/Calls/Start").onClick.Invoke();
  Play(0.1);
  EXPECT_EQ(started, "A:0:0 ");
  At<ui::Button>("/Manager/Calls/End").onClick.Invoke();
  EXPECT_EQ(ended, "0:0 ");
  // Ends the stage at index 2 although it never started. B, which lies between, must not be marked
  // as complete with it.
  At<ui::Button>("/Manager/Calls/Skip").onClick.Invoke();
  EXPECT_EQ(ended, "0:0 0:2 ");
  EXPECT_TRUE(TutorialSave::GetTutorialStageComplete("T", "One", "C"));
  EXPECT_FALSE(TutorialSave::GetTutorialStageComplete("T", "One", "B"));
}

TEST_F(TutorialTest, AnEndThatComesFirstFinishesTheStageUnseenAndALateStartChangesNothing) {
  Enter(Scene(Lesson(
      "One", Stage("A", OnId("Start", "go") + ", " + OnId("End", "done") + R"(, "MyModules": ["/Canvas/Hand"])") + "," +
                 Stage("B", OnId("End", "b")))));
  // The end comes while A still waits for its start. A is finished without a start being reported,
  // and B begins at once.
  Trigger::PublishNotSave("done");
  Play(0.1);
  EXPECT_EQ(started, "B:0:1 ");
  // The start that A was waiting for now comes too late and must not bring up its hand.
  Trigger::PublishNotSave("go");
  Play(0.5);
  EXPECT_EQ(started, "B:0:1 ");
  EXPECT_FALSE(Shows("Hand"));
}

// A stage whose end the player reached before it came still starts, is reported and shows its aids until its end
// delay is over, whichever of its ends it was: what the lessons report counts every stage.
TEST_F(TutorialTest, AStageWhoseEndIsReachedBeforeItComesStartsIsReportedAndEndsAfterItsDelay) {
  // Saved before the store is entered, so the id has already been published when the stages come
  // up. It is the alternative end of A and the main end of B, which covers both ways.
  Trigger::PublishAndSave("done");
  const std::string seen = R"(, "endDelay": 1, "MyModules": ["/Canvas/Hand"])";
  Enter(Scene(Lesson("One", Stage("A", OnId("End", "a") + ", " + OnId("Alternative", "done") + seen) + "," +
                                Stage("B", OnId("End", "done") + seen) + "," + Stage("C", OnId("End", "c")))));
  EXPECT_EQ(started, "A:0:0 ");
  // The stage is reported by its index as text, so A is 0.
  EXPECT_EQ(LastGuideReported(), "0");
  EXPECT_EQ(ended, "");
  EXPECT_TRUE(Shows("Hand"));
  // The end delay is 1 second, so each play of 1.2 carries the lesson over exactly one stage. B is
  // not ended along with A, though its end was reached just as early. C has to wait for an id of
  // its own.
  Play(1.2);
  EXPECT_EQ(started, "A:0:0 B:0:1 ");
  EXPECT_EQ(LastGuideReported(), "1");
  EXPECT_EQ(ended, "0:0 ");
  EXPECT_TRUE(Shows("Hand"));
  Play(1.2);
  EXPECT_EQ(started, "A:0:0 B:0:1 C:0:2 ");
  EXPECT_EQ(LastGuideReported(), "2");
  EXPECT_EQ(ended, "0:0 0:1 ");
  EXPECT_FALSE(Shows("Hand"));
}

TEST_F(TutorialTest, AButtonStartsItsStageOnceHoweverOftenItIsPressed) {
  Enter(Scene(Lesson("One", Stage("A", R"("StageStartTrigger": "ButtonClick", "StartButtonTarget": "/Canvas/Button",
                                          "StageEndTrigger": "AutomaticRun", "endDelay": 1)") +
                                "," + Stage("B", OnId("End", "b")))));
  auto& button = At<ui::Button>("/Canvas/Button");
  button.onClick.Invoke();
  // The second press falls into the end delay, while the stage is running.
  button.onClick.Invoke();
  Play(1.2);
  // By now the stage is over, and a further press must not start it again.
  button.onClick.Invoke();
  Play(0.2);
  EXPECT_EQ(started, "A:0:0 B:0:1 ");
  EXPECT_EQ(ended, "0:0 ");
}

TEST_F(TutorialTest, AStageThatEndsWhileItWaitsToShowLeavesNoMaskUp) {
  const std::string masked = R"("MyModules": ["/Canvas/Mask", "/Canvas/Hand"])";
  Enter(Scene(Lesson("One", Stage("A", OnId("End", "a") + R"(, "startDelay": 2, )" + masked) + "," +
                                Stage("B", OnId("Start", "b") + ", " + OnId("End", "c") + ", " + masked))));
  // The start delay of 2 seconds is still running here, as Enter played just 1.1. Three more
  // seconds carry the test past the moment at which the mask would have come up.
  EXPECT_TRUE(manager->CompleteTheTutorialStage(0, 0));
  Play(3);
  EXPECT_FALSE(Shows("Mask"));
  EXPECT_EQ(started, "");

  // The next stage shows its aids, and skipping leaves nothing that brings them back.
  Trigger::PublishNotSave("b");
  Play(0.5);
  EXPECT_TRUE(Shows("Mask"));
  // The second of play that follows gives a module that was still waiting to show itself the time
  // to do so.
  manager->SkipAllTutorials();
  Play(1);
  EXPECT_FALSE(Shows("Mask"));
  EXPECT_FALSE(Shows("Hand"));
}

TEST_F(TutorialTest, AMaskWhoseButtonIsMissingOrCoveredWaitsAndComesBackWhenItCanBePressed) {
  Enter(Scene(Lesson("One", Stage("A", OnId("End", "a") + R"(, "MyModules": ["/Canvas/Mask"])")),
              R"("IsDynamicTargetUI": true, "dynamicTargetID": "later")"));
  // No object carries the awaited tag yet, so the mask stays away and does not block the screen
  // around nothing.
  Play(1);
  EXPECT_FALSE(Shows("Mask"));
  At<IdentityTransform>("/Canvas/Button").SetID("later");
  Play(0.5);
  EXPECT_TRUE(Shows("Mask"));
  // The hole needs time to close in on the button. It ends at the button's own size of 200 by 100,
  // since the scene sets HoleScale to 1.
  Play(1.5);
  EXPECT_EQ(ui::Rect::Of(At("/Canvas/Mask/Hole")).size, engine::Vec2(200, 100));

  // The cover's canvas sorts at 20, above the 10 of the button's canvas, and takes the button out
  // of reach. The mask has to give way for as long as that lasts.
  engine::Object& cover = Spawn(R"({"name": "Cover", "Canvas": {"sortOrder": 20}, "Image": {}})");
  Play(0.4);
  EXPECT_FALSE(Shows("Mask"));
  cover.Destroy();
  Play(0.4);
  EXPECT_TRUE(Shows("Mask"));
  Trigger::PublishNotSave("a");
  Play(0.1);
  EXPECT_FALSE(Shows("Mask"));
}

TEST_F(TutorialTest, AnEndThatComesWhileTheMasksButtonIsMissingIsNotHeldUpByIt) {
  Enter(Scene(Lesson("One", Stage("A", OnId("End", "a") + R"(, "MyModules": ["/Canvas/Mask"])") + "," +
                                Stage("B", OnId("End", "b"))),
              R"("IsDynamicTargetUI": true, "dynamicTargetID": "never")"));
  // The tag never appears, so the mask is still searching when the end comes. The stage must end
  // all the same, and the search with it.
  Trigger::PublishNotSave("a");
  Play(1);
  EXPECT_EQ(ended, "0:0 ");
  EXPECT_FALSE(Shows("Mask"));
}

TEST_F(TutorialTest, StagesOfAStoreThatIsGoneHearNothing) {
  Enter(Scene(Lesson(
      "One",
      Stage("A",
            R"("StageEndTrigger": "Unlocker", "EndUnlockerTarget": {"branch": 1, "order": 1, "ID": "Counter_1"})") +
          "," + Stage("B", OnId("End", "b")))));
  LeaveStore();
  Trigger::PublishNotSave("b");
  engine::EventBus::Publish(TutorialUnlockerPayload{1, 1, "Counter_1"});
  Play(0.2);
  EXPECT_EQ(started, "");
}

TEST_F(TutorialTest, TwoThingsExactlyAsFarApartAsAskedAreNotYetClose) {
  // The last piece of text closes the manager's list early and adds P and Q beside it. It leaves
  // the children of Q open, so that the end of the scene text closes those instead.
  Enter(Scene(
      Lesson("One",
             Stage("A",
                   R"("StageEndTrigger": "Distance", "EndDistanceTarget": {"A": "/P", "B": "/Q", "MinDistance": 2})")) +
      R"(]}, {"name": "P"}, {"name": "Q", "at": [2, 0, 0], "children": [)"));
  Play(0.2);
  EXPECT_EQ(ended, "");
  // The distance must be smaller than MinDistance: 2 with a limit of 2 is not enough, 1.9 is.
  At("/Q").SetPosition({1.9f, 0, 0});
  Play(0.2);
  EXPECT_EQ(ended, "0:0 ");
}

TEST_F(TutorialTest, AHandPutAwayWhileItWaitsToPlayAgainComesBackVisible) {
  Enter(Scene(""));
  engine::Object& hand = At("/Canvas/Hand");
  engine::Object& look = At("/Canvas/Hand/Look");
  hand.SetActive(true);
  // Between two plays the picture is switched off while the hand itself stays active. Putting the
  // hand away in this gap is what could leave the picture off for good.
  PlayUntil([&] { return !look.ActiveSelf(); }, 10);
  hand.SetActive(false);
  hand.SetActive(true);
  Step();
  EXPECT_TRUE(look.ActiveSelf());
}

TEST_F(TutorialTest, AStageWithoutTheTargetItsTriggerNeedsIsRefusedAtLoad) {
  exceptionsExpected = true;
  // The message must give the stage's path and the reason, so that the faulty content can be
  // found. A trigger name that does not exist is refused as well.
  EXPECT_THAT([&] { EnterStore(0, Scene(Lesson("One", Stage("Tap", R"("StageEndTrigger": "ButtonClick")")))); },
              testing::ThrowsMessage<engine::ContentError>(
                  testing::AllOf(testing::HasSubstr("Manager/One/Tap"), testing::HasSubstr("names no button"))));
  EXPECT_THROW(EnterStore(0, Scene(Lesson("One", Stage("Odd", R"("StageEndTrigger": "Sometimes")")))),
               engine::ContentError);
}

TEST_F(TutorialTest, AStageThatWaitsForARowOrATagTheStoreLacksIsNamedWhenTheStoreLoads) {
  exceptionsExpected = true;
  // This content is well formed, so the store loads without throwing and the problem is logged as
  // an error. It names the stage's path and the row it waits for, written as branch, order and id.
  EnterStore(0, R"({"name": "Root", "TutrialRoot": {}, "children": [{"name": "TutorialCanvas", "Canvas": {}},
    {"name": "Manager", "TutorialManager": {}, "children": [{"name": "One", "Tutorial": {"TutorialName": "One"}, "children": [
      {"name": "Pad", "TutorialStage": {"TutorialStageName": "Pad", "StageEndTrigger": "Unlocker",
                                        "EndUnlockerTarget": {"branch": 99, "order": 99, "ID": "Nowhere"}}}]}]}]})");
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors[0],
              testing::AllOf(testing::HasSubstr("Root/Manager/One/Pad"), testing::HasSubstr("99_99 Nowhere")));
  errors.clear();
}

TEST_F(TutorialTest, AnArrowBobsFromTheGroundUpAndSpinsRatherThanFacingTheCamera) {
  EnterStore(0, R"({"name": "Arrow", "active": false,
    "TutorialModule_Arrow": {"Target": "/Spot", "followOffset": [0, 1, 0],
                             "TweenData": {"Obj": "Look", "rotate": true, "yoyo": true, "lookAtCamera": true, "Speed": 1}},
    "children": [{"name": "Look", "at": [0, 0.2, 0]}]}, {"name": "Spot", "at": [3, 0, 4]})");
  At("/Arrow").SetActive(true);
  Play(0.05);
  // The arrow stands at the spot plus its offset: (3, 0, 4) and (0, 1, 0) give (3, 1, 4). The
  // bobbing moves the child and leaves this position alone.
  EXPECT_EQ(At("/Arrow").Position(), engine::Vec3(3, 1, 4));
  const engine::Object& look = At("/Arrow/Look");
  // The child rests at 0.2 in the scene. Soon after the start it is below that and within the next
  // 0.6 seconds above it, so the bob begins at its low end.
  EXPECT_LT(look.LocalPosition().y, 0.2f);
  Play(0.6);
  EXPECT_GT(look.LocalPosition().y, 0.2f);
  // Both rotate and lookAtCamera are set, and the turn shows that the spin wins.
  EXPECT_GT(std::abs(look.LocalEuler().y), 10.f);

  // Without a target it puts itself away.
  At("/Arrow").SetActive(false);
  At("/Spot").Destroy();
  Step();
  At("/Arrow").SetActive(true);
  Step();
  EXPECT_FALSE(At("/Arrow").ActiveSelf());
}

TEST_F(TutorialTest, AnArrowShownAgainGlidesFromWhereItWasToWhereItNowPoints) {
  EnterStore(0, R"({"name": "Arrow", "active": false,
    "TutorialModule_Arrow": {"Target": "/Spot", "followOffset": [0, 1, 0], "followSpeed": 30}},
    {"name": "Spot", "at": [3, 0, 4]})");
  engine::Object& arrow = At("/Arrow");
  arrow.SetActive(true);
  Step();
  arrow.SetActive(false);
  At("/Spot").SetPosition({-3, 0, 4});
  arrow.SetActive(true);
  Step();
  // After one step the arrow is under way from 3 to -3. It neither jumped to the new place nor
  // stayed at the old one, and half a second later it has arrived.
  EXPECT_GT(arrow.Position().x, -2.f);
  EXPECT_LT(arrow.Position().x, 2.f);
  Play(0.5);
  EXPECT_NEAR(arrow.Position().x, -3, 1e-3f);
}

TEST_F(TutorialTest, AMarkerKeepsToTheScreensEdgeAndSaysHowFarAwayInWholeMetres) {
  EnterStore(0,
             R"({"name": "Eye", "Camera": {}}, {"name": "Me", "at": [0, 0, 0.1]}, {"name": "There", "at": [0, 0, -13]},
    {"name": "Canvas", "Canvas": {}, "children": [{"name": "Marker", "active": false, "Rect": 100, "Image": {},
      "TutorialModule_QuestMarker": {"Target": "/There", "PlayerTransform": "/Me"}, "children": [{"name": "Far", "Text": {}}]}]})");
  At("/Canvas/Marker").SetActive(true);
  Play(0.1);
  const float x = ui::ScreenPoint(At("/Canvas/Marker")).x;
  const float width = engine::Screen::Instance().Size().x;
  // Despite its name this is the marker's whole width on the screen, measured between opposite
  // corners, and it is halved in the check below. At the edge the marker's centre is half its
  // width from the left or the right side, and either side will do.
  const float half =
      ui::Rect::Of(At("/Canvas/Marker")).Corners()[2].x - ui::Rect::Of(At("/Canvas/Marker")).Corners()[0].x;
  EXPECT_TRUE(std::abs(x - half / 2) < 1 || std::abs(x - (width - half / 2)) < 1) << x;
  // The two are 13.1 apart, from 0.1 to -13, and the fraction is not shown.
  EXPECT_EQ(At<ui::Text>("/Canvas/Marker/Far").GetText(), "13m");
}

TEST_F(TutorialTest, TheHolesCornersGoFromRoundToSquare) {
  const std::pair<float, float> cases[] = {{0.8f, 0}, {0.6f, 0}, {0.5f, 1}, {0, 6}, {-0.4f, 10}, {-2, 10}};
  for (const auto& [radius, multiplier] : cases) {
    EXPECT_NEAR(TutorialModule_CutOutMask::CornerMultiplier(radius), multiplier, 1e-5f) << radius;
  }
}

TEST_F(TutorialTest, AHintWithoutAnimationShowsAndGoesWithoutEvents) {
  EnterStore(0, R"({"name": "Canvas", "Canvas": {}, "children": [
    {"name": "Hint", "active": false, "TutorialModule_Hint": {"PopUpType": "None", "startDelay": 0.5,
      "OnPopUpOpened": [{"on": "/Opened", "do": "SetActive", "with": true}],
      "OnPopUpClosed": [{"on": "/Opened", "do": "SetActive", "with": true}]},
     "children": [{"name": "Box", "Rect": 10}]}]}, {"name": "Opened", "active": false})");
  At("/Canvas/Hint").SetActive(true);
  Step();
  EXPECT_FALSE(At("/Canvas/Hint/Box").ActiveSelf());
  Play(0.6);
  EXPECT_TRUE(At("/Canvas/Hint/Box").ActiveSelf());
  At<TutorialModule_Hint>("/Canvas/Hint").CloseMe();
  EXPECT_FALSE(At("/Canvas/Hint").ActiveSelf());
  // Both events would switch this object on, so its being off proves that neither was raised, at
  // opening or at closing.
  EXPECT_FALSE(At("/Opened").ActiveSelf());
}

TEST_F(TutorialTest, AFilmOffersItsButtonOnlyOnceItsBarIsFullAndKeepsItsPictureForTheNextShowing) {
  EnterStore(0, R"({"name": "Canvas", "Canvas": {}, "children": [
    {"name": "Film", "active": false, "TutorialModule_VideoPanel": {"buttonActivationDelay": 2, "videoImage": "Body/Picture",
      "timeBar": "Body/Bar", "okButton": "Body/OK", "videoClip": ["tutorial/hand", "tutorial/hand_press"]},
     "children": [{"name": "Title", "Rect": 10}, {"name": "Body", "active": false, "children": [
       {"name": "Picture", "Rect": 10, "Image": {}}, {"name": "Bar", "Rect": 10, "Image": {}}, {"name": "OK", "Rect": 10}]}]}]})");
  auto& film = At<TutorialModule_VideoPanel>("/Canvas/Film");
  film.GetObject().SetActive(true);
  Play(1);
  EXPECT_TRUE(At("/Canvas/Film/Body").ActiveSelf());
  EXPECT_FALSE(At("/Canvas/Film/Body/OK").ActiveSelf());
  // One second of the two has passed, so the bar is half full and the button still hidden.
  EXPECT_NEAR(At<ui::Image>("/Canvas/Film/Body/Bar").Fill(), 0.5f, 0.05f);
  Play(1.1);
  EXPECT_TRUE(At("/Canvas/Film/Body/OK").ActiveSelf());

  film.GetObject().SetActive(false);
  // Changed while the film is put away, so the next showing has no delay and offers the button
  // within its first step.
  film.buttonActivationDelay = 0;
  film.GetObject().SetActive(true);
  Step();
  EXPECT_TRUE(At("/Canvas/Film/Body/OK").ActiveSelf());
}

TEST_F(TutorialTest, OnlySavesOfThisSystemOrOfALaterVersionRunTheTutorial) {
  const std::pair<const char*, bool> cases[] = {{"1.0.2", true}, {"1.0.3", false},  {"1.1", false},
                                                {"1.0", true},   {"0.9.9.9", true}, {"2.0.0.1", false}};
  for (const auto& [saved, disabled] : cases) {
    EXPECT_EQ(Tolvane::TutrialRoot::IsDisabledByVersion(saved, "1.0.2"), disabled) << saved;
  }
  EXPECT_THROW(Tolvane::TutrialRoot::IsDisabledByVersion("1", "1.0.2"), engine::FormatError);
  EXPECT_THROW(Tolvane::TutrialRoot::IsDisabledByVersion("1.x", "1.0.2"), engine::FormatError);

  EnterStore(0, R"({"name": "Root", "TutrialRoot": {}, "children": [{"name": "TutorialCanvas", "Canvas": {}}]})");
  auto& root = At<Tolvane::TutrialRoot>("/Root");
  Data().GlobalData.LastSaveAppVersion = "one";
  // Init does not pass the format error on: it logs one error and leaves the tutorial active.
  root.Init();
  EXPECT_TRUE(root.GetObject().ActiveSelf());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("Error: "));
  errors.clear();
}

}  // namespace
}  // namespace Quenby::TUTORIAL_SYSTEM
