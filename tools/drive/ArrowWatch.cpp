#include "drive/ArrowWatch.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace drive {
namespace {

using engine::Vec3;

// A swing turns the arrow by more than a right angle within this time, while the player gets at least this far.
constexpr double kSwingSeconds = 0.5;
constexpr float kHeadway = 0.2f;
// A flip is a swing that comes within this time of the last and points back to within 45 degrees of where the arrow
// pointed before that one.
constexpr double kFlipSeconds = 2.5;
const float kBack = std::cos(45 * engine::kDegreesToRadians);

}  // namespace

void ArrowWatch::See(double seconds, Vec3 position, std::optional<Vec3> heading) {
  if (!heading || glm::length(*heading) < 1e-4f) {
    recent.clear();
    return;
  }
  const Glance now{seconds, position, engine::Normalized(*heading)};
  if (swung && seconds - swung->seconds > kFlipSeconds) swung.reset();
  while (!recent.empty() && seconds - recent.front().seconds > kSwingSeconds) recent.pop_front();
  const auto before = std::ranges::find_if(recent, [&now](const Glance& glance) {
    return glm::dot(glance.heading, now.heading) < 0 && engine::Distance(glance.position, now.position) >= kHeadway;
  });
  if (before != recent.end()) {
    if (swung && glm::dot(now.heading, swung->from) > kBack && !flip) {
      flip = fmt::format("the arrow swung round at {:.1f} {:.1f} and back at {:.1f} {:.1f}", swung->position.x,
                         swung->position.z, position.x, position.z);
    }
    swung = Swing{seconds, position, before->heading};
    recent.clear();
  }
  recent.push_back(now);
}

}  // namespace drive
