#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start at zero, rotations at identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// Converts to a whole type, dropping the fraction. Values beyond the type's range become its ends, NaN becomes 0.
template <std::integral To = int, class From>
constexpr To Saturate(From value) {
  using Limits = std::numeric_limits<To>;
  if constexpr (std::integral<From>) {
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
  } else {
    if (value != value) return 0;
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
  }
  return static_cast<To>(value);
}

// The nearest whole number; halves go to the even one.
template <std::floating_point T>
T RoundHalfEven(T value) {
  return std::nearbyint(value);
}
inline int RoundToInt(std::floating_point auto value) { return Saturate(RoundHalfEven(value)); }
inline int FloorToInt(std::floating_point auto value) { return Saturate(std::floor(value)); }
inline int CeilToInt(std::floating_point auto value) { return Saturate(std::ceil(value)); }

// NaN counts as 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Wraps into [0, length).
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

inline float SquaredLength(Vec3 v) { return glm::dot(v, v); }
inline float SquaredDistance(Vec3 a, Vec3 b) { return SquaredLength(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
// The same point on the floor.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// A vector too short to have a direction gives zero.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// Euler angles turn about z, then x, then y. They are read back in [0, 360).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
// The rotation that points z along `forward`; identity when that has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float t);
float AngleBetween(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace engine
