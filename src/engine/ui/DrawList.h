#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace ui {

// Everything in the interface is a piece of the atlas, tinted and cut to a rounded box, so one shader draws it all:
//
//   vec4 texel = texture(atlas, uv / atlasSize) * vec4(color.rgb, 1.0);
//   texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), grey);
//   vec2 q = abs(local) - halfSize + radius;
//   float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
//   if (stroke > 0.0) d = abs(d + 0.5 * stroke) - 0.5 * stroke;
//   float edge = max(softness, length(vec2(dFdx(d), dFdy(d))));
//   float cover = halfSize.x > 0.0 ? smoothstep(0.0, 1.0, 0.5 - d / max(edge, 1e-5)) : 1.0;
//   result = texel * (color.a * cover);
//
// The result is premultiplied sRGB. Masks and fills are already cut out of the triangles, whose winding is arbitrary.
struct Vertex {
  glm::vec3 position{0};
  glm::u8vec4 color{255};
  glm::vec2 uv{0};  // In texels; row 0 is the first row of the atlas's pixels.
  glm::vec2 local{0};
  glm::vec2 halfSize{0};  // Zero when there is no box to cut to.
  float radius = 0;
  float stroke = 0;
  float softness = 0;
  float grey = 0;
};

// Triangles in painting order: one draw call.
struct Batch {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

// Premultiplied RGBA8, to be sampled linearly without mipmaps.
struct AtlasPixels {
  std::span<const std::uint8_t> rgba;
  glm::ivec2 size{0};
  // The rows [firstChangedRow, endChangedRow) differ from those of the previous draw list.
  int firstChangedRow = 0;
  int endChangedRow = 0;
};

struct DrawList {
  Batch world;       // In metres. Tested against the scene's depth; writes none.
  Batch worldOnTop;  // In metres. Drawn over the scene.
  Batch overlay;     // In screen pixels from the bottom left. Drawn last, at full resolution.
  AtlasPixels atlas;
  // An overlay that covers the whole screen is fully showing, so the world behind it need not be drawn.
  bool hidesWorld = false;
};

// The camera that world canvases are culled, sorted and given their sharpness for.
struct Viewpoint {
  glm::mat4 view{1};
  glm::mat4 projection{1};
  std::uint32_t layerMask = ~0u;
};

// Lays out and paints every visible canvas. The list stays valid until the next call.
const DrawList& BuildDrawList(const Viewpoint& viewpoint);

}  // namespace ui
