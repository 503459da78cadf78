#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Box.h"

namespace ui {
class Button;
class Image;
class Rect;
}  // namespace ui

namespace Tolvane {

// Floats over a thief at work or, while he is off screen, points to him from its edge; either way it keeps off the
// buttons and bars. A tap shows him.
class ThiefIndicator final : public engine::Component {
 public:
  static void Describe(engine::Fields<ThiefIndicator>& fields);

  // Where a ray from within the rectangle leaves it; zero for a ray with no direction.
  static engine::Vec2 FindIntersection(const ui::Box& rect, engine::Vec2 origin, engine::Vec2 direction);
  static bool IsPointOnRectangle(engine::Vec2 point, const ui::Box& rect, float tolerance);

  // Shows a thief who stands there and has got that far, from 0 to 1.
  void PointAt(engine::Vec3 thief, float progress);

  engine::Ref<ui::Rect> icon;

 private:
  void OnStart() override;
  void OnUpdate() override;
  // Along the edge of the clear, inside movementBounds where they leave room.
  void PinToEdge(engine::Vec3 screenPoint, const ui::Box& clear);
  void OnClick() const;

  // Unturned, it points to the right.
  engine::Ref<engine::Object> arrow;
  engine::Ref<ui::Rect> movementBounds;
  // These two are fractions of the screen.
  engine::Vec2 edgeOffset;
  engine::Vec3 WithinRangeIconPositionBias;
  engine::Vec3 WithinRangeArrowRotation;
  engine::Ref<ui::Image> bar;
  engine::Ref<ui::Button> button;
};

}  // namespace Tolvane
