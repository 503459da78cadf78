#include "game/debug/DisplayFPS.h"

#include <fmt/format.h>

#include "engine/camera/Framing.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace Tolvane {
namespace {

// In screen pixels, from the top left of what the HUD leaves clear, so that no button stands over it.
constexpr engine::Vec2 kCorner{10, 10};
constexpr engine::Vec2 kSize{160, 40};
constexpr float kPixelSize = 30;
// Over every screen of the game, but under the console's window.
constexpr int kAboveEverything = 30500;

}  // namespace

ENGINE_REGISTER(DisplayFPS);

std::string DisplayFPS::Reading(float unscaledSeconds) {
  return unscaledSeconds > 0 ? fmt::format("{:.1f}", 1 / unscaledSeconds) : "0.0";
}

void DisplayFPS::OnWake() {
  engine::Object& overlay = engine::Object::Create("FrameRate", &GetObject());
  overlay.Add<ui::Canvas>().sortOrder = kAboveEverything;
  engine::Object& readout = engine::Object::Create("Reading", &overlay);
  place = readout.Add<ui::Rect>();
  place->anchor = ui::Anchor::TopLeft;
  label = readout.Add<ui::Text>();
  label->align = ui::Anchor::Left;
  label->autoSize = false;
  label->wrap = false;
  label->outline = 4;
}

void DisplayFPS::OnLateUpdate() {
  if (!place || !label) return;
  // The banner's room may have come between the canvas and the reading.
  const auto* canvas = place->GetObject().GetInParents<ui::Canvas>();
  if (!canvas) return;
  const float pixelsPerUnit = std::max(canvas->ScaleFactor(), 0.0001f);
  const engine::ClearArea& clear = engine::ClearArea::Instance();
  const engine::Vec2 screen = engine::Screen::Instance().Size();
  const engine::Vec2 corner(clear.min.x * screen.x + kCorner.x, (1 - clear.max.y) * screen.y + kCorner.y);
  place->at = engine::Vec2(corner.x, -corner.y) / pixelsPerUnit;
  place->size = kSize / pixelsPerUnit;
  label->size = kPixelSize / pixelsPerUnit;
  label->SetText(Reading(engine::Time::UnscaledDelta()));
}

}  // namespace Tolvane
