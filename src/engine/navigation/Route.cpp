/*
 * Plans a way over the walk mesh with Detour and moves a walker along it in short strides. Plan
 * snaps both ends to the mesh, asks Detour for polygons and then for corners, and pulls these
 * taut; KeepRight may then widen left turns. Advance heads for corners[next], snaps the position
 * back onto the mesh after each stride and moves `next` past corners that are reached. Once a
 * stride is blocked the route stays strayed and Advance takes no more strides, so the walker needs
 * a new plan.
 */
#include "engine/navigation/Route.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <DetourNavMeshQuery.h>

namespace engine {
namespace {

constexpr int kMostPolygons = 512;
constexpr int kMostCorners = 128;
constexpr int kPulls = 2;  // from each end in turn
constexpr float kTaut = 0.1f;
constexpr float kReached = 0.002f;
// Short enough that the nearest walkable point after a stride is never on the far side of a rope.
constexpr float kLongestStride = 0.25f;
constexpr float kFunnel = 0.6f;
constexpr float kCornerInSight = 0.6f;
constexpr float kLane = 0.9f;
constexpr float kLaneStart = 1.5f;
constexpr float kStraight = 0.02f;
constexpr float kSideStep = 0.25f;

// Ahead of (0, 0, 1) gives (1, 0, 0); the length carries over from a flat vector.
Vec3 RightOf(Vec3 ahead) { return {ahead.z, 0, -ahead.x}; }

std::optional<WalkMesh::Spot> NearestAnywhere(const WalkMesh& mesh, Vec3 point) {
  for (const float radius : {1.0f, 8.0f, 64.0f}) {
    if (const auto spot = mesh.Nearest(point, radius)) return spot;
  }
  return std::nullopt;
}

// Halves the stretch between a point in view and one out of view until the two are within kTaut,
// then returns the one in view. A stretch of 1 takes four halvings, down to 0.0625.
Vec3 FurthestInView(const WalkMesh& mesh, Vec3 eye, Vec3 seen, Vec3 hidden) {
  while (Distance(seen, hidden) > kTaut) {
    const Vec3 middle = (seen + hidden) / 2.0f;
    (mesh.IsClear(eye, middle) ? seen : hidden) = middle;
  }
  return seen;
}

// On an open floor Detour's choice of polygons can bend a way round nothing but the point where four tiles meet.
// This pulls at it from the start, as at a string.
std::vector<Vec3> Tightened(const WalkMesh& mesh, const std::vector<Vec3>& corners) {
  std::vector<Vec3> taut{corners.front()};
  // FurthestInView needs corners[i] to be in view of taut.back(). It is, because either the check
  // for the corner before found it clear, or the last point added lies on the leg that leads to
  // it.
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    if (mesh.IsClear(taut.back(), corners[i + 1])) continue;
    taut.push_back(FurthestInView(mesh, taut.back(), corners[i], corners[i + 1]));
  }
  taut.push_back(corners.back());
  return taut;
}

}  // namespace

// `way` must not be empty. `position` reads the member `corners`, which is declared earlier and so
// already filled. The first corner is where the walker stands, hence the skip at once.
Route::Route(const WalkMesh& mesh, std::vector<Vec3> way, bool complete)
    : mesh(&mesh), corners(std::move(way)), position(corners.front()), revision(mesh.Revision()), complete(complete) {
  SkipReachedCorners();
}

std::optional<Route> Route::Plan(const WalkMesh& mesh, Vec3 from, Vec3 to) {
  const auto start = NearestAnywhere(mesh, from);
  const auto goal = NearestAnywhere(mesh, to);
  if (!start || !goal) return std::nullopt;

  std::array<dtPolyRef, kMostPolygons> polygons;
  int polygonCount = 0;
  mesh.Query().findPath(start->polygon, goal->polygon, &start->position.x, &goal->position.x, &mesh.Filter(),
                        polygons.data(), &polygonCount, kMostPolygons);
  std::vector<Vec3> corners(kMostCorners);
  int cornerCount = 0;
  mesh.Query().findStraightPath(&start->position.x, &goal->position.x, polygons.data(), polygonCount, &corners[0].x,
                                nullptr, nullptr, &cornerCount, kMostCorners);
  // Without polygons Detour gives no corners either, so below this polygonCount is at least 1.
  if (cornerCount == 0) return std::nullopt;
  corners.resize(cornerCount);
  std::ranges::transform(corners, corners.begin(), Flat);

  // Each pull ends with a reversal, so kPulls must be even for the corners to run from start to
  // goal again.
  for (int pull = 0; pull < kPulls; ++pull) {
    corners = Tightened(mesh, corners);
    std::ranges::reverse(corners);
  }
  // For a goal that is cut off, Detour ends the polygons at the closest one it could reach, so the
  // last one tells whether the way is complete.
  return Route(mesh, std::move(corners), polygons[polygonCount - 1] == goal->polygon);
}

