#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvane::Numerics {
struct BigFloat;
}

namespace Pendrel::Util {

enum class EaseType { In = 0, Out = 1, InOut = 2 };
enum class EaseMath { Sine = 0, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

// Turns a progress of 0 to 1 into an eased one.
using EaseFunction = float (*)(float);

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  bool operator==(const Color32&) const = default;
};

namespace MathUtil {

// An unknown type or curve gives EaseInQuad.
EaseFunction GetEaseFunction(EaseType type, EaseMath math);

float EaseInSine(float x);
float EaseOutSine(float x);
float EaseInOutSine(float x);
float EaseInQuad(float x);
float EaseOutQuad(float x);
float EaseInOutQuad(float x);
float EaseInCubic(float x);
float EaseOutCubic(float x);
float EaseInOutCubic(float x);
float EaseInQuart(float x);
float EaseOutQuart(float x);
float EaseInOutQuart(float x);
float EaseInQuint(float x);
float EaseOutQuint(float x);
float EaseInOutQuint(float x);
float EaseInExpo(float x);
float EaseOutExpo(float x);
float EaseInOutExpo(float x);
float EaseInCirc(float x);
float EaseOutCirc(float x);
float EaseInOutCirc(float x);
float EaseInBack(float x);
float EaseOutBack(float x);
float EaseInOutBack(float x);
float EaseInElastic(float x);
float EaseOutElastic(float x);
float EaseInOutElastic(float x);
float EaseInBounce(float x);
float EaseOutBounce(float x);
float EaseInOutBounce(float x);

// "RRGGBBAA". Reading ignores "#" and "0x", takes a missing alpha as opaque and throws engine::FormatError otherwise.
std::string ColorToHex(Color32 color);
Color32 HexToColor(std::string_view hex);

// Splits a total in proportion to the ratios; what truncation leaves over goes to the first parts, one each.
std::vector<int> DistributeInteger(int total, std::span<const float> ratios);
std::vector<int> DistributeInteger(int total, std::span<const Tolvane::Numerics::BigFloat> ratios);

}  // namespace MathUtil
}  // namespace Pendrel::Util
