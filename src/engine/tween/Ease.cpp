/*
 * Turns linear progress into eased progress. Each family has just its In formula: Evaluate splits
 * the ease into a family and a side, then uses that formula as it is, turned about for Out, or at
 * half size for each half of InOut.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Must list the families in the same order as Ease, since Evaluate casts an index to this type.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Side { In, Out, InOut };
constexpr int kSides = 3;

// A dropped ball: one fall and three ever smaller hops.
float Drop(float t) {
  // Neighbouring pieces meet at height 1: at x = 1 both the fall and the first hop give 1.
  const float x = t * 2.75f;
  const auto hop = [x](float top, float height) { return (x - top) * (x - top) + height; };
  if (x < 1) return hop(0, 0);
  if (x < 2) return hop(1.5f, 0.75f);
  if (x < 2.5f) return hop(2.25f, 0.9375f);
  return hop(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    // Gives 2^-10 at t = 0, not 0, so Evaluate answers progress 0 itself.
    case Family::Expo:
      return std::exp2(10 * t - 10);
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Back:
      return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Elastic:
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
    case Family::Bounce:
      return 1 - Drop(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float progress, float overshoot) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (ease == Ease::Linear) return progress;

  // InOutQuad is 6, so index 5 gives family 1 (Quad) and side 2 (InOut). Progress 0.75 then yields
  // 1 - 0.25 / 2 = 0.875.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = [&](float t) { return EaseIn(static_cast<Family>(index / kSides), t, overshoot); };
  switch (static_cast<Side>(index % kSides)) {
    case Side::In:
      return in(progress);
    case Side::Out:
      return 1 - in(1 - progress);
    case Side::InOut:
      return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
  }
  return progress;
}

}  // namespace tween
