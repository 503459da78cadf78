/*
 * Turns each box, sprite or glyph into one or more textured quads, which AddQuad clips and appends
 * to the batch as triangles. Sprites and glyphs are first looked up in the atlas under a key made
 * of their identity and raster size, with a callback that draws them. The public `context` and
 * `cuts` are read during each paint call, so they must be set for an element before it is painted,
 * and what `cuts` spans must still exist then.
 */
#include "engine/ui/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

namespace ui {
namespace {

constexpr float kMinRasterSize = 16;
constexpr float kMaxRasterSize = 1024;
// Small shapes are rasterised larger than they are shown, which keeps them sharp wherever they fall between pixels.
constexpr float kOversampling = 1.4f;
constexpr float kMaxOversampledSize = 128;
// A drawing blown up further than this is a soft backdrop, and rasterising it in full would stall the frame.
constexpr float kMostTexelsPerDrawingUnit = 4;
constexpr float kSwellStepsPerPixel = 2;

// The top bit keeps sprites apart from glyphs in the one atlas, as long as glyph numbers stay
// below 2^31. Raster widths end at 1024 and so fit in the low 16 bits.
std::uint64_t SpriteKey(std::uint64_t sprite, std::uint64_t width) { return 1ull << 63 | sprite << 16 | width; }

std::uint64_t GlyphKey(std::uint64_t glyph, std::uint64_t size, std::uint64_t swellSteps) {
  return glyph << 32 | size << 16 | swellSteps;
}

// A convex piece of a quad, in the element's own units.
class Polygon {
 public:
  explicit Polygon(const Box& box) : corners{box.min, box.At({1, 0}), box.max, box.At({0, 1})} {}

  // Walks the edges, keeping each corner on the kept side and adding a point where an edge crosses
  // the line. With a = 3 and b = -1 that point lies 3/4 of the way along. The divisor is not zero
  // there, since a and b lie on different sides. One step can add two corners, so the loop goes on
  // only while two places are free.
  void Cut(const HalfPlane& plane) {
    const auto whole = corners;
    const int wholeCount = std::exchange(count, 0);
    for (int i = 0; i < wholeCount && count + 2 <= kCapacity; ++i) {
      const glm::vec2 from = whole[i], to = whole[(i + 1) % wholeCount];
      const float a = glm::dot(plane.normal, from) - plane.offset, b = glm::dot(plane.normal, to) - plane.offset;
      if (a >= 0) corners[count++] = from;
      if ((a >= 0) != (b >= 0)) corners[count++] = glm::mix(from, to, a / (a - b));
    }
  }

  // Moves the mask's edges into the element's units instead of moving the corners out. A row of
  // the matrix gives one canvas coordinate of a point: at scale 2 and shift 10, a mask starting at
  // 20 yields the normal (2, 0) and the offset 10, which keeps x >= 5.
  void CutTo(const Box& mask, const glm::mat3& toMask) {
    for (const int axis : {0, 1}) {
      const glm::vec2 normal(toMask[0][axis], toMask[1][axis]);
      Cut({normal, mask.min[axis] - toMask[2][axis]});
      Cut({-normal, toMask[2][axis] - mask.max[axis]});
    }
  }

  std::span<const glm::vec2> Corners() const { return std::span(corners).first(count); }

 private:
  static constexpr int kCapacity = 12;
  std::array<glm::vec2, kCapacity> corners;
  int count = 4;
};

// Upside down, as the atlas stores its top row first.
Box TexelsOf(const Atlas::Patch& patch) {
  return {patch.corner + glm::ivec2(0, patch.size.y), patch.corner + glm::ivec2(patch.size.x, 0)};
}

}  // namespace

Painter::Painter(Batch& batch, Atlas& atlas, const glm::mat4& canvasToOutput, float pixelsPerUnit)
    : batch(batch), atlas(atlas), canvasToOutput(canvasToOutput), pixelsPerUnit(pixelsPerUnit) {}

void Painter::PaintBox(const Box& box, const BoxStyle& style) {
  if (box.IsEmpty()) return;
  const glm::vec2 halfSize = box.Size() / 2.f;
  // A corner can't be rounder than half the shorter side: a box of 40 by 20 gets at most 10.
  const float radius = std::clamp(style.radius, 0.f, std::min(halfSize.x, halfSize.y));
  // A square box is left uncut, so that one that fills the screen has no soft edge.
  const bool plain = radius == 0 && style.stroke == 0 && style.softness == 0;
  // The quad reaches past the box by half the softness and one and a half pixels, so that the
  // outer part of a soft edge has somewhere to be drawn.
  const Box quad = plain ? box : box.Grown(style.softness / 2 + 1.5f / pixelsPerUnit);
  AddQuad(quad, {Atlas::kWhiteTexel, Atlas::kWhiteTexel}, style.top, style.bottom,
          {.halfSize = plain ? glm::vec2(0) : halfSize,
           .radius = radius,
           .stroke = style.stroke,
           .softness = style.softness});
}

void Painter::PaintSprite(const Sprite& sprite, const Box& box, glm::vec4 tint, float slice, float border) {
  if (box.IsEmpty()) return;
  const int finest = static_cast<int>(sprite.Size().x * kMostTexelsPerDrawingUnit);
  // For a sliced sprite, what counts is the width at which its edge would measure `border`: a
  // slice of 0.25 shown 20 wide asks for a sprite 80 wide, however far the box stretches.
  const int width = std::min(RasterSize(slice > 0 ? border / slice : box.Size().x), finest);
  const Atlas::Patch patch = atlas.Find(SpriteKey(sprite.Id(), width), [&] { return sprite.Rasterise(width); });
  if (patch.size.x == 0) return;
  const Box texels = TexelsOf(patch);
  if (slice <= 0) return AddQuad(box, texels, tint, tint, {});

  // Each edge takes at most half the box, so that opposite edges meet instead of overlapping. A
  // border of 20 in a box of 100 by 30 gives 0.2 across and 0.5 up.
  const glm::vec2 edge = glm::min(border / box.Size(), 0.5f);
  const glm::vec2 stops[] = {glm::vec2(0), edge, 1.f - edge, glm::vec2(1)};
  const float texelStops[] = {0, slice, 1 - slice, 1};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      AddQuad({box.At({stops[x].x, stops[y].y}), box.At({stops[x + 1].x, stops[y + 1].y})},
              {texels.At({texelStops[x], texelStops[y]}), texels.At({texelStops[x + 1], texelStops[y + 1]})}, tint,
              tint, {});
    }
  }
}

