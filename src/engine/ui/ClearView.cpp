#include "engine/ui/ClearView.h"

#include "engine/camera/Framing.h"
#include "engine/core/Fields.h"
#include "engine/core/Screen.h"
#include "engine/ui/Rect.h"

namespace ui {

ENGINE_REGISTER(ClearView);

void ClearView::OnLateUpdate() {
  const auto corners = Rect::Of(GetObject()).Corners();
  const engine::Vec2 screen = engine::Screen::Instance().Size();
  engine::ClearArea::Instance() = {engine::Vec2(corners[0]) / screen, engine::Vec2(corners[2]) / screen};
}

void ClearView::OnDisable() { engine::ClearArea::Instance() = {}; }

}  // namespace ui
