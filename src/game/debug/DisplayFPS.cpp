#include "game/debug/DisplayFPS.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace Tolvane {
namespace {

// In screen pixels from the top left.
constexpr engine::Vec2 kCorner{50, 250};
constexpr engine::Vec2 kSize{300, 60};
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
  const float pixelsPerUnit = std::max(place->GetObject().Parent()->Require<ui::Canvas>().ScaleFactor(), 0.0001f);
  place->at = engine::Vec2(kCorner.x, -kCorner.y) / pixelsPerUnit;
  place->size = kSize / pixelsPerUnit;
  label->size = kPixelSize / pixelsPerUnit;
  label->SetText(Reading(engine::Time::UnscaledDelta()));
}

}  // namespace Tolvane
