/*
 * Turns the outlines of floors and solids into the packed Detour data of one tile. BakeTile stamps
 * them onto a grid that reaches a border beyond the tile, has Recast erode the open cells and
 * trace polygons round the rest, and packs these. TilesUnder allows for the same border, so one
 * footprint can belong to several tiles. An empty result means that there is nothing to walk on,
 * while a failed library call throws.
 */
#include "engine/navigation/TileBaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace engine {
namespace {

// The border shows erosion and tracing what lies beyond the tile's edge; without it the edge would
// be treated like a wall.
constexpr int kSide = Tile::kCells + 2 * Tile::kBorderCells;
constexpr float kCellHeight = 0.1f;
constexpr int kHeadroomCells = 15;
constexpr int kSmallestIslandCells = 16;
constexpr float kOutlineErrorCells = 1;
constexpr int kCornersPerPolygon = 6;

// An edge that lies on a cell line does not claim the cell beyond it.
constexpr float kGraze = 0.01f;

using OpenCells = std::array<std::array<bool, kSide>, kSide>;

// The library's objects have free functions of their own, so the matching one must be given with
// each pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// It starts inside out, so the first point sets both ends. A row that the outline misses stays
// that way, and Stamp's loop over it runs zero times.
struct Span {
  float from = std::numeric_limits<float>::max();
  float to = std::numeric_limits<float>::lowest();
};

// How far the outline extends along x between two lines of constant z, all in cells.
Span SpanBetween(std::span<const Vec2> outline, float near, float far) {
  Span span;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    if (std::max(a.y, b.y) < near || std::min(a.y, b.y) > far) continue;
    for (const Vec2& end : {a, b}) {
      const float z = std::clamp(end.y, near, far);
      // Cuts the edge off at the strip: from (0, 0) to (4, 2) with the strip at 0 to 1, the second
      // end becomes x = 2. An edge of constant z takes the first branch, which avoids a division
      // by zero.
      const float x = z == end.y ? end.x : a.x + (b.x - a.x) * (z - a.y) / (b.y - a.y);
      span = {std::min(span.from, x), std::max(span.to, x)};
    }
  }
  return span;
}

// Claims every cell that the footprint touches, so that even a rope thinner than a cell is a barrier.
void Stamp(OpenCells& cells, const Footprint& footprint, Vec2 origin) {
  std::vector<Vec2> outline;
  for (const Vec2& corner : footprint.outline) outline.push_back((corner - origin) / Tile::kCellSize);
  const auto onGrid = [](float cell) { return static_cast<int>(std::clamp<float>(cell, 0, kSide)); };
  for (int row = 0; row < kSide; ++row) {
    const Span span = SpanBetween(outline, static_cast<float>(row) + kGraze, static_cast<float>(row + 1) - kGraze);
    // An outline from 2.0 to 5.0 claims columns 2, 3 and 4, but not 5. Everything between the
    // outermost points is filled, so a hollow in the outline would be claimed too.
    const int end = onGrid(std::ceil(span.to - kGraze));
    for (int column = onGrid(span.from + kGraze); column < end; ++column) cells[row][column] = footprint.isFloor;
  }
}

OpenCells FindOpenCells(std::span<const Footprint* const> footprints, Vec2 origin) {
  OpenCells cells{};
  // Stamps overwrite one another, so solids come last and win over floors whatever the order of
  // the footprints.
  for (const bool floors : {true, false}) {
    for (const Footprint* footprint : footprints) {
      if (footprint->isFloor == floors) Stamp(cells, *footprint, origin);
    }
  }
  return cells;
}

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("A tile of the walk mesh could not be made");
}

Owned<rcPolyMesh> Polygons(const OpenCells& cells, Vec2 origin) {
  rcContext context(false);
  // The grid starts one cell height below zero and each span is one cell high, which puts the
  // surface at height 0.
  const Vec3 low{origin.x, -kCellHeight, origin.y};
  const Vec3 high = low + Vec3{kSide * Tile::kCellSize, kHeadroomCells * kCellHeight, kSide * Tile::kCellSize};
  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *field, kSide, kSide, &low.x, &high.x, Tile::kCellSize, kCellHeight));
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      if (cells[row][column]) Require(rcAddSpan(&context, *field, column, row, 0, 1, RC_WALKABLE_AREA, 0));
    }
  }
  const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  // Each call works on the result of the one before, and && stops at the first failure. Erosion
  // must precede the regions, so that the outlines keep their clearance.
  Require(rcBuildCompactHeightfield(&context, kHeadroomCells, 0, *field, *open) &&
          rcErodeWalkableArea(&context, Tile::kClearanceCells, *open) &&
          rcBuildLayerRegions(&context, *open, Tile::kBorderCells, kSmallestIslandCells) &&
          rcBuildContours(&context, *open, kOutlineErrorCells, 0, *outlines));
  // Without outlines the mesh stays as allocated, with no polygons, and BakeTile returns an empty
  // tile.
  if (outlines->nconts > 0) Require(rcBuildPolyMesh(&context, *outlines, kCornersPerPolygon, *polygons));
  return polygons;
}

std::vector<unsigned char> Pack(Tile tile, rcPolyMesh& polygons) {
  // Recast leaves the flags at 0, and Detour's standard filter passes no polygon without a flag
  // that it includes.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  // Fields left at zero mean no detail mesh, no off-mesh links and no bounding volume tree.
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyFlags = polygons.flags;
  params.polyAreas = polygons.areas;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.tileX = tile.x;
  params.tileY = tile.z;
  std::ranges::copy(polygons.bmin, params.bmin);
  std::ranges::copy(polygons.bmax, params.bmax);
  params.walkableHeight = kHeadroomCells * kCellHeight;
  params.walkableRadius = Tile::kClearanceCells * Tile::kCellSize;
  params.walkableClimb = kCellHeight;
  params.cs = Tile::kCellSize;
  params.ch = kCellHeight;

  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&params, &data, &size));
  // The buffer comes from Detour's allocator, so it is copied and then given back through dtFree.
  std::vector<unsigned char> packed(data, data + size);
  dtFree(data);
  return packed;
}

}  // namespace

std::vector<Tile> TilesUnder(const Footprint& footprint) {
  // A shape just outside a tile still affects its border cells, so the bounds are widened first.
  // Rounding must go down, not toward zero: -0.5 belongs to tile -1.
  const glm::ivec2 first = glm::floor((footprint.min - Tile::kBorder) / Tile::kSize);
  const glm::ivec2 last = glm::floor((footprint.max + Tile::kBorder) / Tile::kSize);
  std::vector<Tile> tiles;
  for (int x = first.x; x <= last.x; ++x) {
    for (int z = first.y; z <= last.y; ++z) tiles.push_back({x, z});
  }
  return tiles;
}

std::vector<unsigned char> BakeTile(Tile tile, std::span<const Footprint* const> footprints) {
  // Solids alone, or no footprints, leave nothing to walk on, which spares the work with Recast.
  if (std::ranges::none_of(footprints, &Footprint::isFloor)) return {};
  const Vec2 origin = Vec2(tile.x, tile.z) * Tile::kSize - Tile::kBorder;
  const Owned<rcPolyMesh> polygons = Polygons(FindOpenCells(footprints, origin), origin);
  return polygons->npolys > 0 ? Pack(tile, *polygons) : std::vector<unsigned char>{};
}

}  // namespace engine
