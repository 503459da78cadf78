#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/ui/DrawList.h"

namespace ui {

// Premultiplied RGBA, top row first.
struct Bitmap {
  glm::ivec2 size{0};
  glm::ivec2 origin{0};  // For a glyph: its top left corner, seen from the pen.
  std::vector<glm::u8vec4> pixels;
};

// The one texture of the interface. Glyphs and icons enter it the first time they are drawn at a given size.
class Atlas {
 public:
  struct Patch {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
    glm::ivec2 origin{0};
  };

  static constexpr int kSide = 2048;
  static constexpr glm::vec2 kWhiteTexel{2, 2};

  Atlas();

  // The patch is empty when the bitmap is, or when there is no room left.
  Patch Find(std::uint64_t key, const std::function<Bitmap()>& rasterise);
  bool HasOverflowed() const { return overflowed; }
  void Clear();
  AtlasPixels TakeChanges();

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  Shelf* ShelfFor(glm::ivec2 size);
  Patch Add(const Bitmap& bitmap);

  std::vector<glm::u8vec4> pixels;
  std::vector<Shelf> shelves;
  std::unordered_map<std::uint64_t, Patch> patches;
  int firstChangedRow = 0;
  int endChangedRow = 0;
  bool overflowed = false;
};

}  // namespace ui
