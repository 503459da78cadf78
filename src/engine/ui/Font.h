#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Atlas.h"

namespace ui {

// The game's one typeface, with faces behind it for the letters it lacks. Its measures are fractions of the text size.
class Font {
 public:
  struct Glyph {
    std::uint32_t id = 0;
    std::uint32_t sourceIndex = 0;  // The byte of the text that it stands for.
    float advance = 0;
  };

  static constexpr float kCapHeight = 0.73f;
  static constexpr float kLineHeight = 1.15f;

  Font();
  ~Font();

  std::vector<Glyph> Shape(std::string_view utf8) const;
  // White. With `swell`, the glyph is grown by that many pixels all round: the shape of its outline.
  Bitmap Rasterise(std::uint32_t glyph, int pixelSize, float swell) const;

 private:
  struct Handles;
  std::unique_ptr<Handles> handles;
};

}  // namespace ui
