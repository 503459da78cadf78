#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Group.h"
#include "engine/ui/Pointer.h"

namespace ui {

class Rect;

// A window onto a longer child, which the finger drags and flings. The child is anchored at the top (or, for a
// horizontal view, at the left) and usually fits a layout.
class ScrollView final : public Mask, public DragHandler {
 public:
  static void Describe(engine::Fields<ScrollView>& fields);

  // From 0 at the bottom (or left) to 1 at the top (or right).
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  void StopMovement();
  bool Horizontal() const { return horizontal; }

  // With the normalised position, whatever moved it.
  engine::Signal<float> onScrolled;
  engine::Ref<Rect> content;
  // Off, the finger moves nothing, while what lies inside still takes its taps.
  bool scrollable = true;

 private:
  void OnDrag(engine::Vec2 fromScreenPoint, engine::Vec2 toScreenPoint) override;
  void OnDragEnd() override;
  void OnLateUpdate() override;
  engine::Routine Coast();

  // Both count canvas units from the start of the content.
  float Travel() const;
  float Offset() const;
  void SetOffset(float offset);

  bool horizontal = false;
  float speed = 0;
  float lastDragTime = 0;
  bool held = false;
  engine::Task coasting;
};

}  // namespace ui
