#pragma once

#include <functional>
#include <span>

#include "engine/core/Math.h"

namespace engine {

constexpr Vec2 OnPlan(Vec3 v) { return {v.x, v.z}; }

// Someone on the floor as the others see them, in (x, z).
struct Walker {
  int id = 0;
  Vec2 position{0};
  Vec2 velocity{0};
  float radius = 0;
  int priority = 0;
};

struct Course {
  float distanceLeft = 0;
  // The swerve that the walker is in.
  float aside = 0;
  // Whether there is floor to step to on that side: -1 is left, 1 right.
  std::function<bool(float side)> hasRoom;
};

struct Swerve {
  float aside = 0;  // metres to the right for each metre ahead
  float pace = 1;   // share of the full speed
};

// How `self`, wanting to go on at its velocity, should give way to the others. It never amounts
// to stopping or turning back, and fades out near the goal: people brush past each other rather than jam.
Swerve SideStep(const Walker& self, const Course& course, std::span<const Walker> others);

}  // namespace engine
