#pragma once

#include <span>
#include <vector>

#include "engine/navigation/Footprint.h"

namespace engine {

// The walk mesh is made of square tiles, so that new furniture costs only the tiles it touches.
struct Tile {
  static constexpr float kCellSize = 0.1f;
  static constexpr int kCells = 48;
  static constexpr int kClearanceCells = 3;  // walkers keep this far from walls
  static constexpr int kBorderCells = kClearanceCells + 2;
  static constexpr float kSize = kCells * kCellSize;
  static constexpr float kBorder = kBorderCells * kCellSize;

  int x = 0;
  int z = 0;

  auto operator<=>(const Tile&) const = default;
};

// Every tile whose shape depends on the footprint.
std::vector<Tile> TilesUnder(const Footprint& footprint);

// The tile in Detour's format; empty when nothing in it can be walked on.
std::vector<unsigned char> BakeTile(Tile tile, std::span<const Footprint* const> footprints);

}  // namespace engine
