#include "engine/navigation/SideStep.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSight = 2.5f;
constexpr float kForesightSeconds = 1;
constexpr float kElbowRoom = 0.15f;
constexpr float kEagerness = 3;
constexpr float kSharpestSwerve = 1.2f;
constexpr float kFollowingPace = 0.6f;
constexpr float kDeadAhead = 0.02f;
constexpr float kHomeStretch = 0.9f;
constexpr float kLastStep = 0.3f;

float SecondsToClosest(Vec2 offset, Vec2 closing) {
  const float speedSquared = glm::dot(closing, closing);
  return speedSquared < 0.01f ? 0 : std::clamp(glm::dot(offset, closing) / speedSquared, 0.0f, kForesightSeconds);
}

// Oncoming walkers both keep right; two going the same way must pick opposite sides.
float SideToPass(float missToTheRight, bool sameWay, bool senior) {
  if (std::abs(missToTheRight) > kDeadAhead) return missToTheRight > 0 ? -1 : 1;
  return sameWay && senior ? -1 : 1;
}

}  // namespace

Swerve SideStep(const Walker& self, float distanceLeft, std::span<const Walker> others) {
  const float care = std::clamp((distanceLeft - kLastStep) / (kHomeStretch - kLastStep), 0.0f, 1.0f);
  const float speed = glm::length(self.velocity);
  if (care == 0 || speed == 0) return {};

  const Vec2 ahead = self.velocity / speed;
  const Vec2 right{ahead.y, -ahead.x};
  Swerve swerve;
  for (const Walker& other : others) {
    const Vec2 offset = other.position - self.position;
    if (glm::dot(offset, offset) > kSight * kSight || other.id == self.id) continue;
    const float lead = glm::dot(offset, ahead);
    if (lead < -self.radius || lead > distanceLeft) continue;

    const Vec2 closing = self.velocity - other.velocity;
    const float seconds = SecondsToClosest(offset, closing);
    const Vec2 miss = offset - closing * seconds;
    const float crowding = 1 - glm::length(miss) / (self.radius + other.radius + kElbowRoom);
    if (crowding <= 0) continue;

    const bool sameWay = glm::dot(other.velocity, ahead) > speed / 2;
    const bool hasRightOfWay = other.velocity != Vec2{0} && self.priority < other.priority;
    const float urgency = crowding * (1 - seconds / kForesightSeconds) * (hasRightOfWay ? 0.5f : 1.0f);
    swerve.aside += SideToPass(glm::dot(miss, right), sameWay, self.id < other.id) * urgency * kEagerness;
    if (sameWay && lead > 0) swerve.pace = std::min(swerve.pace, std::max(kFollowingPace, 1 - urgency));
  }
  return {std::clamp(swerve.aside, -kSharpestSwerve, kSharpestSwerve) * care, std::lerp(1.0f, swerve.pace, care)};
}

}  // namespace engine
