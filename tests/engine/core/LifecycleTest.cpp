/*
 * Records the hooks that components receive and compares their order with what the world promises.
 * Each Witness writes to one shared Journal, which TakeJournal returns and empties, so an
 * expectation covers what happened since the last call. A test builds objects with LoadScene or
 * Spawn, moves time on with Step or Play, and then takes the journal. Through react it can also
 * act from inside a hook.
 */
#include "engine/core/EventBus.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journal {
  std::vector<std::string> lines;
};

std::vector<std::string> TakeJournal() { return std::exchange(State<Journal>().lines, {}); }

struct Witness : Component {
  // The line is written before react runs, so a hook that throws still shows in the journal.
  void Note(const std::string& hook) {
    State<Journal>().lines.push_back(GetObject().Name() + " " + hook);
    if (react) react(hook);
  }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }

  std::function<void(const std::string&)> react;
};
ENGINE_REGISTER(Witness);

struct EarlyWitness final : Witness {
  // A lower order goes first in each phase, which puts Z ahead of A although it comes last in the
  // scene.
  static constexpr int kOrder = -1;
};
ENGINE_REGISTER(EarlyWitness);

using LifecycleTest = EngineTest;

// LoadScene already runs the first frame, hence the starts and updates without a Step. A disabled
// component wakes but is neither enabled nor started, while one on an inactive object does not
// even wake until SetActive, and then starts in the next frame.
TEST_F(LifecycleTest, ASceneWakesWholeBeforeItStartsByDeclaredOrderThenTreeOrder) {
  LoadScene(R"([{"name": "A", "Witness": {}, "children": [{"name": "B", "Witness": {}}]},
                {"name": "Asleep", "active": false, "Witness": {}},
                {"name": "Off", "Witness": {"enabled": false}},
                {"name": "Z", "EarlyWitness": {}}])");
  EXPECT_THAT(TakeJournal(), ElementsAre("Z wake", "A wake", "B wake", "Off wake", "Z enable", "A enable", "B enable",
                                         "Z start", "A start", "B start", "Z update", "A update", "B update"));

  At("Asleep").SetActive(true);
  At("A").SetActive(false);
  At("A").SetActive(true);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("Asleep wake", "Asleep enable", "A disable", "B disable", "A enable", "B enable"));
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("Asleep start", "Z update", "A update", "B update", "Asleep update"));
}

// Destroy only marks, and repeating it changes nothing: B still gets its update in the frame that
// condemns it. In A's destroy hook the child can still be called, and the bystander condemned
// there is gone by the end of the same Step.
TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndThenEveryReferenceIsNull) {
  Object& parent = Spawn(R"({"name": "A", "Witness": {}, "children": [{"name": "B", "Witness": {}}]})");
  const Ref<Witness> child = At<Witness>("A/B");
  const Ref<Object> bystander = Object::Create("C");
  parent.Require<Witness>().react = [&](const std::string& hook) {
    if (hook == "update") parent.Destroy(), child->GetObject().Destroy(), parent.Destroy();
    if (hook == "destroy") child->Note("still here"), bystander->Destroy();
  };
  // Drops the wake and enable lines that Spawn has caused.
  TakeJournal();
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("A start", "B start", "A update", "B update", "A disable", "B disable",
                                         "A destroy", "B still here", "B destroy"));
  EXPECT_FALSE(child || bystander);
  EXPECT_THROW(child->Note("gone"), NullReference);
  EXPECT_EQ(World::Instance().ObjectCount(), 0);
}

TEST_F(LifecycleTest, WhatADestroyHookTakesOutOfTheDoomedTreeIsNotLeftBehindAsAnEmptyShell) {
  Object& parent = Spawn(R"({"name": "A", "Witness": {}, "children": [{"name": "B", "Witness": {}}]})");
  parent.Require<Witness>().react = [](const std::string& hook) {
    // B is already condemned with its parent, so leaving the tree now must not save it.
    if (hook == "destroy") At("A/B").SetParent(nullptr);
  };
  parent.Destroy();
  Step();
  EXPECT_EQ(World::Instance().ObjectCount(), 0);
}

