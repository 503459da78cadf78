/*
 * Keeps one walk mesh in step with the physics scenery and the obstacles, and answers path queries
 * from it. What needs the mesh gets it from CurrentMesh, which rebuilds only when the scenery
 * revision has moved or an obstacle was set or removed. In the navigation phase Step refreshes the
 * mesh, takes a snapshot of the walkers and lets each agent walk against it, so that their order
 * does not decide whom they see where.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body.h"
#include "engine/physics/LibraryTime.h"
#include "engine/physics/Physics.h"

namespace engine {

float Path::Length() const {
  float length = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

Navigation::Navigation() { World::Instance().On(Phase::Navigation).Add(*this, &Navigation::Step); }

const WalkMesh& Navigation::CurrentMesh() {
  Physics& physics = Physics::Instance();
  const int revision = physics.SceneryRevision();
  if (sceneryRevision == revision && !obstaclesChanged) return mesh;
  sceneryRevision = revision;
  obstaclesChanged = false;
  ++floorRevision;

  const LibraryTime::Scope timed;
  std::map<int, Volume> solids = physics.Scenery();
  solids.insert(obstacles.begin(), obstacles.end());
  mesh.Rebuild(solids);
  return mesh;
}

void Navigation::SetObstacle(int objectId, std::optional<Volume> volume) {
  // Erasing first lets a second call for the same object replace its box; emplace alone would keep
  // the old one.
  obstacles.erase(-objectId);
  if (volume) obstacles.emplace(-objectId, *volume);
  obstaclesChanged = true;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float radius) {
  const auto spot = CurrentMesh().Nearest(point, radius);
  return spot ? std::optional(spot->position) : std::nullopt;
}

int Navigation::FloorRevision() {
  CurrentMesh();
  return floorRevision;
}

Path Navigation::FindPath(Vec3 from, Vec3 to) {
  const auto route = Route::Plan(CurrentMesh(), from, to);
  if (!route) return {};
  // Corners() leaves out what is already reached, so the start is put in front. With start and
  // goal on one spot, the path is that single point.
  Path path{{route->Position()}, route->IsComplete()};
  path.corners.insert(path.corners.end(), route->Corners().begin(), route->Corners().end());
  return path;
}

void Navigation::Step() {
  // Also with nobody walking, so that a new scene's mesh is made in the frame that loads it.
  CurrentMesh();
  if (Time::Delta() <= 0) return;
  SurveyWalkers();
  for (NavAgent* agent : agents) agent->Walk(Time::Delta(), walkers);
}

void Navigation::SurveyWalkers() {
  walkers.clear();
  for (const NavAgent* agent : agents) walkers.push_back(agent->AsWalker());
  for (const Body* body : Physics::Instance().Bodies()) {
    const Collider* hull = body->Hull();
    if (!hull || body->kinematic) continue;
    const Object& object = body->GetObject();
    // Priority stays at 0, so a walker with a higher number has no right of way over a body.
    walkers.push_back({object.Id(), OnPlan(object.Position()), OnPlan(body->Motion()), hull->Radius()});
  }
}

}  // namespace engine
