/*
 * Paints either a sprite or a panel built up from boxes: shadow, outline, lip, then face. A
 * partial fill is shown by painting a shorter panel, or by painting the whole shape under
 * half-plane cuts. The cuts are state of the painter, so the paths that set them clear them again
 * before they return.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

namespace ui {
namespace {

using engine::Vec2;
using engine::Vec4;

constexpr Vec4 kShadowColor{0.12f, 0.08f, 0.2f, 0.3f};
constexpr float kLipShade = 1;
constexpr float kOutlineShade = 2.4f;

// Darker and richer, the way paint deepens, rather than greyer.
Vec4 Shaded(Vec4 color, float depth) {
  const engine::Vec3 rgb(color);
  // A power above 1 takes proportionally more from the weaker channels, which deepens the hue. At
  // depth 1, a red of 0.5 becomes about 0.34, then 0.29 after the factor of 0.86. Alpha is kept.
  return {glm::pow(rgb, engine::Vec3(1 + 0.55f * depth)) * (1.f - engine::Vec3(0.14f, 0.18f, 0.16f) * depth), color.a};
}

Vec4 Lightened(Vec4 color, float amount) { return glm::mix(color, Vec4(1, 1, 1, color.a), amount); }

// What lies less than half a turn clockwise of the hand that stands at `turns` on a clock face.
HalfPlane ClockwiseOf(Vec2 centre, float turns) {
  // A half-plane keeps the points whose dot product with the normal is at least the offset. At 0
  // turns the normal is (1, 0), the right half; at a quarter it is (0, -1), the lower half.
  const Vec2 normal(std::cos(turns * 2 * engine::kPi), -std::sin(turns * 2 * engine::kPi));
  return {normal, glm::dot(normal, centre)};
}

}  // namespace

void Image::Describe(engine::Fields<Image>& fields) {
  ENGINE_FIELDS(fields, sprite, color, grey, blocksPointer, stretch, slice, fill, fillFrom, radius, lip, outline,
                outlineColor, sheen, shadow, blur, ring);
}
ENGINE_REGISTER(Image);

void Image::SetSprite(Sprite newSprite) {
  // Read before the move empties the argument. The flag tells an image that was given no sprite
  // from a panel, which never had one.
  emptied = !newSprite;
  sprite = std::move(newSprite);
}

void Image::Paint(Painter& painter, Vec2 size) const {
  if (emptied || fill <= 0) return;
  if (grey) painter.context.grey = 1;
  Box box{{0, 0}, size};
  if (sprite && !stretch && slice == 0) {
    // The smaller scale fits the whole icon: a 20 by 20 sprite in 100 by 50 is shown at 50 by 50,
    // centred.
    const Vec2 scale = size / sprite.Size();
    box = Box::Around(box.Centre(), sprite.Size() * std::min(scale.x, scale.y));
  }
  if (fill >= 1) return PaintWhole(painter, box);
  if (fillFrom == FillFrom::Radial) return PaintSector(painter, box);

  // A bar keeps its round end while it is long enough to have one.
  const Box part = FilledPart(box);
  // With radius 10 on a bar of 100 by 20 this is 20. A fill of 0.3 is 30 long and gets its own
  // round end; a fill of 0.1 is only 10 long, so the whole bar is painted and cut.
  const float roundness = 2 * std::min({radius, size.x / 2, size.y / 2});
  if (!sprite && std::min(part.Size().x, part.Size().y) >= roundness) return PaintPanel(painter, part);
  const HalfPlane sides[] = {
      {{1, 0}, part.min.x}, {{-1, 0}, -part.max.x}, {{0, 1}, part.min.y}, {{0, -1}, -part.max.y}};
  painter.cuts = sides;
  PaintWhole(painter, box);
  painter.cuts = {};
}

void Image::PaintWhole(Painter& painter, const Box& box) const {
  if (sprite) {
    painter.PaintSprite(sprite, box, Channels(color), slice, radius);
  } else {
    PaintPanel(painter, box);
  }
}

void Image::PaintPanel(Painter& painter, const Box& box) const {
  const Vec4 face = Channels(color);
  if (shadow > 0) {
    const Vec4 shade = kShadowColor * Vec4(1, 1, 1, face.a);
    painter.PaintBox(box.Moved({0, -shadow * 0.6f}), {shade, shade, radius, ring, shadow * 1.5f});
  }
  if (outline > 0) {
    const Vec4 edge = outlineColor ? Channels(*outlineColor) * Vec4(1, 1, 1, face.a) : Shaded(face, kOutlineShade);
    // Under a panel that can be seen through, only a ring may be painted.
    const float width = ring > 0 ? ring + 2 * outline : face.a < 1 ? outline : 0;
    painter.PaintBox(box, {edge, edge, radius, width});
  }
  Box inner = box.Grown(-outline);
  if (lip > 0) {
    // The dark box goes under the face, which then starts higher by the lip. Its top is drawn in
    // by half the lip to stay behind the face.
    painter.PaintBox({inner.min, inner.max - Vec2(0, lip / 2)},
                     {Shaded(face, kLipShade), Shaded(face, kLipShade), radius - outline});
    inner.min.y += lip;
  }
  painter.PaintBox(inner, {Lightened(face, sheen), face, radius - outline, ring, blur});
}

void Image::PaintSector(Painter& painter, const Box& box) const {
  // Two half-planes together bound at most half a turn, so a fill of 0.75 is painted as 0 to 0.5
  // and then 0.5 to 0.75. The second hand is half a turn on from the end, which keeps what lies
  // before the end.
  for (const float from : {0.f, 0.5f}) {
    if (fill <= from) break;
    const float to = std::min(fill, from + 0.5f);
    const HalfPlane hands[] = {ClockwiseOf(box.Centre(), from), ClockwiseOf(box.Centre(), to + 0.5f)};
    painter.cuts = hands;
    PaintWhole(painter, box);
  }
  painter.cuts = {};
}

Box Image::FilledPart(const Box& box) const {
  switch (fillFrom) {
    case FillFrom::Right:
      return {box.At({1 - fill, 0}), box.max};
    case FillFrom::Bottom:
      return {box.min, box.At({1, fill})};
    case FillFrom::Top:
      return {box.At({0, 1 - fill}), box.max};
    default:
      return {box.min, box.At({fill, 1})};
  }
}

}  // namespace ui
