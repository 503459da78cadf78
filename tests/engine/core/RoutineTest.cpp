/*
 * Runs coroutines on a component frame by frame, at 60 frames to a second, and checks when they
 * resume and what ends them. Runner's routines note the frame number or call back, and the tests
 * compare that with the frames played.
 */
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Runner final : Component {
  Routine Inner() {
    frames.push_back(Time::Frame());
    co_await Seconds(1);
  }
  // Inner notes frame 0 at once and waits a second; Outer goes on in frame 60, the very frame in
  // which Inner ends. NextFrame leads to 61, EndOfFrame stays in it, and Until waits for 70.
  Routine Outer() {
    co_await Inner();
    frames.push_back(Time::Frame());
    co_await NextFrame();
    co_await EndOfFrame();
    frames.push_back(Time::Frame());
    co_await Until([] { return Time::Frame() == 70; });
    frames.push_back(Time::Frame());
  }
  Routine Repeatedly(std::function<void()> call) {
    for (;;) {
      co_await NextFrame();
      call();
    }
  }
  Routine Failing() {
    co_await Repeatedly([] { throw InvalidOperation("inner"); });
    frames.push_back(-1);
  }

  std::vector<int> frames;
};

class RoutineTest : public EngineTest {
 protected:
  Object& object = Object::Create("Runner");
  Runner& runner = object.Add<Runner>();
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndNestingLosesNoFrame) {
  const Task task = runner.StartRoutine(runner.Outer());
  EXPECT_THAT(runner.frames, ElementsAre(0));
  Play(2);
  EXPECT_THAT(runner.frames, ElementsAre(0, 60, 61, 70));
  EXPECT_FALSE(task.Running());
}

TEST_F(RoutineTest, DeactivationEndsOnlyPlainRoutinesEvenWhenUndoneAtOnce) {
  int plain = 0, lasting = 0, timer = 0;
  runner.StartRoutine(runner.Repeatedly([&] { ++plain; }));
  runner.StartLastingRoutine(runner.Repeatedly([&] { ++lasting; }));
  // 30 + 660 frames are 11.5 seconds: one call at 0.25 and 102 more every 0.11. Rounding each
  // period up to 7 frames would give only 97 calls.
  runner.Every(0.25f, 0.11f, [&] { ++timer; });
  object.SetActive(false);
  object.SetActive(true);
  Step(30);
  object.SetActive(false);
  Play(11);
  EXPECT_EQ(plain, 0);
  EXPECT_EQ(lasting, 690);
  EXPECT_EQ(timer, 103) << "a period that is no whole number of frames must not drift";
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsOwner) {
  int calls = 0;
  Task task;
  // The routine first waits for a frame, so task is already assigned when the call stops it.
  task = runner.StartRoutine(runner.Repeatedly([&] { ++calls, task.Stop(); }));
  Step(3);
  EXPECT_EQ(calls, 1);

  task = runner.StartLastingRoutine(runner.Repeatedly([&] { ++calls, object.Destroy(); }));
  runner.After(1, [&] { ++calls; });
  Play(2);
  EXPECT_EQ(calls, 2);
  task.Stop();
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndItsCallers) {
  exceptionsExpected = true;
  runner.StartRoutine(runner.Failing());
  Step(3);
  EXPECT_THAT(errors, ElementsAre("inner"));
  EXPECT_TRUE(runner.frames.empty());
}

}  // namespace
}  // namespace engine
