#include "engine/ui/ClearView.h"

#include <algorithm>
#include <vector>

#include "engine/camera/Framing.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Screen.h"
#include "engine/ui/Rect.h"

namespace ui {
namespace {

struct Coverings {
  std::vector<engine::Ref<CoversWorld>> showing;
};

struct Bounds {
  engine::Vec2 min;
  engine::Vec2 max;
};

Bounds OnScreen(engine::Object& element) {
  const auto corners = Rect::Of(element).Corners();
  const engine::Vec2 screen = engine::Screen::Instance().Size();
  const engine::Vec2 a = engine::Vec2(corners[0]) / screen, b = engine::Vec2(corners[2]) / screen;
  return {glm::min(a, b), glm::max(a, b)};
}

// Takes from the area the band that a covering stands in, above or below the area's middle.
void LeaveOut(const Bounds& covering, engine::ClearArea& area) {
  const bool across = covering.min.x < area.max.x && covering.max.x > area.min.x;
  const bool within = covering.min.y < area.max.y && covering.max.y > area.min.y;
  if (!across || !within) return;
  const float middle = (area.min.y + area.max.y) / 2;
  if ((covering.min.y + covering.max.y) / 2 >= middle) {
    area.max.y = std::max(covering.min.y, middle);
  } else {
    area.min.y = std::min(covering.max.y, middle);
  }
}

}  // namespace

Box ClearFor(const engine::Object& element) {
  const engine::Vec2 pivot = ScreenPoint(element);
  float reach = 0;
  for (const Rect* part : element.GetAllInChildren<Rect>()) {
    for (const engine::Vec3& corner : part->Corners())
      reach = std::max(reach, glm::distance(engine::Vec2(corner), pivot));
  }
  const engine::ClearArea& area = engine::ClearArea::Instance();
  const engine::Vec2 screen = engine::Screen::Instance().Size();
  const Box clear{area.min * screen, area.max * screen}, room = clear.Grown(-reach);
  return {glm::min(room.min, clear.Centre()), glm::max(room.max, clear.Centre())};
}

ENGINE_REGISTER(ClearView);
ENGINE_REGISTER(CoversWorld);

void ClearView::OnLateUpdate() {
  const Bounds own = OnScreen(GetObject());
  engine::ClearArea area{own.min, own.max};
  for (const auto& covering : engine::State<Coverings>().showing) {
    if (covering) LeaveOut(OnScreen(covering->GetObject()), area);
  }
  engine::ClearArea::Instance() = area;
}

void ClearView::OnDisable() { engine::ClearArea::Instance() = {}; }

void CoversWorld::OnEnable() { engine::State<Coverings>().showing.emplace_back(this); }

void CoversWorld::OnDisable() { std::erase(engine::State<Coverings>().showing, this); }

}  // namespace ui
