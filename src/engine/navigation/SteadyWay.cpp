#include "engine/navigation/SteadyWay.h"

#include <algorithm>

#include "engine/navigation/Navigation.h"

namespace engine {
namespace {

// Nearer than this, a corner of the way counts as where the walker already stands.
constexpr float kCornerReached = 0.05f;
// A corner lies behind the walker once he stands this near it, or once he can go on from where he is more shortly than
// through it.
constexpr float kCornerPassed = 0.3f;
constexpr float kShortcut = 0.1f;
// How much shorter the other way round must be before the way shown turns to it: a few strides, which he makes up at
// once by walking the way that it shows, and loses only by walking off the other way.
constexpr float kClearlyShorter = 2;
// Further than this from the end of the way taken, the target has moved.
constexpr float kEndMoved = 0.5f;
// A stride: the kinks that the floor's edge has at corners are shorter than that.
constexpr float kLookAhead = 1;

float LengthOf(const std::vector<Vec3>& corners) {
  float length = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

// The spot that far along the corners, or the last of them on a shorter way.
Vec3 Along(const std::vector<Vec3>& corners, float distance) {
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const float leg = Distance(corners[i - 1], corners[i]);
    if (leg > distance) return Lerp(corners[i - 1], corners[i], distance / leg);
    distance -= leg;
  }
  return corners.back();
}

}  // namespace

std::vector<Vec3> SteadyWay::KeptFrom(Vec3 from) {
  Navigation& navigation = Navigation::Instance();
  for (;;) {
    Path lead = navigation.FindPath(from, corners.front());
    // The floor has changed under the way taken.
    if (!lead.complete || lead.corners.empty()) return {};
    const bool behind = corners.size() > 1 && (Distance(Flat(from), corners.front()) < kCornerPassed ||
                                               navigation.FindPath(from, corners[1]).Length() <
                                                   lead.Length() + Distance(corners[0], corners[1]) - kShortcut);
    if (!behind) {
      lead.corners.insert(lead.corners.end(), corners.begin() + 1, corners.end());
      return lead.corners;
    }
    corners.erase(corners.begin());
  }
}

SteadyWay::Ahead SteadyWay::From(Vec3 from, Vec3 to) {
  const int floor = Navigation::Instance().FloorRevision();
  if (last && last->from == from && last->to == to && last->floor == floor) return last->ahead;
  // The way taken may still change by looking again, until it has settled.
  const std::vector<Vec3> before = corners;
  const Ahead ahead = Look(from, to);
  if (corners == before) {
    last = Answer{from, to, floor, ahead};
  } else {
    last.reset();
  }
  return ahead;
}

SteadyWay::Ahead SteadyWay::Look(Vec3 from, Vec3 to) {
  const Path fresh = Navigation::Instance().FindPath(from, to);
  if (fresh.corners.empty()) {
    corners.clear();
    return {to, false};
  }
  std::vector<Vec3> way;
  if (!corners.empty() && Distance(corners.back(), fresh.corners.back()) < kEndMoved) {
    corners.back() = fresh.corners.back();
    way = KeptFrom(from);
    if (!way.empty() && LengthOf(way) > fresh.Length() + kClearlyShorter) way.clear();
  }
  if (way.empty()) {
    way = fresh.corners;
    corners.assign(way.begin() + 1, way.end());
  }
  // The first corner is the walkable point nearest to where the walker stands.
  const auto ahead = std::find_if(way.begin() + std::min<std::ptrdiff_t>(1, std::ssize(way)), way.end(),
                                  [&](Vec3 corner) { return Distance(corner, Flat(from)) > kCornerReached; });
  // With the target already underfoot, the straight line is all there is to show.
  if (ahead == way.end()) return {to, false};
  std::vector<Vec3> onward{Flat(from)};
  onward.insert(onward.end(), ahead, way.end());
  return {Along(onward, kLookAhead), ahead + 1 != way.end()};
}

}  // namespace engine