TEST_F(LifecycleTest, ASceneLoadEndsEverythingButWhatIsKept) {
  LoadScene(R"([{"name": "Kept", "Witness": {}, "children": [{"name": "Child"}]}, {"name": "Gone", "Witness": {}}])");
  // Child is still below Kept at this point and so is kept with it; moving it to the root
  // afterwards does not undo that.
  At("Kept").KeepAcrossScenes();
  At("Kept/Child").SetParent(nullptr);
  Witness& gone = At<Witness>("Gone");
  int calls = 0;
  gone.Every(0.5f, 0.5f, [&] { ++calls; });
  EventBus::Subscribe<int>(gone, [&] { ++calls; });
  const auto routineLocal = std::make_shared<int>();
  // The counter is a parameter because parameters live in the coroutine's frame, while captures
  // would die with this temporary lambda. A use count of 1 at the end therefore proves that the
  // frame was destroyed and not just left waiting.
  gone.StartLastingRoutine([](std::shared_ptr<int> steps) -> Routine {
    for (;; ++*steps) co_await NextFrame();
  }(routineLocal));
  gone.react = [](const std::string& hook) {
    // An object made while the old scene is ending belongs to that scene, so Litter must be
    // missing from the roots below.
    if (hook == "destroy") Object::Create("Litter");
  };

  LoadScene(R"([{"name": "New"}])", "Next");
  EventBus::Publish(1);
  Play(1);
  EXPECT_EQ(calls + *routineLocal, 0);
  EXPECT_EQ(routineLocal.use_count(), 1);
  EXPECT_EQ(World::Instance().SceneName(), "Next");
  EXPECT_THAT(World::Instance().Roots(), ElementsAre(&At("Kept"), &At("Child"), &At("New")));
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsOwnCall) {
  exceptionsExpected = true;
  LoadScene(R"([{"name": "A", "Witness": {}}, {"name": "B", "Witness": {}}])");
  At<Witness>("A").react = [](const std::string&) { throw InvalidOperation("oops"); };
  TakeJournal();
  Step(2);
  EXPECT_THAT(TakeJournal(), ElementsAre("A update", "B update", "A update", "B update"));
  EXPECT_THAT(errors, ElementsAre("oops", "oops"));
}

TEST_F(LifecycleTest, AHeldWorldStandsStill) {
  LoadScene(R"([{"name": "A", "Witness": {}}])");
  const float before = Time::Now();
  TakeJournal();
  World::Instance().SetHeld(true);
  Play(1);
  EXPECT_THAT(TakeJournal(), IsEmpty());
  EXPECT_EQ(Time::Now(), before);
}

// Off is awake though disabled, so it is told; Asleep never woke and is not. The second false
// changes nothing and adds no line. The finger that was down ends as a cancelled release, and the
// presses at {3, 4} are dropped.
TEST_F(LifecycleTest, LosingFocusIsToldOnceToAllThatAreAwakeAndTakesTheFingerOff) {
  LoadScene(R"([{"name": "Off", "Witness": {"enabled": false}}, {"name": "Asleep", "active": false, "Witness": {}}])");
  Input& input = Input::Instance();
  input.Press({1, 2});
  Step();
  TakeJournal();
  for (const bool focused : {false, false, true}) {
    World::Instance().SetFocused(focused);
    if (!focused) input.Press({3, 4});
  }
  EXPECT_THAT(TakeJournal(), ElementsAre("Off blur", "Off focus"));
  Step();
  EXPECT_TRUE(input.PointerUp() && input.PointerCancelled());
  Step();
  EXPECT_FALSE(input.PointerHeld()) << "what was done to the window meanwhile is not played back";
}

TEST_F(LifecycleTest, ALongFrameShowsInUnscaledTimeOnly) {
  clock.Advance(600);
  Step();
  EXPECT_GT(Time::UnscaledDelta(), 600);
  EXPECT_LE(Time::Delta(), 0.1f);
}

// Both events arrive before one Step but are spread over two frames, since code that looks once a
// frame would otherwise miss the click. The first frame shows the place of the press.
TEST_F(LifecycleTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
  Input& input = Input::Instance();
  input.Press({1, 2});
  input.Release({3, 4});
  Step();
  EXPECT_TRUE(input.PointerDown() && input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), Vec2(1, 2));
  Step();
  EXPECT_TRUE(input.PointerUp() && !input.PointerHeld() && !input.PointerCancelled());
}

// Scaled by 2 and turned by 90 degrees, the child's [0, 0, 1] becomes (2, 0, 0), and the parent's
// position makes it (3, 0, 0). Leaving the parent keeps that world pose.
TEST_F(LifecycleTest, PosesComposeAndAScaleOfZeroYieldsNoNaN) {
  Object& parent =
      Spawn(R"({"name": "P", "at": [1, 0, 0], "turn": 90, "scale": 2, "children": [{"name": "C", "at": [0, 0, 1]}]})");
  Object& child = At("P/C");
  EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-5f);
  child.SetParent(nullptr);
  EXPECT_LT(Distance(child.LocalPosition(), {3, 0, 0}) + Distance(child.LocalEuler(), {0, 90, 0}), 1e-3f);
  EXPECT_LT(Distance(ToEuler(FromEuler({20, -30, 40})), {20, 330, 40}), 1e-3f);

  parent.SetLocalScale(Vec3(0));
  // Under a scale of zero no local position can yield {5, 5, 5}, and looking at its own position
  // gives the child no direction; both must still end in finite numbers.
  child.SetParent(&parent);
  child.SetPosition({5, 5, 5});
  child.LookAt(child.Position());
  EXPECT_TRUE(std::isfinite(SquaredLength(child.LocalPosition() + child.LocalScale() + child.Forward())));
}

}  // namespace
}  // namespace engine
