#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace ui {

// A component that hears the pointer over its element and over those below it that have no handler of their own.
class PointerHandler {
 public:
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  // The finger slid off while down, or a drag took it over.
  virtual void OnPointerExit() {}
  // Pressed and released over it, the finger having wandered no further than a tap does.
  virtual void OnPointerClick() {}

 protected:
  ~PointerHandler() = default;
};

// A component that takes over a press on or below its element once the finger moves.
class DragHandler {
 public:
  virtual void OnDrag(engine::Vec2 fromScreenPoint, engine::Vec2 toScreenPoint) = 0;
  virtual void OnDragEnd() {}

 protected:
  ~DragHandler() = default;
};

// The elements at a screen point that block the pointer, topmost first: panels, and whatever has a handler.
std::vector<engine::Object*> Raycast(engine::Vec2 screenPoint);
// The element whose handlers hear a press at that point, if any.
engine::Object* HandlerAt(engine::Vec2 screenPoint);
// Whether a press there lands on a window that has only just come up, and so goes to nothing.
bool IsSettlingAt(engine::Vec2 screenPoint);

// Hands the finger to the elements under it.
class Pointer final : public engine::Tracked {
 public:
  static void Listen() { engine::State<Pointer>(); }

  Pointer();

 private:
  void Route();
  void Press(engine::Vec2 at);
  void Move(engine::Vec2 to);
  void Release(bool clicked);
  void SlideOff();

  engine::Ref<engine::Object> pressed;
  engine::Ref<DragHandler> draggable;
  engine::Vec2 pressedAt;
  engine::Vec2 lastPoint;
  bool over = false;
  bool dragging = false;
};

}  // namespace ui