void Route::KeepRight() {
  // Turns are judged by the corners as they were, since a widened one would bend the legs beside
  // it. The checks for clear ground do use the moved ones.
  const std::vector<Vec3> tight = corners;
  for (size_t i = std::max<size_t>(next, 1); i + 1 < corners.size(); ++i) {
    const Vec3 in = Normalized(tight[i] - tight[i - 1]);
    const Vec3 out = Normalized(tight[i + 1] - tight[i]);
    const bool nearAnEnd = std::min(Distance(corners[i], position), Distance(corners[i], corners.back())) < kLaneStart;
    if (nearAnEnd || glm::dot(out, RightOf(in)) >= 0) continue;
    for (const float berth : {kLane, kLane / 2}) {
      // This pushes the corner out of the turn. Going (0, 0, 1) and then (-1, 0, 0), a left turn,
      // it moves by kLane toward (0.7, 0, 0.7), ahead and to the right.
      const Vec3 wide = corners[i] + RightOf(Normalized(in + out)) * berth;
      if (!mesh->IsClear(corners[i - 1], wide) || !mesh->IsClear(wide, corners[i + 1])) continue;
      corners[i] = wide;
      break;
    }
  }
}

void Route::SkipReachedCorners() {
  while (!IsFinished() && glm::distance(position, corners[next]) < kReached) ++next;
}

// A walker who has swung wide of a corner need not come back to it.
void Route::CutCorner() {
  // The last corner is never cut, so the walker still ends there.
  if (next + 1 >= corners.size() || glm::distance(position, corners[next]) > kCornerInSight) return;
  if (mesh->IsClear(position, corners[next + 1])) ++next;
}

bool Route::HasRoomAside(float side) const {
  const Vec3 ahead = Heading();
  return mesh->Nearest(position + (ahead + RightOf(ahead) * side) * kSideStep, kSideStep / 2).has_value();
}

Vec3 Route::Heading() const { return IsFinished() ? Vec3{0} : glm::normalize(corners[next] - position); }

float Route::Length() const {
  float length = 0;
  Vec3 last = position;
  for (const Vec3& corner : Corners()) length += glm::distance(std::exchange(last, corner), corner);
  return length;
}

void Route::Advance(float distance, float aside) {
  while (distance > 0 && !IsFinished() && !strayed) {
    const Vec3 ahead = Heading();
    const float toCorner = glm::distance(position, corners[next]);
    const float stride = std::min({distance, toCorner, kLongestStride});
    // Drifting on right beside a corner would mean circling it.
    const float drift = aside * InverseLerp(kLongestStride / 2, kFunnel, toCorner);
    // Dividing by the hypotenuse keeps the step as long as the stride: with a drift of 0.7, about
    // 0.82 of it goes ahead.
    const Vec3 step = (ahead + RightOf(ahead) * drift) * (stride / std::hypot(1.0f, drift));

    const Vec3 before = position;
    if (const auto spot = mesh->Nearest(before + step, stride + kReached)) position = spot->position;
    // Less than half the intended headway counts as blocked, as does finding no floor, which
    // leaves the position as it was. The small allowance keeps strides of a millimetre from
    // counting.
    strayed = glm::dot(position - before, ahead) < glm::dot(step, ahead) / 2 - kReached / 4;
    distance -= stride;
    SkipReachedCorners();
  }
  if (std::abs(aside) > kStraight) CutCorner();
}

}  // namespace engine
