/*
 * Provides easing curves, colour text conversion and the splitting of whole numbers by ratio. Most
 * curves are written once in their ease-in form, from which Out and InOut derive the other two;
 * bounce starts from its ease-out form instead. GetEaseFunction picks a curve from a table, and
 * the two DistributeInteger overloads share one template.
 */
#include "game/util/MathUtil.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "game/util/BigFloat.h"

namespace Pendrel::Util::MathUtil {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

// Turns the curve half a circle about (0.5, 0.5): quadratic at 0.25 gives 1 - 0.75 * 0.75 =
// 0.4375.
float Out(EaseFunction in, float x) { return 1 - in(1 - x); }
float InOut(EaseFunction in, float x) { return x < 0.5f ? in(2 * x) / 2 : 1 - in(2 - 2 * x) / 2; }

// Negative until x passes overshoot / (overshoot + 1), about 0.63 for kOvershoot, and 1 at the end
// for any overshoot.
float WindUp(float x, float overshoot) { return x * x * ((overshoot + 1) * x - overshoot); }
// Dips to about -0.21, which InOut halves to -0.11, close to the -0.10 of EaseInBack.
float WideWindUp(float x) { return WindUp(x, kOvershoot + 1); }

// The phase must lie a quarter period beyond 10, so that the wave peaks at 1 as x reaches 1: 10 +
// 3 / 4 = 10.75.
float Swing(float x, float phase, float period) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return -std::exp2(10 * x - 10) * std::sin((10 * x - phase) * 2 * kPi / period);
}
float SlowSwing(float x) { return Swing(x, 11.125f, 4.5f); }

uint8_t Channel(std::string_view digits, size_t index) {
  // Clamped because substr throws its own exception for a start past the end; an empty pair leads
  // to the FormatError below instead.
  const std::string_view pair = digits.substr(std::min(2 * index, digits.size()), 2);
  uint8_t value = 0;
  if (std::from_chars(pair.data(), pair.data() + pair.size(), value, 16).ptr - pair.data() != 2) {
    throw engine::FormatError(fmt::format("\"{}\" is not a colour", digits));
  }
  return value;
}

// A total of 10 over ratios 1, 1, 1 truncates to 3, 3, 3, and the 1 left over makes it 4, 3, 3.
template <class Number>
std::vector<int> Distribute(int total, std::span<const Number> ratios) {
  const Number sum = std::accumulate(ratios.begin(), ratios.end(), Number(0));
  std::vector<int> parts;
  for (const Number& ratio : ratios) {
    // Ratios that sum to 0 are not divided by, since BigFloat throws for that.
    parts.push_back(sum == Number(0) ? 0 : static_cast<int>(ratio * static_cast<Number>(total) / sum));
  }
  const int64_t leftOver = total - std::accumulate(parts.begin(), parts.end(), int64_t{0});
  for (int64_t i = 0; i < leftOver && i < std::ssize(parts); ++i) ++parts[i];
  return parts;
}

}  // namespace

EaseFunction GetEaseFunction(EaseType type, EaseMath math) {
  // Rows follow the order of EaseMath and columns that of EaseType, so a change to either enum
  // must be made here too.
  constexpr EaseFunction kCurves[][3] = {
      {EaseInSine, EaseOutSine, EaseInOutSine},          {EaseInQuad, EaseOutQuad, EaseInOutQuad},
      {EaseInCubic, EaseOutCubic, EaseInOutCubic},       {EaseInQuart, EaseOutQuart, EaseInOutQuart},
      {EaseInQuint, EaseOutQuint, EaseInOutQuint},       {EaseInExpo, EaseOutExpo, EaseInOutExpo},
      {EaseInCirc, EaseOutCirc, EaseInOutCirc},          {EaseInBack, EaseOutBack, EaseInOutBack},
      {EaseInElastic, EaseOutElastic, EaseInOutElastic}, {EaseInBounce, EaseOutBounce, EaseInOutBounce},
  };
  const auto row = static_cast<size_t>(math);
  const auto column = static_cast<size_t>(type);
  // The casts are unsigned, so a negative value becomes huge and also falls back.
  return row < std::size(kCurves) && column < std::size(kCurves[0]) ? kCurves[row][column] : EaseInQuad;
}

