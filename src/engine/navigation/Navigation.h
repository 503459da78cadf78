#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/navigation/SideStep.h"
#include "engine/navigation/WalkMesh.h"

namespace engine {

class NavAgent;

struct Path {
  // From the walkable point nearest to the start to where the way ends, both included. Empty when there is no floor.
  std::vector<Vec3> corners;
  // Whether it gets to the walkable point nearest to the goal.
  bool complete = false;

  float Length() const;
};

// Where people can walk, and those who do. Every answer heeds the scenery as it stands at that moment.
class Navigation final : public Tracked {
 public:
  static Navigation& Instance() { return State<Navigation>(); }

  Navigation();

  // The radius is measured along the floor, and the point found lies on it.
  std::optional<Vec3> NearestPoint(Vec3 point, float radius);
  Path FindPath(Vec3 from, Vec3 to);
  // Changes whenever the walkable floor does, so that others can keep what they derive from it.
  int FloorRevision();

 private:
  friend class NavAgent;
  friend class NavObstacle;

  const WalkMesh& CurrentMesh();
  void SetObstacle(int objectId, std::optional<Volume> volume);
  void Step();
  void SurveyWalkers();

  WalkMesh mesh;
  int sceneryRevision = 0;
  int floorRevision = 0;
  // Under negative ids, apart from those of the colliders.
  std::map<int, Volume> obstacles;
  bool obstaclesChanged = false;
  std::vector<NavAgent*> agents;
  std::vector<Walker> walkers;
};

}  // namespace engine
