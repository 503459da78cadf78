#pragma once

#include <optional>

#include "engine/ui/Box.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace ui {

// An icon tinted by `color`, or, when it never had one, a rounded panel of that colour.
class Image final : public Graphic {
 public:
  // Where a fill below 1 starts. A radial one runs clockwise from the top.
  enum class FillFrom { Left, Right, Bottom, Top, Radial };
  BOOST_DESCRIBE_NESTED_ENUM(FillFrom, Left, Right, Bottom, Top, Radial)

  static void Describe(engine::Fields<Image>& fields);

  // An image that is given no sprite shows nothing.
  void SetSprite(Sprite newSprite);
  const Sprite& GetSprite() const { return sprite; }
  float Fill() const { return fill; }
  // Clamped to 0..1.
  void SetFill(float amount) { fill = engine::Clamp01(amount); }
  // Of a panel's corners.
  float Radius() const { return radius; }
  void SetRadius(float newRadius) { radius = newRadius; }
  // Above 0, the panel is only a frame this wide.
  void SetRing(float width) { ring = width; }

  void Paint(Painter& painter, engine::Vec2 size) const override;
  // Unless told otherwise, a panel does and an icon does not.
  bool BlocksPointer() const override { return blocksPointer.value_or(IsPanel()); }

  bool grey = false;
  std::optional<bool> blocksPointer;

 private:
  bool IsPanel() const { return !sprite && !emptied; }
  void PaintWhole(Painter& painter, const Box& box) const;
  void PaintPanel(Painter& painter, const Box& box) const;
  void PaintSector(Painter& painter, const Box& box) const;
  Box FilledPart(const Box& box) const;

  Sprite sprite;
  bool emptied = false;
  // An icon keeps its shape unless it is stretched or sliced. `slice` is the fraction of it, along each edge, that
  // stays `radius` units wide while the middle stretches.
  bool stretch = false;
  float slice = 0;

  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;

  float radius = 0;
  // The height of a darker lower edge.
  float lip = 0;
  float outline = 0;
  // A deep shade of the panel's own colour unless given.
  std::optional<engine::Color> outlineColor;
  // How much lighter the top is than the bottom, from 0 to 1.
  float sheen = 0;
  float shadow = 0;
  float blur = 0;
  // Above 0, the panel is only a frame this wide.
  float ring = 0;
};

}  // namespace ui
