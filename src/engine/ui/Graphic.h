#pragma once

#include "engine/core/Fields.h"

namespace ui {

class Painter;

// Something that is seen in an element's rectangle.
class Graphic : public engine::Component {
 public:
  virtual void Paint(Painter& painter, engine::Vec2 size) const = 0;
  virtual bool BlocksPointer() const { return false; }

  engine::Color color;

 protected:
  static engine::Vec4 Channels(engine::Color color) { return {color.r, color.g, color.b, color.a}; }
};

}  // namespace ui
