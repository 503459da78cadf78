/*
 * Moves a volume through a list of solids by cutting the motion into short strides and pushing the
 * volume out of whatever it overlaps after each one. Slide first settles a shallow overlap at the
 * start or gives up, then hands the strides one by one to Stride, which tries ever smaller parts
 * of a stride on a copy and keeps the first copy that Settle can free. WayOut shares the overlap
 * and floor tests, but searches rings of positions instead of pushing.
 */
#include "engine/physics/Slide.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr float kTouching = 0.001f;
constexpr float kSteepestFloor = 0.7f;  // the upward part of its normal
constexpr float kDeepestDrop = 1;
constexpr int kMostPushes = 12;

bool IsFloor(const Penetration& contact) { return contact.normal.y > kSteepestFloor; }

std::optional<Penetration> Deepest(const Volume& body, std::span<const Volume> solids) {
  std::optional<Penetration> deepest;
  const Vec3 reach = body.Reach();
  for (const Volume& solid : solids) {
    if (glm::any(glm::greaterThan(glm::abs(solid.center - body.center), reach + solid.Reach()))) continue;
    const auto contact = Penetrate(body, solid);
    if (contact && (!deepest || contact->depth > deepest->depth)) deepest = contact;
  }
  return deepest;
}

// Floors push straight up and walls straight aside, so that nobody slips off a kerb or climbs a table.
Vec3 PushOut(const Penetration& contact) {
  // Moving along y alone closes only normal.y of each unit, so the push is longer than the depth:
  // 0.4 deep at 0.8 gives 0.5. A ceiling's negative y turns it downward.
  if (std::abs(contact.normal.y) > kSteepestFloor) return {0, contact.depth / contact.normal.y, 0};
  const Vec3 level{contact.normal.x, 0, contact.normal.z};
  return level * (contact.depth / glm::dot(level, level));
}

// Taking the deepest contact first is what lets a body pass the seam between two wall pieces unhindered.
bool Settle(Volume& body, bool& grounded, std::span<const Volume> solids) {
  for (int push = 0; push < kMostPushes; ++push) {
    const auto contact = Deepest(body, solids);
    if (!contact) return true;
    // Only ever raised, so one floor contact is enough to mark the whole slide as grounded.
    grounded |= IsFloor(*contact);
    body.center += PushOut(*contact);
    if (contact->depth < kTouching) return true;
  }
  return false;
}

bool Crosses(Vec3 from, Vec3 to, std::span<const Volume> solids) {
  return std::ranges::any_of(solids, [&](const Volume& solid) { return Enter(solid, from, to).has_value(); });
}

bool IsOverFloor(const Volume& body, std::span<const Volume> solids) {
  return Crosses(body.center, body.center - Vec3{0, body.Reach().y + kDeepestDrop, 0}, solids);
}

// Takes the whole stride if it can, else the part of it along one axis, else none of its level part.
void Stride(Volume& body, Vec3 stride, bool& grounded, std::span<const Volume> solids) {
  // An upward stride may leave the floor, and a body already in the air is not held back.
  const bool keepToFloor = stride.y <= 0 && IsOverFloor(body, solids);
  for (const Vec3& part : {Vec3{1, 1, 1}, Vec3{1, 1, 0}, Vec3{0, 1, 1}, Vec3{0, 1, 0}}) {
    Volume moved = body;
    moved.center += stride * part;
    if (!Settle(moved, grounded, solids) || (keepToFloor && !IsOverFloor(moved, solids))) continue;
    body = moved;
    return;
  }
}

float Girth(const Volume& body) { return std::min(body.halfSize.x, body.halfSize.z); }

}  // namespace

std::optional<SlideResult> Slide(Volume body, Vec3 motion, std::span<const Volume> solids) {
  const Vec3 start = body.center;
  const float longestStride = Girth(body) / 2;
  SlideResult result;
  if (const auto contact = Deepest(body, solids); contact && contact->depth > kTouching) {
    // With a girth of 0.4, 0.3 deep in a wall counts as buried, but 0.3 deep in a floor is still
    // pushed up.
    const bool buried = contact->depth > longestStride && !(IsFloor(*contact) && contact->depth < Girth(body));
    if (buried || !Settle(body, result.grounded, solids)) return std::nullopt;
  }
  // At a girth of 0.4 a motion of 0.5 takes three strides of at most 0.2. No motion still takes
  // one, which finds the floor underfoot.
  const int strides = std::clamp(static_cast<int>(std::ceil(glm::length(motion) / longestStride)), 1, 64);
  for (int i = 0; i < strides; ++i) Stride(body, motion / static_cast<float>(strides), result.grounded, solids);
  result.moved = body.center - start;
  return result;
}

std::optional<Vec3> WayOut(const Volume& body, std::span<const Volume> solids) {
  constexpr int kDirections = 16;
  constexpr float kRingGap = 0.1f;
  constexpr float kOffTheFloor = 0.05f;

  Volume lifted = body;
  lifted.center.y += kOffTheFloor;
  Volume core = lifted;
  // Solids that reach this shrunken core are what the body is buried in; the rest may not be
  // crossed.
  core.halfSize -= Girth(body) / 2;
  std::vector<Volume> barriers;
  for (const Volume& solid : solids) {
    if (!Overlap(core, solid)) barriers.push_back(solid);
  }
  // Rings grow outward, so the first free place is the nearest to within one gap.
  for (float distance = kRingGap; distance < kEscapeRange; distance += kRingGap) {
    for (int i = 0; i < kDirections; ++i) {
      const float angle = 2 * kPi * static_cast<float>(i) / kDirections;
      const Vec3 way = Vec3{std::sin(angle), 0, -std::cos(angle)} * distance;
      Volume freed = lifted;
      freed.center += way;
      if (!Deepest(freed, solids) && IsOverFloor(freed, solids) && !Crosses(lifted.center, freed.center, barriers)) {
        return way;
      }
    }
  }
  return std::nullopt;
}

}  // namespace engine
