/*
 * Runs lists of loading steps whose outcome the test decides, and checks who is told, how often
 * and in what order. Each tree is planted as JSON with three manual steps, A, B and C. Listeners
 * append a mark to one string, so its final content shows both the order and the number of calls.
 * The splash bar hangs on the same object as the loader and follows its progress.
 */
#include "engine/ui/Slider.h"
#include "game/boot/LoadableLoader.h"
#include "support/EngineTest.h"

namespace {

using Ovra::Loadable::LoadableLoader;
using Ovra::Loadable::LoadCallback;

// Reports when the test tells it to.
class ManualStep final : public Tolvane::LoadableBehaviourBase {
 public:
  using LoadableBehaviourBase::SetLoadFail;
  using LoadableBehaviourBase::SetLoadSuccess;

  int starts = 0;
  bool throws = false;

 private:
  void OnLoadStart() override {
    ++starts;
    // The routine throws only after a frame, so the error surfaces while the engine runs the
    // routine and not inside Load.
    if (throws) StartLoadRoutine(ThrowNextFrame());
  }

  static engine::Routine ThrowNextFrame() {
    co_await engine::NextFrame();
    throw engine::FormatError("garbled");
  }
};
// Lets the planted JSON name the type as a component.
ENGINE_REGISTER(ManualStep);

class LoadableTest : public EngineTest {
 protected:
  LoadableLoader& Plant(const std::string& tree) {
    return Spawn(R"({"name": "Boot", "LoadableLoader": {"loadable": )" + tree + R"(},
        "Slider": {"max": 100}, "SplashLoaderBar": {"loader": ".", "slider": "."},
        "children": [{"name": "A", "ManualStep": {}}, {"name": "B", "ManualStep": {}}, {"name": "C", "ManualStep": {}}]})")
        .Require<LoadableLoader>();
  }
  LoadableLoader& PlantThree(const std::string& mode) {
    // B and C give no weight and count as 1 each, so A alone is 2 of 4.
    return Plant(R"({"loadMode": ")" + mode +
                 R"(", "loadableList": [{"step": "A", "weight": 2}, {"step": "B"}, {"step": "C"}]})");
  }
  static ManualStep& The(const std::string& name) { return At<ManualStep>("Boot/" + name); }
  LoadCallback Hear(char mark) {
    return [this, mark] { heard += mark; };
  }

  std::string heard;
};

TEST_F(LoadableTest, AStepStartsOnceAndTellsEachListenerOnceInOrder) {
  Plant("{}");
  const LoadCallback twice = Hear('t');
  // The listener t is loaded twice and cancelled once, yet must be heard once, and before u. The
  // listener v comes after the success and is told without a second start.
  for (const LoadCallback& listener : {twice, Hear('u'), twice}) The("A").Load(listener, Hear('!'));
  The("A").CancelCallback(twice, {});
  The("A").SetLoadSuccess();
  The("A").Load(Hear('v'), Hear('!'));
  EXPECT_EQ(heard, "tuv");
  EXPECT_EQ(The("A").starts, 1);
}

TEST_F(LoadableTest, AFailedSequenceStopsAndCanBeTakenUpAgain) {
  LoadableLoader& loader = PlantThree("Sequence");
  loader.Load(Hear('s'), Hear('f'));
  EXPECT_EQ(The("B").starts, 0);
  The("A").SetLoadSuccess();
  The("B").SetLoadFail();
  EXPECT_EQ(The("C").starts, 0);
  EXPECT_EQ(loader.GetLoadProgress(), 0.5f);

  // Capital marks tell this call's listeners from the first call's. The sequence resumes at B: A
  // is not started again, and the old listeners stay silent.
  loader.Load(Hear('S'), Hear('F'));
  The("B").SetLoadSuccess();
  The("C").SetLoadSuccess();
  EXPECT_EQ(heard, "fS");
  EXPECT_EQ(The("A").starts, 1);
  EXPECT_EQ(The("B").starts, 2);
}

TEST_F(LoadableTest, AParallelListReportsItsFirstFailureAndNothingAfter) {
  PlantThree("Parallel").Load(Hear('s'), Hear('f'));
  // The last step has started though none has finished, which a sequence would not allow.
  EXPECT_EQ(The("C").starts, 1);
  The("A").SetLoadFail();
  The("B").SetLoadSuccess();
  The("C").SetLoadFail();
  EXPECT_EQ(heard, "f");
}

TEST_F(LoadableTest, AStepThatThrowsIsLoggedAndFails) {
  LoadableLoader& loader = PlantThree("Sequence");
  The("A").throws = true;
  loader.Load(Hear('s'), Hear('f'));
  Step();
  EXPECT_EQ(heard, "f");
  EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("garbled")));
}

TEST_F(LoadableTest, AWeightlessListIsAllOrNothing) {
  // The weights add up to 0, so progress cannot be a plain quotient of them.
  LoadableLoader& loader = Plant(R"({"loadableList": [{"step": "A", "weight": 0}]})");
  EXPECT_EQ(loader.GetLoadProgress(), 0);
  The("A").SetLoadSuccess();
  EXPECT_EQ(loader.GetLoadProgress(), 1);
}

TEST_F(LoadableTest, TheSplashBarEasesUpAndNeverBack) {
  LoadableLoader& loader = PlantThree("Sequence");
  const auto& bar = At<ui::Slider>("Boot");
  The("A").SetLoadSuccess();
  Step();
  // The target is 50 of 100, and one step covers a thirtieth of the way there. After the reset,
  // ten more steps must not pull the bar down.
  EXPECT_FLOAT_EQ(bar.Value(), 50.f / 30);
  loader.ResetAndRelease();
  Step(10);
  EXPECT_FLOAT_EQ(bar.Value(), 50.f / 30);
}

}  // namespace
