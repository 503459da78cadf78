#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Painter.h"

namespace ui {

class Canvas;

// An element as laid out, with all that it inherits from the elements above it. Its own units start at its bottom left.
struct Placement {
  // `fraction` runs from (0, 0) at the bottom left to (1, 1) at the top right.
  engine::Vec3 WorldPoint(engine::Vec2 fraction) const;
  engine::Vec2 ScreenPoint(engine::Vec2 fraction) const;
  // Four at once, for the price of one look at the screen.
  std::array<engine::Vec2, 4> ScreenPoints(const std::array<engine::Vec2, 4>& fractions) const;
  // None when the element has no area on screen.
  std::optional<engine::Vec2> LocalPoint(engine::Vec2 screenPoint) const;
  // Whether the point lies on it and no mask hides it there.
  bool Covers(engine::Vec2 screenPoint) const;

  engine::Object* object = nullptr;
  const Canvas* root = nullptr;
  engine::Vec2 size{0};
  Painter::Context context;
  int sortOrder = 0;
  bool blocksRaycasts = true;
};

// The size that an element takes when its parent, or its cell of a layout, offers this much room.
engine::Vec2 SizeWithin(const engine::Object& element, engine::Vec2 room);

// Also answers for an element that is hidden.
Placement PlacementOf(const engine::Object& element);
// The size of its placement, found without placing it: an element of its own size stands so wherever it is.
engine::Vec2 SizeOf(const engine::Object& element);

// Every element that is showing, bottommost first: the world canvases in view from far to near, then the overlays.
std::vector<Placement> Survey(const std::optional<Viewpoint>& viewpoint);
std::optional<Viewpoint> MainViewpoint();

}  // namespace ui