float EaseInSine(float x) { return 1 - std::cos(x * kPi / 2); }
float EaseInQuad(float x) { return x * x; }
float EaseInCubic(float x) { return x * x * x; }
float EaseInQuart(float x) { return x * x * x * x; }
float EaseInQuint(float x) { return x * x * x * x * x; }
float EaseInExpo(float x) { return x <= 0 ? 0 : std::exp2(10 * x - 10); }
float EaseInCirc(float x) { return 1 - std::sqrt(1 - x * x); }
float EaseInBack(float x) { return WindUp(x, kOvershoot); }
float EaseInElastic(float x) { return Swing(x, 10.75f, 3); }
float EaseInBounce(float x) { return 1 - EaseOutBounce(1 - x); }

float EaseOutSine(float x) { return Out(EaseInSine, x); }
float EaseOutQuad(float x) { return Out(EaseInQuad, x); }
float EaseOutCubic(float x) { return Out(EaseInCubic, x); }
float EaseOutQuart(float x) { return Out(EaseInQuart, x); }
float EaseOutQuint(float x) { return Out(EaseInQuint, x); }
float EaseOutExpo(float x) { return Out(EaseInExpo, x); }
float EaseOutCirc(float x) { return Out(EaseInCirc, x); }
float EaseOutBack(float x) { return Out(EaseInBack, x); }
float EaseOutElastic(float x) { return Out(EaseInElastic, x); }

// Four arcs of one parabola, where 7.5625 is 2.75 squared, so neighbours meet at 1: at x = 1 /
// 2.75 the first gives 1, and the second 0.25 + 0.75.
float EaseOutBounce(float x) {
  constexpr float kWidth = 2.75f;
  const auto hop = [x](float middle, float lowest) {
    const float offset = x - middle / kWidth;
    return 7.5625f * offset * offset + lowest;
  };
  if (x < 1 / kWidth) return hop(0, 0);
  if (x < 2 / kWidth) return hop(1.5f, 0.75f);
  if (x < 2.5f / kWidth) return hop(2.25f, 0.9375f);
  return hop(2.625f, 0.984375f);
}

float EaseInOutSine(float x) { return InOut(EaseInSine, x); }
float EaseInOutQuad(float x) { return InOut(EaseInQuad, x); }
float EaseInOutCubic(float x) { return InOut(EaseInCubic, x); }
float EaseInOutQuart(float x) { return InOut(EaseInQuart, x); }
float EaseInOutQuint(float x) { return InOut(EaseInQuint, x); }
float EaseInOutExpo(float x) { return InOut(EaseInExpo, x); }
float EaseInOutCirc(float x) { return InOut(EaseInCirc, x); }
float EaseInOutBack(float x) { return InOut(WideWindUp, x); }
float EaseInOutElastic(float x) { return InOut(SlowSwing, x); }
float EaseInOutBounce(float x) { return InOut(EaseInBounce, x); }

std::string ColorToHex(Color32 color) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

Color32 HexToColor(std::string_view hex) {
  const std::string digits = engine::Replace(engine::Replace(hex, "0x", ""), "#", "");
  // "#FF8000" becomes 255, 128, 0 with alpha left at 255.
  Color32 color{Channel(digits, 0), Channel(digits, 1), Channel(digits, 2)};
  if (digits.size() == 8) color.a = Channel(digits, 3);
  return color;
}

std::vector<int> DistributeInteger(int total, std::span<const float> ratios) { return Distribute(total, ratios); }

std::vector<int> DistributeInteger(int total, std::span<const Tolvane::Numerics::BigFloat> ratios) {
  return Distribute(total, ratios);
}

}  // namespace Pendrel::Util::MathUtil
