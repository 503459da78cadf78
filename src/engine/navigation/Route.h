#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/WalkMesh.h"

namespace engine {

// A way over the walk mesh, corner by corner, and how far along it its walker is.
class Route {
 public:
  // Between the walkable points nearest to the two; where no way leads there, it ends as close as it can.
  // None when there is no floor.
  static std::optional<Route> Plan(const WalkMesh& mesh, Vec3 from, Vec3 to);

  // Gives left turns a wide berth where there is room, so that people who meet at a corner are in lanes of their own.
  void KeepRight();

  bool IsComplete() const { return complete; }
  bool IsFinished() const { return next == corners.size(); }
  // The mesh has changed, or side-steps have put something between the walker and the next corner.
  bool IsOutdated() const { return strayed || revision != mesh->Revision(); }

  Vec3 Position() const { return position; }
  // The corners still ahead, the end included.
  std::span<const Vec3> Corners() const { return std::span(corners).subspan(next); }
  Vec3 Heading() const;
  float Length() const;

  // Whether a step can be taken ahead and to that side: -1 is left, 1 right.
  bool HasRoomAside(float side) const;
  // Walks on, drifting `aside` metres to the right for each metre ahead where the mesh leaves room.
  void Advance(float distance, float aside);

 private:
  Route(const WalkMesh& mesh, std::vector<Vec3> way, bool complete);
  void SkipReachedCorners();
  void CutCorner();

  const WalkMesh* mesh;
  std::vector<Vec3> corners;
  Vec3 position;
  size_t next = 0;
  int revision;
  bool complete;
  bool strayed = false;
};

}  // namespace engine
