/*
 * Cuts a hole in a dark overlay round TargetUI and moves four blockers with it. OnWake notes the
 * authored rounding and turns the fill into a ring; OnEnable starts Focus, which brings HoleScale
 * down frame by frame. OnLateUpdate lays out the hole, its rounding and the blockers from the
 * current HoleScale, so the routine and the layout meet only in that field.
 */
#include "game/debug/TestCutOutMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/tutorial/TutorialModule_CutOutMask.h"

namespace Tolvane::Temp {
namespace {

using engine::Vec2;
using Quenby::TUTORIAL_SYSTEM::TutorialModule_CutOutMask;

constexpr float kFarHoleScale = 250;
constexpr float kUnitsPerHoleScale = 20;
constexpr float kBlockerReach = 1250;
constexpr float kCentred = 0.001f;
// How far the darkening reaches out from the hole: past every corner of any screen.
constexpr float kFillSpread = 4000;

// Toward the side that the hole is anchored to, by k; nothing for a hole anchored in the middle.
float Lean(float lower, float upper, float k, bool towardLower) {
  if (std::abs(lower - 0.5f) < kCentred && std::abs(upper - 0.5f) < kCentred) return 0;
  return towardLower ? -k : k;
}

}  // namespace

void TestCutOutMask::Describe(engine::Fields<TestCutOutMask>& fields) {
  ENGINE_FIELDS(fields, MaskObject, MaskFill, ClickBlockers, HoleScale, HoleRadius, MaskColor, TargetUI);
}
ENGINE_REGISTER(TestCutOutMask);

// The fill is a ring round the hole, which is how the kit darkens all but one place.
void TestCutOutMask::OnWake() {
  if (MaskObject) cornerAtOne = MaskObject->Radius();
  if (!MaskFill) return;
  ui::Rect& fill = ui::Rect::Of(MaskFill->GetObject());
  fill.anchor = ui::Anchor::Fill;
  fill.margin = {-kFillSpread, -kFillSpread, -kFillSpread, -kFillSpread};
  MaskFill->SetRing(kFillSpread);
}

void TestCutOutMask::OnEnable() { StartRoutine(Focus()); }

engine::Routine TestCutOutMask::Focus() {
  const float rest = HoleScale;
  HoleScale = kFarHoleScale;
  // The share taken of the remaining way grows with t, so the last step, with t at 1 or more,
  // lands on rest. With frames of 0.1 s and a rest of 1, HoleScale goes from 250 to 225.1, then to
  // 180.28.
  for (float t = 0; t < 1; co_await engine::NextFrame()) {
    t += engine::Time::Delta();
    HoleScale += (rest - HoleScale) * engine::Clamp01(t);
  }
}

void TestCutOutMask::OnLateUpdate() {
  if (MaskFill) MaskFill->color = MaskColor;
  const ui::Canvas* overlay = GetObject().GetInParents<ui::Canvas>();
  if (!TargetUI || !MaskObject || !overlay) return;

  const float scale = overlay->ScaleFactor();
  const auto corners = TargetUI->Corners();
  const float w = std::abs(corners[2].x - corners[0].x) / scale, h = std::abs(corners[1].y - corners[0].y) / scale;
  const Vec2 own = ui::ScreenPoint(GetObject());
  const Vec2 centre = (Vec2(corners[0]) - own) / scale + Vec2(w, h) / 2.f;
  // At HoleScale 250 the hole is 4980 units wider and higher than the target, and at 1 it fits.
  // Below 1 this turns negative, which is why the size is held at 0 or more.
  const float grown = (HoleScale - 1) * kUnitsPerHoleScale;

  ui::Rect& hole = ui::Rect::Of(MaskObject->GetObject());
  hole.size = {std::max(0.f, w + grown), std::max(0.f, h + grown)};
  const float multiplier = TutorialModule_CutOutMask::CornerMultiplier(HoleRadius);
  // The floor of 0.01 keeps the divisor off zero, and half the shorter side is the most that a
  // corner can take.
  const float corner = std::min(cornerAtOne / std::max(multiplier, 0.01f), std::min(hole.size.x, hole.size.y) / 2);
  MaskObject->SetRadius(corner);
  // The ring is kFillSpread thick, so an outer radius larger by the same amount leaves its inner
  // edge with the hole's own rounding.
  if (MaskFill) MaskFill->SetRadius(corner + kFillSpread);
  const Vec2 point = ui::AnchorPoint(hole.anchor);
  const glm::bvec2 stretch = ui::AnchorStretch(hole.anchor);
  const Vec2 lower(stretch.x ? 0 : point.x, stretch.y ? 0 : point.y);
  const Vec2 upper(stretch.x ? 1 : point.x, stretch.y ? 1 : point.y);
  // Half of grown: 2490 against 4980 at HoleScale 250. The lean fades to 0 at HoleScale 1, where
  // the hole sits on the target.
  const float k = 10 * (HoleScale - 1);
  hole.at = centre + Vec2(Lean(lower.x, upper.x, k, lower.x == 0), Lean(lower.y, upper.y, k, upper.y == 0));

  // The blockers follow the hole as it closes in.
  const float reach = kBlockerReach + 10 * HoleScale;
  const Vec2 offsets[] = {{0, -reach - h}, {0, reach + h}, {reach + w, 0}, {-reach - w, 0}};
  for (std::size_t i = 0; i < ClickBlockers.size() && i < 4; ++i) {
    if (ClickBlockers[i]) ui::Rect::Of(ClickBlockers[i]->GetObject()).at = centre + offsets[i];
  }
}

}  // namespace Tolvane::Temp
