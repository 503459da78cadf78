/*
 * Keeps a Detour mesh in step with the solids it is given and answers point and straight-line
 * queries on it. Rebuild reduces the solids to footprints, compares them with those kept from last
 * time and passes the tiles under every difference to Bake. Bake raises the revision once per
 * batch and swaps each tile through Replace. The queries flatten their starting point to y = 0.
 */
#include "engine/navigation/WalkMesh.h"

#include <algorithm>
#include <stdexcept>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine {
namespace {

// The two share the 22 bits that a polygon reference has for them.
constexpr int kMostTiles = 1 << 12;
constexpr int kMostPolygonsPerTile = 1 << 10;
constexpr int kSearchNodes = 4096;
constexpr float kHair = 0.001f;

// Equality is judged under the same id. A solid that moved differs in both maps, so calling this
// both ways round yields the tiles it left as well as those it reached.
void AddTilesOnlyIn(const std::map<int, Footprint>& these, const std::map<int, Footprint>& others,
                    std::set<Tile>& tiles) {
  for (const auto& [id, footprint] : these) {
    const auto twin = others.find(id);
    if (twin != others.end() && twin->second == footprint) continue;
    for (const Tile tile : TilesUnder(footprint)) tiles.insert(tile);
  }
}

}  // namespace

WalkMesh::WalkMesh()
    : mesh(std::make_unique<dtNavMesh>()),
      query(std::make_unique<dtNavMeshQuery>()),
      filter(std::make_unique<dtQueryFilter>()) {
  const dtNavMeshParams params{{0, 0, 0}, Tile::kSize, Tile::kSize, kMostTiles, kMostPolygonsPerTile};
  if (dtStatusFailed(mesh->init(&params)) || dtStatusFailed(query->init(mesh.get(), kSearchNodes))) {
    throw std::runtime_error("The walk mesh could not be set up");
  }
}

WalkMesh::~WalkMesh() = default;

void WalkMesh::Rebuild(const std::map<int, Volume>& solids) {
  std::map<int, Footprint> current;
  for (const auto& [id, solid] : solids) {
    if (auto footprint = FootprintOf(solid)) current.emplace(id, std::move(*footprint));
  }
  std::set<Tile> changed;
  AddTilesOnlyIn(current, footprints, changed);
  AddTilesOnlyIn(footprints, current, changed);
  // Both comparisons need the old footprints and Bake reads the new ones, so the swap belongs
  // between them.
  footprints = std::move(current);
  if (!changed.empty()) Bake(changed);
}

void WalkMesh::Bake(const std::set<Tile>& tiles) {
  ++revision;
  std::map<Tile, std::vector<const Footprint*>> contents;
  for (const auto& [id, footprint] : footprints) {
    for (const Tile tile : TilesUnder(footprint)) {
      if (tiles.contains(tile)) contents[tile].push_back(&footprint);
    }
  }
  // For a tile that nothing stands on any more, contents[tile] makes an empty list, so it is baked
  // again as well.
  for (const Tile tile : tiles) Replace(tile, BakeTile(tile, contents[tile]));
}

void WalkMesh::Replace(Tile tile, const std::vector<unsigned char>& data) {
  // Detour refuses to add a tile where one already lies, so the old one goes first.
  mesh->removeTile(mesh->getTileRefAt(tile.x, tile.z, 0), nullptr, nullptr);
  if (data.empty()) return;
  auto* owned = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
  std::ranges::copy(data, owned);
  // DT_TILE_FREE_DATA hands the buffer to Detour, which is why it came from dtAlloc. When adding
  // fails it still belongs to this method.
  if (dtStatusFailed(mesh->addTile(owned, static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
    dtFree(owned);
    throw std::runtime_error("The floor colliders cover more ground than the walk mesh can hold");
  }
}

std::optional<WalkMesh::Spot> WalkMesh::Nearest(Vec3 point, float radius) const {
  const Vec3 onFloor{point.x, 0, point.z};
  const Vec3 reach{radius, 1, radius};
  Spot spot;
  query->findNearestPoly(&onFloor.x, &reach.x, filter.get(), &spot.polygon, &spot.position.x);
  spot.position.y = 0;
  // The search covers a box, so its corners are cut off here: with a radius of 1, a spot 0.9 away
  // on both axes is 1.27 away and does not count.
  if (spot.polygon == 0 || glm::distance(spot.position, onFloor) > radius) return std::nullopt;
  return spot;
}

bool WalkMesh::IsClear(Vec3 from, Vec3 to) const {
  // Starting a little way along settles which polygon the ray begins in when `from` is a corner of several.
  const auto start = Nearest(MoveTowards(from, to, 10 * kHair), kHair);
  if (!start) return false;
  dtRaycastHit hit{};
  query->raycast(start->polygon, &start->position.x, &to.x, filter.get(), 0, &hit);
  // Detour sets t to a huge value when the ray meets no wall. Otherwise a stop within a hair of
  // the end passes: over a length of 2, t must reach 0.9995.
  return hit.t >= 1 - kHair / Distance(from, to);
}

}  // namespace engine
