/*
 * Chooses how far a walker veers and slows to get past others. SideStep first tries going straight
 * on at full pace and returns at once if nobody presses; otherwise it prices 21 mixes of veering
 * and pace, each by its crowding and its bother, and takes the cheapest. Nothing is kept between
 * calls: the caller passes in the swerve that the walker is in, so that changing it has a cost.
 */
#include "engine/navigation/SideStep.h"

#include <algorithm>
#include <cmath>

#include <boost/container/small_vector.hpp>

namespace engine {
namespace {

constexpr float kSight = 3;
constexpr float kForesightSeconds = 4;
constexpr float kMoment = 0.3f;
constexpr float kElbowRoom = 0.15f;
constexpr float kHomeStretch = 0.7f;
constexpr float kSeniorRegard = 0.6f;
constexpr float kOncoming = -0.5f;
constexpr float kLastStep = 0.25f;

constexpr float kAsides[] = {0, 0.3f, -0.3f, 0.7f, -0.7f, 1.4f, -1.4f};
constexpr float kPaces[] = {1, 0.7f, 0.5f};

// What each choice costs, against 1 for walking through the middle of someone.
constexpr float kVeering = 0.02f;
constexpr float kVeeringLeft = 0.03f;  // oncoming walkers both keep right
constexpr float kDawdling = 0.08f;
constexpr float kWavering = 0.025f;

struct Neighbour {
  Vec2 offset;
  Vec2 velocity;
  float room;
  float regard;
  // Slowing down only puts off meeting someone who stands or comes the other way.
  bool passesByItself;
};
using Neighbours = boost::container::small_vector<Neighbour, 16>;

// The lower pair goes first: priority 10 before 50, and with equal priorities id 3 before id 7.
// Nobody has it over someone who stands.
bool HasRightOfWay(const Walker& self, const Walker& other) {
  return other.velocity != Vec2{0} && std::pair(self.priority, self.id) < std::pair(other.priority, other.id);
}

Neighbours InTheWay(const Walker& self, Vec2 ahead, float distanceLeft, std::span<const Walker> others) {
  Neighbours neighbours;
  for (const Walker& other : others) {
    const Vec2 offset = other.position - self.position;
    if (glm::dot(offset, offset) > kSight * kSight || other.id == self.id) continue;
    const float lead = glm::dot(offset, ahead);
    const bool senior = HasRightOfWay(self, other);
    // Of two abreast, only one falls back.
    const bool follows = senior && lead < self.radius && glm::dot(other.velocity - self.velocity / 2.0f, ahead) > 0;
    // `follows` holds only if the other makes more than half of the walker's own speed in the same
    // direction. Someone more than a radius behind, or further on than the goal, does not matter
    // either.
    if (follows || lead < -self.radius || lead > distanceLeft) continue;
    // The cosine of 120 degrees is -0.5, so a mover counts as passing unless it comes more or less
    // head-on.
    const bool passes = other.velocity != Vec2{0} && glm::dot(glm::normalize(other.velocity), ahead) > kOncoming;
    neighbours.push_back(
        {offset, other.velocity, self.radius + other.radius + kElbowRoom, senior ? kSeniorRegard : 1, passes});
  }
  return neighbours;
}

float Crowding(Vec2 velocity, float pace, const Neighbours& neighbours) {
  float crowding = 0;
  for (const Neighbour& other : neighbours) {
    const Vec2 closing = velocity * (other.passesByItself ? pace : 1) - other.velocity;
    const auto pressAfter = [&](float seconds) {
      // With radii of 0.3 each the room is 0.75. Being 0.375 apart is a depth of 0.5, and if that
      // is 2 seconds off it weighs half, 0.25.
      const float depth = std::max(0.0f, 1 - glm::length(other.offset - closing * seconds) / other.room);
      return depth * (1 - seconds / kForesightSeconds);
    };
    // The time at which the two are nearest: 2 metres ahead and closing at 2 a second gives 4 / 4
    // = 1 second. The floor of 0.01 avoids dividing by zero when both move alike.
    const float closest = glm::dot(other.offset, closing) / std::max(glm::dot(closing, closing), 0.01f);
    crowding += other.regard * (pressAfter(std::clamp(closest, 0.0f, kForesightSeconds)) + pressAfter(kMoment) / 2);
  }
  return crowding;
}

// Going from straight on to 0.7 aside at pace 0.7 costs 0.014 + 0.024 + 0.0175 = 0.0555 to the
// right, and 0.0625 to the left.
float Bother(Swerve swerve, float lastAside) {
  return std::abs(swerve.aside) * (swerve.aside < 0 ? kVeeringLeft : kVeering) + (1 - swerve.pace) * kDawdling +
         std::abs(swerve.aside - lastAside) * kWavering;
}

}  // namespace

Swerve SideStep(const Walker& self, const Course& course, std::span<const Walker> others) {
  const float care = InverseLerp(kLastStep, kHomeStretch, course.distanceLeft);
  const float speed = glm::length(self.velocity);
  // A walker without speed has no direction, and the division below would fail.
  if (care == 0 || speed == 0) return {};

  const Vec2 ahead = self.velocity / speed;
  const Vec2 right{ahead.y, -ahead.x};
  const Neighbours neighbours = InTheWay(self, ahead, course.distanceLeft, others);
  if (Crowding(self.velocity, 1, neighbours) == 0) return {};

  const bool mayGoLeft = course.hasRoom(-1);
  const bool mayGoRight = course.hasRoom(1);
  Swerve best;
  float leastCost = INFINITY;
  for (const float aside : kAsides) {
    if ((aside < 0 && !mayGoLeft) || (aside > 0 && !mayGoRight)) continue;
    const Vec2 direction = glm::normalize(ahead + right * aside);
    for (const float pace : kPaces) {
      const float cost = Bother({aside, pace}, course.aside) + Crowding(direction * speed, pace, neighbours);
      // A tie keeps the earlier entry, so the order of kAsides and kPaces matters.
      if (cost >= leastCost) continue;
      leastCost = cost;
      best = {aside, pace};
    }
  }
  // With care at 0.5, a swerve of 0.7 at pace 0.5 becomes 0.35 at 0.75.
  return {best.aside * care, std::lerp(1.0f, best.pace, care)};
}

}  // namespace engine
