/*
 * Plays tweens on one object frame by frame and checks values, callbacks and how they end. A step
 * is a sixtieth of a second, so frame counts translate directly into tween times, and linear
 * easing makes the expected positions simple fractions. A shared counter records completions,
 * which shows both callbacks that must run and those that must stay silent.
 */
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace {

using engine::Object;
using engine::Vec3;

class TweenTest : public EngineTest {
 protected:
  float X() const { return thing.LocalPosition().x; }
  // Runs from wherever the object is when the tween starts, and linearly, so half the time is half
  // the way.
  tween::Tween Slide(float to, float seconds) {
    return tween::MoveLocal(thing, {to, 0, 0}, seconds).Ease(Ease::Linear);
  }

  Object& thing = Object::Create("Thing");
  int completions = 0;
  const std::function<void()> count = [this] { ++completions; };
};

TEST(Ease, FollowsTheUsualCurves) {
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InCubic, 0.5f, 0.125f},    {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InOutSine, 0.25f, 0.1464f}, {Ease::InBack, 0.5f, -0.0877f},   {Ease::OutBack, 0.5f, 1.0877f},
      {Ease::OutBounce, 0.5f, 0.7656f},  {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutElastic, 0.5f, 1.0156f}};
  for (const auto& [ease, at, value] : cases)
    EXPECT_NEAR(tween::Evaluate(ease, at), value, 1e-3) << engine::EnumName(ease);
  // The last argument sets the overshoot: 0.25 * (6 * 0.5 - 5) = -0.5.
  EXPECT_FLOAT_EQ(tween::Evaluate(Ease::InBack, 0.5f, 5), -0.5f);
}

TEST_F(TweenTest, StartsFromWhereTheDelayFindsItAndEndsExactlyOnce) {
  const auto slide = Slide(10.1f, 0.5f).Delay(0.5f).OnComplete(count);
  Step(20);
  // Moved during the delay, which lasts 30 frames. By frame 45 the slide is half done: midway
  // between 8.1 and 10.1.
  thing.SetLocalPosition({8.1f, 0, 0});
  Step(25);
  EXPECT_NEAR(X(), 9.1f, 1e-3);
  Step(15);
  EXPECT_EQ(X(), 10.1f);
  EXPECT_FALSE(slide.IsActive());
  // A finished tween that was not kept is gone, so neither call may revive it or count again.
  slide.Complete();
  slide.Restart();
  Step(60);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AKeptTweenCanBeReplayedBothWays) {
  const auto slide = Slide(6, 0.5f).Keep().Pause();
  Step(5);
  EXPECT_EQ(X(), 0);
  // One second is past the tween's 0.5, so it lands on the end value.
  slide.GoTo(1);
  EXPECT_EQ(X(), 6);
  slide.SmoothRewind();
  Step(15);
  EXPECT_NEAR(X(), 3, 1e-3);
  Step(60);
  EXPECT_EQ(X(), 0);
  slide.Restart();
  Step(60);
  EXPECT_EQ(X(), 6);
  slide.Rewind();
  // A rewound tween also stays at its start and does not play on.
  Step(5);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, EndlessLoopsNeitherDriftNorComplete) {
  tween::MoveLocalBy(thing, {1, 0, 0}, 1).Ease(Ease::Linear).Loops(tween::kForever, tween::Loop::Yoyo);
  tween::RotateLocalBy(thing, {0, 360, 0}, 2).Ease(Ease::Linear).Loops(tween::kForever);
  // An endless tween has no end to jump to, so this must change nothing.
  tween::Complete(thing);
  Step(60 * 21 + 15);
  // After 21.25 s the yoyo is a quarter into a backward run, hence 0.75. The turn is 1.25 s into
  // its two-second round: 360 * 0.625 = 225.
  EXPECT_NEAR(X(), 0.75f, 1e-3);
  EXPECT_NEAR(thing.LocalEuler().y, 225, 0.1);
}

TEST_F(TweenTest, ALoopingSequenceRunsEveryStepEachTimeRound) {
  tween::Sequence(thing)
      .Call(count)
      .Append(Slide(2, 0.5f))
      .Join(tween::Scale(thing, 3, 0.25f))
      .Wait(0.25f)
      .Append(tween::MoveLocalBy(thing, {-1, 0, 0}, 0.25f))
      .Call(count)
      .Loops(3);
  // Forty frames are 0.67 s, inside the wait that lasts from 0.5 to 0.75 of the one-second round.
  Step(40);
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(thing.LocalScale(), Vec3(3));
  Step(35);
  // A quarter second into round two the slide is halfway to 2. The value is 1 because it starts
  // again from 0, although round one ended at 1.
  EXPECT_NEAR(X(), 1, 1e-3);
  // Two calls in the first round and the opening one of the second.
  EXPECT_EQ(completions, 3);
  Step(200);
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(completions, 6);
}

