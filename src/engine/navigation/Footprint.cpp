/*
 * Flattens a solid onto the ground plane to tell whether it is floor, an obstacle or of no concern
 * to a walker. FootprintOf sorts by height, measured from a floor at y 0, and the outline is the
 * convex hull of the points CornersOf picks on the solid.
 */
#include "engine/navigation/Footprint.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <tuple>

namespace engine {
namespace {

constexpr float kStepHeight = 0.15f;
constexpr float kHeadroom = 1.5f;

std::vector<Vec2> CornersOf(const Volume& solid) {
  std::vector<Vec2> corners;
  if (solid.shape == Shape::Box) {
    for (int i = 0; i < 8; ++i) {
      // The bits of i pick the signs: 5 is binary 101 and gives (1, -1, 1).
      const Vec3 side{i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1};
      const Vec3 corner = solid.center + solid.rotation * (side * solid.halfSize);
      corners.emplace_back(corner.x, corner.z);
    }
    return corners;
  }
  constexpr int kSides = 12;
  const Vec3 axis = solid.rotation * Vec3{0, solid.halfSize.y - solid.halfSize.x, 0};
  for (const Vec3& end : {solid.center + axis, solid.center - axis}) {
    for (int i = 0; i < kSides; ++i) {
      const float angle = 2 * kPi * static_cast<float>(i) / kSides;
      corners.push_back(Vec2{end.x, end.z} + Vec2{std::cos(angle), std::sin(angle)} * solid.halfSize.x);
    }
  }
  return corners;
}

// Strict, so that duplicates and points in line drop out of the hull.
bool TurnsLeft(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) > (b.y - a.y) * (c.x - a.x); }

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  std::ranges::sort(points, {}, [](Vec2 p) { return std::tuple(p.x, p.y); });
  std::vector<Vec2> hull;
  const auto addHalf = [&hull](auto&& sweep) {
    // Keeps the second sweep from popping points the first has settled.
    const size_t first = hull.size();
    for (const Vec2& point : sweep) {
      while (hull.size() >= first + 2 && !TurnsLeft(hull[hull.size() - 2], hull.back(), point)) hull.pop_back();
      hull.push_back(point);
    }
    // The last point of each sweep begins the other.
    hull.pop_back();
  };
  addHalf(points);
  addHalf(std::views::reverse(points));
  return hull;
}

}  // namespace

std::optional<Footprint> FootprintOf(const Volume& solid) {
  const Vec3 low = solid.center - solid.Reach();
  const Vec3 high = solid.center + solid.Reach();
  // A box from y 0 to 0.1 is floor, one from 0 to 1 an obstacle, and one from 2 to 3 gives
  // nothing.
  if (low.y > kHeadroom || high.y < -kStepHeight) return std::nullopt;
  return Footprint{high.y <= kStepHeight, ConvexHull(CornersOf(solid)), {low.x, low.z}, {high.x, high.z}};
}

}  // namespace engine
