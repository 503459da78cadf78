/*
 * Builds the tweens that move, turn and scale an object. Each function picks a getter and setter
 * pair and a shape, a function from the starting value and the eased progress to a new value;
 * Animate joins them and hands the result to Drive. Shapes compute from the start and not from the
 * last frame, so a tween can be sought, looped or rewound without drift.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace tween {
namespace {

using engine::Object;
using engine::Quat;
using engine::Vec3;

// Writes `shape(start, progress)` into one part of the pose, `start` being what that part was when the tween began.
template <auto Get, auto Set, class Shape>
Tween Animate(Object& object, float seconds, Shape shape) {
  using Value = std::remove_cvref_t<decltype((object.*Get)())>;
  // The object is held by reference. That holds because a Timeline stops applying once its target
  // is no longer alive.
  return Drive(object, seconds, [&object, shape, start = std::optional<Value>()](float progress) mutable {
    // Read at the first apply, so after any delay and after earlier parts of a sequence. It is
    // kept from then on, which lets a rewind or a new loop return to the same pose.
    if (!start) start = (object.*Get)();
    (object.*Set)(shape(*start, progress));
  });
}

// Progress beyond 1, as the back eases give, carries on past `to` along the same line.
auto Line(Vec3 to) {
  return [to](Vec3 start, float t) { return glm::mix(start, to, t); };
}

auto Hops(Vec3 to, float height, int jumps) {
  return [=](Vec3 start, float t) {
    // Each hop is a parabola that peaks at `height`: with 2 jumps, t = 0.25 gives hop = 0.5 and a
    // factor of 4 * 0.5 * 0.5 = 1. At t = 1 the fraction is 0, so the last hop lands on `to`. The
    // clamp keeps an overshooting ease from starting another hop.
    const float hop = glm::fract(engine::Clamp01(t) * static_cast<float>(jumps));
    return glm::mix(start, to, t) + engine::kUp * (height * 4 * hop * (1 - hop));
  };
}

// Slerp between two orientations takes the shorter way round, so whole turns in `euler` are lost
// here; RotateLocalBy keeps them.
auto Turn(Vec3 euler) {
  return [to = engine::FromEuler(euler)](Quat start, float t) { return glm::normalize(glm::slerp(start, to, t)); };
}

// Vibrato counts swings per second: 10 over half a second makes 5. At least two are needed, or
// Jolts would have no offset between its two resting ends.
int Swings(int vibrato, float seconds) { return std::max(2, engine::Saturate(static_cast<float>(vibrato) * seconds)); }

auto Jolts(const Shake& shake, float seconds) {
  engine::Random& random = engine::Random::Instance();
  const int count = Swings(shake.vibrato, seconds);
  // The first and the last offset stay zero, so a shake begins and ends at the start value. The
  // offsets are rolled once, when the tween is made, and each loop repeats them.
  std::vector<Vec3> offsets(count + 1);
  float heading = random.Range(0.0f, 360.0f);
  for (int i = 1; i < count; ++i) {
    // Half a turn plus some chance throws each jolt roughly opposite the one before.
    heading += 180 + random.Range(-shake.randomness, shake.randomness);
    const float tilt = random.Range(-shake.randomness, shake.randomness);
    // With a count of 5 the jolts reach 1, 0.8, 0.6 and 0.4 of the strength.
    const float reach = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
    offsets[i] = engine::FromEuler({0, tilt, heading}) * engine::kRight * shake.strength * reach;
  }
  return [offsets, count](Vec3 start, float t) {
    const float along = engine::Clamp01(t) * static_cast<float>(count);
    // At t = 1 `along` equals the count; the limit keeps jolt + 1 within the offsets, and the mix
    // then lands on the last one.
    const int jolt = std::min(static_cast<int>(along), count - 1);
    return start + glm::mix(offsets[jolt], offsets[jolt + 1], along - static_cast<float>(jolt));
  };
}

}  // namespace

Tween Move(Object& object, Vec3 to, float seconds) {
  return Animate<&Object::Position, &Object::SetPosition>(object, seconds, Line(to));
}

Tween MoveLocal(Object& object, Vec3 to, float seconds) {
  return Animate<&Object::LocalPosition, &Object::SetLocalPosition>(object, seconds, Line(to));
}

Tween MoveLocalBy(Object& object, Vec3 offset, float seconds) {
  return Animate<&Object::LocalPosition, &Object::SetLocalPosition>(
      object, seconds, [offset](Vec3 start, float t) { return start + offset * t; });
}

Tween Jump(Object& object, Vec3 to, float height, int jumps, float seconds) {
  return Animate<&Object::Position, &Object::SetPosition>(object, seconds, Hops(to, height, jumps));
}

Tween JumpLocal(Object& object, Vec3 to, float height, int jumps, float seconds) {
  return Animate<&Object::LocalPosition, &Object::SetLocalPosition>(object, seconds, Hops(to, height, jumps));
}

Tween Rotate(Object& object, Vec3 euler, float seconds) {
  return Animate<&Object::Rotation, &Object::SetRotation>(object, seconds, Turn(euler));
}

Tween RotateLocal(Object& object, Vec3 euler, float seconds) {
  return Animate<&Object::LocalRotation, &Object::SetLocalRotation>(object, seconds, Turn(euler));
}

Tween RotateLocalBy(Object& object, Vec3 euler, float seconds) {
  // Scaling the angles before they become a rotation lets 720 degrees spin twice. Multiplying on
  // the left turns about the parent's axes.
  return Animate<&Object::LocalRotation, &Object::SetLocalRotation>(
      object, seconds, [euler](Quat start, float t) { return engine::FromEuler(euler * t) * start; });
}

Tween Scale(Object& object, Vec3 to, float seconds) {
  return Animate<&Object::LocalScale, &Object::SetLocalScale>(object, seconds, Line(to));
}

Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }

Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  const auto spring = [=, swings = static_cast<float>(Swings(vibrato, seconds))](Vec3 start, float t) {
    // With 5 swings the first peak is at t = 0.1. Up to there the wave has full strength, then it
    // fades evenly to nothing at t = 1. Elasticity scales just the swings to the far side.
    const float firstPeak = 0.5f / swings;
    const float wave = std::sin(t * swings * engine::kPi) * std::min(1.0f, (1 - t) / (1 - firstPeak));
    return start + punch * (wave < 0 ? wave * elasticity : wave);
  };
  // The default ease, OutQuad, would crowd the swings into the early part of the tween.
  return Animate<&Object::LocalScale, &Object::SetLocalScale>(object, seconds, spring).Ease(Ease::Linear);
}

Tween ShakeScale(Object& object, const Shake& shake, float seconds) {
  return Animate<&Object::LocalScale, &Object::SetLocalScale>(object, seconds, Jolts(shake, seconds))
      .Ease(Ease::Linear);
}

Tween ShakePosition(Object& object, const Shake& shake, float seconds) {
  return Animate<&Object::LocalPosition, &Object::SetLocalPosition>(object, seconds, Jolts(shake, seconds))
      .Ease(Ease::Linear);
}

}  // namespace tween