TEST_F(TweenTest, KillingATargetStopsItsPartAndLeavesTheSequence) {
  Object& owner = Object::Create("Owner");
  tween::Sequence(owner).Append(Slide(6, 1).OnComplete([] { FAIL(); })).Call(count);
  Step(30);
  // The slide stops at half of 6 without completing, while the sequence belongs to another object
  // and still reaches its final call.
  tween::Kill(thing);
  Step(60);
  EXPECT_NEAR(X(), 3, 1e-3);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetItsOwnerOrTheScene) {
  Object& owner = Object::Create("Owner");
  const auto owned = Slide(1, 1).OwnedBy(owner).OnComplete(count);
  tween::After(owner, 0, [&] { owner.Destroy(); });
  const auto other = tween::Scale(thing, 2, 1).OnComplete(count);
  Step(2);
  EXPECT_FALSE(owned.IsActive());
  EXPECT_TRUE(other.IsActive());
  // Loading replaces the scene and its objects; from here on just the tween's handle is used, and
  // completing it must not call back.
  LoadScene("[]");
  other.Complete();
  tween::CompleteAll();
  Step(90);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow) {
  exceptionsExpected = true;
  tween::Count(thing, 0, 1, 1, [](int) { throw std::runtime_error("broken"); });
  tween::After(thing, 0.1f, [&] {
    tween::KillAll();
    // Started inside a callback straight after KillAll, these must survive it and each run once.
    for (int i = 0; i < 100; ++i) tween::After(thing, 0, count);
  });
  // Due on the same frame as the callback above, which gets there first and kills it.
  Slide(1, 0.1f).OnComplete([] { FAIL(); });
  Step(30);
  EXPECT_EQ(completions, 100);
  // The counter throws on its first report and is then dropped, so the error does not repeat each
  // frame.
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TweenTest, TheCounterReportsEveryFrameAndStaysInRange) {
  std::vector<int> seen, instant;
  // At this size neighbouring floats are 128 apart, so the values must not pass through float on
  // their way.
  tween::Count(thing, 2'000'000'001, 2'000'000'003, 0.5f, [&](int value) {
    seen.push_back(value);
  }).Ease(Ease::OutBack);
  tween::Count(thing, 3, 7, 0, [&](int value) { instant.push_back(value); });
  Step(60);
  EXPECT_EQ(seen.size(), 30u);
  EXPECT_TRUE(std::ranges::is_sorted(seen));
  EXPECT_EQ(seen.back(), 2'000'000'003);
  // With no duration the end value is reported once and the start not at all.
  EXPECT_EQ(instant, std::vector{7});
}

TEST_F(TweenTest, JumpsArcAndJoltsEndAtRest) {
  tween::Jump(thing, {4, 1, 0}, 2, 1, 1).Ease(Ease::Linear);
  Step(30);
  // Halfway, the straight line is at (2, 0.5) and the arc adds its full height of 2.
  EXPECT_LT(engine::Distance(thing.Position(), {2, 2.5f, 0}), 1e-3);
  Step(30);
  tween::PunchScale(thing, Vec3(0.7f), 0.3f, 10, 0);
  tween::ShakePosition(thing, {}, 0.3f);
  Step(3);
  EXPECT_NEAR(thing.LocalScale().x, 1.7f, 1e-3);
  EXPECT_NE(thing.Position(), Vec3(4, 1, 0));
  Step(30);
  // Compared exactly: a punch or shake must give back the value it found, without a rounding
  // remainder.
  EXPECT_EQ(thing.LocalScale(), Vec3(1));
  EXPECT_EQ(thing.Position(), Vec3(4, 1, 0));
}

TEST_F(TweenTest, OnlyUnscaledTweensPlayWhileTimeStandsStill) {
  engine::Time::SetScale(0);
  Slide(1, 0.1f);
  // Due after six frames of real time, while the slide of equal length must not move at all.
  tween::After(thing, 0.1f, count).Unscaled();
  Step(10);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(completions, 1);
}

TEST(Curve, JoinsItsKeysAndRefusesDisorder) {
  tween::Curve curve;
  engine::FromJson(engine::Json::Parse("[[0, 1], [0.5, 3], [1, 2]]"), curve);
  // Times outside the keys hold the first or last value; between keys it is a straight line, so
  // 0.25 lies midway between 1 and 3.
  for (const auto& [time, value] : {std::pair{-1.0f, 1.0f}, {0.25f, 2.0f}, {0.75f, 2.5f}, {4.0f, 2.0f}}) {
    EXPECT_EQ(curve.Evaluate(time), value);
  }
  EXPECT_ANY_THROW(engine::FromJson(engine::Json::Parse("[[1, 0], [0, 1]]"), curve));
}

}  // namespace
