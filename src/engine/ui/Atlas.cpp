/*
 * Packs bitmaps into one square texture, on shelves that fill from left to right. Find rasterises
 * and adds a bitmap on the first request for its key and returns the stored patch afterwards.
 * Written rows gather in one span until TakeChanges collects it. Room comes back only through
 * Clear, which makes earlier patches stale.
 */
#include "engine/ui/Atlas.h"

#include <algorithm>
#include <utility>

namespace ui {
namespace {

// Clear texels between patches, so that filtering never picks up a neighbour.
constexpr int kGutter = 2;
constexpr int kShelfStep = 8;

}  // namespace

Atlas::Atlas() { Clear(); }

Atlas::Patch Atlas::Find(std::uint64_t key, const std::function<Bitmap()>& rasterise) {
  auto found = patches.find(key);
  // An empty patch is stored too, so a key that found no room stays empty until Clear.
  if (found == patches.end()) found = patches.emplace(key, Add(rasterise())).first;
  return found->second;
}

void Atlas::Clear() {
  pixels.assign(kSide * kSide, glm::u8vec4(0));
  shelves.clear();
  patches.clear();
  overflowed = false;
  // Added first, so it lands at (0, 0) and kWhiteTexel, (2, 2), falls inside solid white.
  Add({.size = {4, 4}, .pixels = std::vector(16, glm::u8vec4(255))});
  firstChangedRow = 0;
  endChangedRow = kSide;
}

AtlasPixels Atlas::TakeChanges() {
  const int end = std::exchange(endChangedRow, 0);
  const int first = std::min(std::exchange(firstChangedRow, kSide), end);
  return {{&pixels.front().r, pixels.size() * 4}, {kSide, kSide}, first, end};
}

Atlas::Shelf* Atlas::ShelfFor(glm::ivec2 size) {
  for (Shelf& shelf : shelves) {
    // A request 22 texels high takes a shelf from 22 to 41 high, or else opens one of 24.
    const bool snug = size.y <= shelf.height && shelf.height <= size.y * 3 / 2 + kShelfStep;
    if (snug && shelf.used + size.x <= kSide) return &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  if (top + height > kSide || size.x > kSide) return nullptr;
  return &shelves.emplace_back(top, height);
}

Atlas::Patch Atlas::Add(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};
  Shelf* shelf = ShelfFor(bitmap.size + kGutter);
  if (!shelf) {
    overflowed = true;
    return {};
  }
  const glm::ivec2 corner(shelf->used, shelf->top);
  shelf->used += bitmap.size.x + kGutter;
  for (int row = 0; row < bitmap.size.y; ++row) {
    std::copy_n(&bitmap.pixels[row * bitmap.size.x], bitmap.size.x, &pixels[(corner.y + row) * kSide + corner.x]);
  }
  firstChangedRow = std::min(firstChangedRow, corner.y);
  endChangedRow = std::max(endChangedRow, corner.y + bitmap.size.y);
  return {corner, bitmap.size, bitmap.origin};
}

}  // namespace ui
