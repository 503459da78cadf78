/*
 * Moves values and rotations by limited steps and converts between Euler angles, directions and
 * quaternions. Callers pass and receive degrees; radians appear only inside. RotateTowards builds
 * on AngleBetween and Slerp.
 */
#include "engine/core/Math.h"

namespace engine {

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The test for 0 keeps a negative step from dividing by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegreesToRadians;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 basis = glm::mat3_cast(rotation);
  // The y of the turned z axis is minus the sine of the pitch. Rounding can push it past 1, where
  // asin gives NaN.
  const float sinPitch = std::clamp(-basis[2].y, -1.0f, 1.0f);
  // Looking straight up or down, roll and yaw are the same turn; it is given as yaw.
  const Vec3 radians =
      std::abs(sinPitch) > 0.999999f
          ? Vec3(std::copysign(kPi / 2, sinPitch), std::atan2(-basis[0].z, basis[0].x), 0)
          : Vec3(std::asin(sinPitch), std::atan2(basis[2].x, basis[2].z), std::atan2(basis[0].y, basis[1].y));
  const auto wrap = [](float angle) {
    const float degrees = Repeat(angle / kDegreesToRadians, 360);
    // A tiny negative angle such as -0.0001 wraps to about 359.9999 and is given as 0.
    return degrees > 359.9995f ? 0 : degrees;
  };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // When `up` runs along z, another one is chosen: looking straight up it is -kForward, which
  // keeps x at kRight.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? kForward * -z.y : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float AngleBetween(Quat a, Quat b) {
  // A quaternion and its negative are the same rotation, hence the abs.
  return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) / kDegreesToRadians;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine
