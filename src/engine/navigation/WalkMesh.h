#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/navigation/Footprint.h"
#include "engine/navigation/TileBaker.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// The level floor at y = 0 less whatever stands on it, as Detour polygons.
class WalkMesh {
 public:
  struct Spot {
    Vec3 position{0};
    unsigned polygon = 0;
  };

  WalkMesh();
  ~WalkMesh();

  // Takes every solid there is, by collider id, and bakes the tiles where they differ from last time.
  void Rebuild(const std::map<int, Volume>& solids);

  // Changes whenever a tile does; polygons found under another revision may be gone.
  int Revision() const { return revision; }

  std::optional<Spot> Nearest(Vec3 point, float radius) const;
  bool IsClear(Vec3 from, Vec3 to) const;

  dtNavMeshQuery& Query() const { return *query; }
  const dtQueryFilter& Filter() const { return *filter; }

 private:
  void Bake(const std::set<Tile>& tiles);
  void Replace(Tile tile, const std::vector<unsigned char>& data);

  std::unique_ptr<dtNavMesh> mesh;
  std::unique_ptr<dtNavMeshQuery> query;
  std::unique_ptr<dtQueryFilter> filter;
  std::map<int, Footprint> footprints;
  int revision = 0;
};

}  // namespace engine
