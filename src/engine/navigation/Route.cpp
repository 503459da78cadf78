#include "engine/navigation/Route.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include <DetourNavMeshQuery.h>

namespace engine {
namespace {

constexpr int kMostPolygons = 512;
constexpr int kMostCorners = 128;
constexpr float kReached = 0.002f;
constexpr float kLongestStride = 0.5f;

std::optional<WalkMesh::Spot> NearestAnywhere(const WalkMesh& mesh, Vec3 point) {
  for (const float radius : {1.0f, 8.0f, 64.0f}) {
    if (const auto spot = mesh.Nearest(point, radius)) return spot;
  }
  return std::nullopt;
}

}  // namespace

Route::Route(const WalkMesh& mesh, WalkMesh::Spot start) : mesh(&mesh), spot(start), revision(mesh.Revision()) {}

std::optional<Route> Route::Plan(const WalkMesh& mesh, Vec3 from, Vec3 to) {
  const auto start = NearestAnywhere(mesh, from);
  const auto goal = NearestAnywhere(mesh, to);
  if (!start || !goal) return std::nullopt;

  // A plain search measures from edge middle to edge middle, which on an open floor picks visibly bent ways.
  dtNavMeshQuery& query = mesh.Query();
  std::array<dtPolyRef, kMostPolygons> polygons;
  int count = 0;
  query.initSlicedFindPath(start->polygon, goal->polygon, &start->position.x, &goal->position.x, &mesh.Filter(),
                           DT_FINDPATH_ANY_ANGLE);
  query.updateSlicedFindPath(std::numeric_limits<int>::max(), nullptr);
  query.finalizeSlicedFindPath(polygons.data(), &count, kMostPolygons);
  if (count == 0) return std::nullopt;

  Route route(mesh, *start);
  route.complete = polygons[count - 1] == goal->polygon;
  route.TakeCorners(std::span(polygons).first(count), goal->position);
  route.SkipReachedCorners();
  return route;
}

void Route::TakeCorners(std::span<const unsigned> polygons, Vec3 end) {
  std::array<Vec3, kMostCorners> points;
  std::array<dtPolyRef, kMostCorners> entered;
  int count = 0;
  mesh->Query().findStraightPath(&spot.position.x, &end.x, polygons.data(), static_cast<int>(polygons.size()),
                                 &points[0].x, nullptr, entered.data(), &count, kMostCorners);
  // Some corners are only where tiles meet, with nothing there to walk round.
  WalkMesh::Spot last = spot;
  for (int i = 1; i < count; ++i) {
    if (i + 1 < count && mesh->IsClear(last, points[i + 1])) continue;
    last = {{points[i].x, 0, points[i].z}, entered[i]};
    corners.push_back(last.position);
  }
}

void Route::SkipReachedCorners() {
  while (!IsFinished() && glm::distance(spot.position, corners[next]) < kReached) ++next;
}

Vec3 Route::Heading() const { return IsFinished() ? Vec3{0} : glm::normalize(corners[next] - spot.position); }

float Route::Length() const {
  float length = 0;
  Vec3 last = spot.position;
  for (const Vec3 corner : Corners()) length += glm::distance(std::exchange(last, corner), corner);
  return length;
}

void Route::Advance(float distance, float aside) {
  while (distance > 0 && !IsFinished() && !strayed) {
    const Vec3 ahead = Heading();
    const float toCorner = glm::distance(spot.position, corners[next]);
    const float stride = std::min({distance, toCorner, kLongestStride});
    // Drifting on right beside a corner would mean circling it.
    const float drift = aside * std::clamp(toCorner / stride / 4 - 0.5f, 0.0f, 1.0f);
    const Vec3 step = (ahead + Vec3{ahead.z, 0, -ahead.x} * drift) * (stride / std::hypot(1.0f, drift));

    const Vec3 before = spot.position;
    spot = mesh->Slide(spot, before + step);
    strayed = glm::dot(spot.position - before, ahead) < glm::dot(step, ahead) / 2 - kReached / 4;
    distance -= stride;
    SkipReachedCorners();
  }
}

}  // namespace engine