void Painter::PaintGlyph(const Font& font, std::uint32_t glyph, glm::vec2 pen, float size, float swell,
                         glm::vec4 color) {
  const int pixelSize = RasterSize(size);
  const float unitsPerTexel = size / static_cast<float>(pixelSize);
  // Rounded up to half texels, so that a changing swell needs few patches. With 0.5 units to a
  // texel, a swell of 0.6 becomes 3 steps, or 1.5 texels.
  const float swellSteps = std::ceil(swell / unitsPerTexel * kSwellStepsPerPixel);
  const Atlas::Patch patch = atlas.Find(GlyphKey(glyph, pixelSize, static_cast<std::uint16_t>(swellSteps)), [&] {
    return font.Rasterise(glyph, pixelSize, swellSteps / kSwellStepsPerPixel);
  });
  if (patch.size.x == 0) return;
  // One clear texel all round lets the glyph's edge fade out instead of being cut off.
  const Atlas::Patch padded{patch.corner - 1, patch.size + 2, patch.origin + glm::ivec2(-1, 1)};
  // The origin is the patch's top left as seen from the pen, with y upwards, so the bottom lies a
  // full height below it. An origin of (1, 10) and a size of 8 by 12 are padded to (0, 11) and 10
  // by 14, which puts the bottom left at (0, -3) texels.
  const glm::vec2 bottomLeft = pen + glm::vec2(padded.origin.x, padded.origin.y - padded.size.y) * unitsPerTexel;
  AddQuad({bottomLeft, bottomLeft + glm::vec2(padded.size) * unitsPerTexel}, TexelsOf(padded), color, color, {});
}

// Sizes come in half octaves, so that a growing or receding element passes through only a few of them.
int Painter::RasterSize(float units) const {
  // The longer axis decides, so that an unevenly stretched element has enough texels along both.
  const float scale =
      std::max(glm::length(glm::vec2(context.toCanvas[0])), glm::length(glm::vec2(context.toCanvas[1])));
  const float shown = units * scale * pixelsPerUnit;
  // Oversampling ends at 128, beyond which the shown size itself counts. Shown at 30, a shape
  // wants 42 and gets 45; at 100 it gets 128, at 200 it gets 256.
  const float wanted = std::max(shown, std::min(shown * kOversampling, kMaxOversampledSize));
  return static_cast<int>(std::exp2(std::ceil(2 * std::log2(std::clamp(wanted, kMinRasterSize, kMaxRasterSize))) / 2));
}

void Painter::AddQuad(const Box& box, const Box& texels, glm::vec4 top, glm::vec4 bottom, Vertex shape) {
  if (box.IsEmpty() || (top.a <= 0 && bottom.a <= 0)) return;
  Polygon polygon(box);
  for (const HalfPlane& cut : cuts) polygon.Cut(cut);
  if (context.mask) polygon.CutTo(*context.mask, context.toCanvas);

  const auto first = static_cast<std::uint32_t>(batch.vertices.size());
  shape.grey = context.grey;
  for (const glm::vec2 corner : polygon.Corners()) {
    // Colour and texture position are taken from where the corner lies in the uncut box, so
    // cutting a quad doesn't shift its gradient or its picture.
    const glm::vec2 fraction = (corner - box.min) / box.Size();
    const glm::vec4 color = glm::mix(bottom, top, fraction.y) * glm::vec4(1, 1, 1, context.alpha);
    shape.position = canvasToOutput * glm::vec4(glm::vec2(context.toCanvas * glm::vec3(corner, 1)), 0, 1);
    shape.color = glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f;
    shape.uv = texels.At(fraction);
    shape.local = corner - box.Centre();
    batch.vertices.push_back(shape);
  }
  // A fan around the first corner, which fills the polygon because it is convex: five corners make
  // three triangles. A polygon cut down to nothing adds none.
  for (std::uint32_t i = first + 2; i < batch.vertices.size(); ++i) {
    batch.indices.insert(batch.indices.end(), {first, i - 1, i});
  }
}

}  // namespace ui
