#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}

namespace ui {
class Canvas;
class Rect;
}  // namespace ui

namespace Tolvane::Utils {

namespace RectTransformUtils {

// The middle of a rectangle, in screen pixels.
engine::Vec2 RectTransformToScreenPoint(const ui::Rect& rectTransform);

}  // namespace RectTransformUtils

namespace UICanvasCheck {

// Whether a tap on the rectangle would reach that canvas rather than something over it.
bool IsClickable(const ui::Rect& rectTransform, const ui::Canvas& targetUICanvas,
                 std::vector<engine::Object*>& raycastResults);
// Ends once the rectangle is clickable on its own canvas.
engine::Routine CheckClickable(engine::Ref<ui::Rect> rectTransform, float checkInterval);

}  // namespace UICanvasCheck
}  // namespace Tolvane::Utils
