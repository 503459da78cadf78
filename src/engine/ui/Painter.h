#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <glm/mat3x3.hpp>

#include "engine/ui/Atlas.h"
#include "engine/ui/Box.h"
#include "engine/ui/DrawList.h"

namespace ui {

class Font;
class Sprite;

// The side of a line that is kept: where dot(normal, point) >= offset.
struct HalfPlane {
  glm::vec2 normal{0};
  float offset = 0;
};

// Turns boxes, icons and glyphs into the triangles of one canvas.
class Painter {
 public:
  // Where the element being painted lies and what its ancestors do to it.
  struct Context {
    glm::mat3 toCanvas{1};
    std::optional<Box> mask;  // In canvas units.
    float alpha = 1;
    float grey = 0;
  };

  struct BoxStyle {
    glm::vec4 top{1};
    glm::vec4 bottom{1};
    float radius = 0;
    float stroke = 0;  // Above 0, only a ring this wide is painted.
    float softness = 0;
  };

  Painter(Batch& batch, Atlas& atlas, const glm::mat4& canvasToOutput, float pixelsPerUnit);

  void PaintBox(const Box& box, const BoxStyle& style);
  // With a `slice`, that fraction of the sprite along each edge keeps the size `border` while the middle stretches.
  void PaintSprite(const Sprite& sprite, const Box& box, glm::vec4 tint, float slice = 0, float border = 0);
  void PaintGlyph(const Font& font, std::uint32_t glyph, glm::vec2 pen, float size, float swell, glm::vec4 color);

  Context context;
  std::span<const HalfPlane> cuts;  // In the element's own units.

 private:
  int RasterSize(float units) const;
  void AddQuad(const Box& box, const Box& texels, glm::vec4 top, glm::vec4 bottom, Vertex shape);

  Batch& batch;
  Atlas& atlas;
  glm::mat4 canvasToOutput;
  float pixelsPerUnit;
};

}  // namespace ui
