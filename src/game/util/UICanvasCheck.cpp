/*
 * Works out where a rectangle lies on screen and whether a pointer there would hit its canvas. The
 * routine repeats that hit test until it succeeds, which lets a caller wait for whatever covers
 * the rectangle to go.
 */
#include "game/util/UICanvasCheck.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"

namespace Tolvane::Utils {

engine::Vec2 RectTransformUtils::RectTransformToScreenPoint(const ui::Rect& rectTransform) {
  const bool isInWorld = rectTransform.GetObject().GetInParents<ui::Canvas>()->mode == ui::Canvas::Mode::World;
  engine::Vec3 sum(0);
  for (const engine::Vec3& corner : rectTransform.Corners()) {
    // Corners on a world canvas are projected through the main camera; on other canvases they
    // already serve as screen positions.
    sum += isInWorld ? engine::Camera::Main()->WorldToScreen(corner) : corner;
  }
  return sum / 4.0f;
}

bool UICanvasCheck::IsClickable(const ui::Rect& rectTransform, const ui::Canvas& targetUICanvas,
                                std::vector<engine::Object*>& raycastResults) {
  // The caller's list is overwritten with the new hits, topmost first, and stays filled for the
  // caller to inspect.
  raycastResults = ui::Raycast(ui::ScreenPoint(rectTransform.GetObject()));
  if (raycastResults.empty()) return false;
  const engine::Object& topmost = *raycastResults.front();
  // A hit on anything within the canvas counts, even if it is not the rectangle itself.
  return &topmost == &targetUICanvas.GetObject() || topmost.IsUnder(targetUICanvas.GetObject());
}

engine::Routine UICanvasCheck::CheckClickable(engine::Ref<ui::Rect> rectTransform, float checkInterval) {
  // The canvas is looked up once, so moving the rectangle to another canvas during the wait goes
  // unnoticed. The first test comes before any delay.
  const engine::Ref<ui::Canvas> canvas = rectTransform->GetObject().GetInParents<ui::Canvas>();
  std::vector<engine::Object*> hits;
  while (!IsClickable(*rectTransform, *canvas, hits)) co_await engine::Seconds(checkInterval);
}

}  // namespace Tolvane::Utils
