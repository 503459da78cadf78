/*
 * Cuts a hole in a dark overlay round a target element and lays four invisible blockers about it.
 * Each switch-on sets HoleScale far out and eases it back to its resting value, while OnLateUpdate
 * reads the current HoleScale and the target's place and lays out hole, fill and blockers anew.
 * initHoleScale carries the resting value from one showing to the next, because HoleScale itself
 * changes during the animation.
 */
#include "game/tutorial/TutorialModule_CutOutMask.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/tutorial/IdentityTransform.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

using engine::Vec2;
using engine::Vec3;

// A HoleScale of 1 adds nothing to the target's size and each further 1 adds 20 units, so the
// animation starts with a hole 249 × 20 = 4980 units larger than the target.
constexpr float kFarHoleScale = 250;
constexpr float kUnitsPerHoleScale = 20;
constexpr float kBlockerReach = 1250;
// How far the darkening reaches out from the hole: past every corner of any screen.
constexpr float kFillSpread = 4000;

bool IsOnWorldCanvas(const ui::Rect& rect) {
  const auto* canvas = rect.GetObject().GetInParents<ui::Canvas>();
  return canvas && canvas->mode == ui::Canvas::Mode::World;
}

// Corners on a canvas outside the world are taken as screen points already; the others are
// projected, if there is a main camera.
Vec3 OnScreen(Vec3 point, bool inWorld) {
  if (!inWorld) return point;
  const engine::Camera* camera = engine::Camera::Main();
  return camera ? camera->WorldToScreen(point) : point;
}

}  // namespace

void TutorialModule_CutOutMask::Describe(engine::Fields<TutorialModule_CutOutMask>& fields) {
  fields.Inherit<TutorialModule>();
  ENGINE_FIELDS(fields, MaskObject, MaskFill, ClickBlockers, HoleScale, HoleRadius, MaskColor, IsDynamicTargetUI,
                dynamicTargetID, TargetUI, timeScale);
}
ENGINE_REGISTER(TutorialModule_CutOutMask);

void TutorialModule_CutOutMask::Validate() const {
  // The order matters as much as the count: UpdateData pairs the blockers with its offsets by
  // index.
  if (ClickBlockers.size() != 4)
    throw engine::ContentError("a mask needs four click blockers: below, above, right, left");
  if (!MaskObject || !MaskFill) throw engine::ContentError("a mask needs its hole and its fill");
  // The closing animation runs until t reaches 1 / timeScale, so 0 would never let it end.
  if (timeScale <= 0) throw engine::ContentError("a mask's timeScale must be above 0");
  if (!IsDynamicTargetUI && !TargetUI) throw engine::ContentError("a mask needs a TargetUI or a dynamicTargetID");
  if (IsDynamicTargetUI && dynamicTargetID.empty()) throw engine::ContentError("a mask's dynamicTargetID is empty");
}

void TutorialModule_CutOutMask::OnWake() {
  initHoleScale = HoleScale;
  // Must be read before the first UpdateData, which overwrites the image's radius.
  cornerAtOne = MaskObject->Radius();
  auto& fill = ui::Rect::Of(MaskFill->GetObject());
  fill.anchor = ui::Anchor::Fill;
  fill.margin = {-kFillSpread, -kFillSpread, -kFillSpread, -kFillSpread};
  MaskFill->SetRing(kFillSpread);
}

float TutorialModule_CutOutMask::CornerMultiplier(float holeRadius) {
  // The default radius of 0.8 gives -2, clamped to 0; 0.2 gives 4. Anything above 0.6 comes out as
  // 0.
  return std::clamp((1 - holeRadius - 0.4f) * 10, 0.f, 10.f);
}

engine::Ref<ui::Rect> TutorialModule_CutOutMask::GetTargetUI() {
  if (IsDynamicTargetUI) {
    engine::Object* tagged = Utilities::GetTransformByID(dynamicTargetID);
    TargetUI = tagged ? tagged->Get<ui::Rect>() : nullptr;
  }
  return TargetUI;
}

engine::Routine TutorialModule_CutOutMask::ActiveTheModuleEnum() {
  // An animation cut short leaves HoleScale somewhere on its way, and StartFocusAnimation takes
  // whatever it finds there as the resting value.
  HoleScale = initHoleScale;
  StartRoutine(StartFocusAnimation());
  co_await engine::EndOfFrame();
}

engine::Routine TutorialModule_CutOutMask::StartFocusAnimation() {
  const float rest = HoleScale;
  initHoleScale = rest;
  HoleScale = kFarHoleScale;
  for (const auto& blocker : ClickBlockers) {
    if (blocker) blocker->color = engine::Color(0, 0, 0, 0);
  }
  // Hidden for the first pass, so that the hole of the last showing does not flash up before
  // UpdateData has laid out the new one. The loop below runs at least once and shows it again.
  MaskFill->SetEnabled(false);
  // Forces a fresh lookup in UpdateData, as the id may belong to another object by now.
  if (IsDynamicTargetUI) TargetUI = nullptr;
  // timeScale counts both in the step and in the limit: at 2, t climbs to 0.5 at 2 a second and
  // takes a quarter of a second; at 0.5 it takes four seconds.
  for (float t = 0; t < 1 / timeScale;) {
    t += engine::Time::Delta() * timeScale;
    HoleScale += (rest - HoleScale) * engine::Clamp01(t);
    co_await engine::EndOfFrame();
    if (MaskFill) MaskFill->SetEnabled(true);
  }
}

engine::Vec4 TutorialModule_CutOutMask::GetWorldRect(const ui::Rect& rect) {
  const bool inWorld = IsOnWorldCanvas(rect);
  const auto corners = rect.Corners();
  const Vec3 bottomLeft = OnScreen(corners[0], inWorld), topLeft = OnScreen(corners[1], inWorld);
  const Vec3 topRight = OnScreen(corners[2], inWorld);
  return {bottomLeft.x, bottomLeft.y, std::abs(topRight.x - bottomLeft.x), std::abs(topLeft.y - bottomLeft.y)};
}

void TutorialModule_CutOutMask::OnLateUpdate() {
  if (IsActive) UpdateData();
}

void TutorialModule_CutOutMask::UpdateData() {
  // A dynamic target is looked up only while there is none, not on every frame.
  if (IsDynamicTargetUI && !TargetUI) GetTargetUI();
  if (!TargetUI) throw engine::KeyNotFound("Cannot Find DynamicID:" + dynamicTargetID);
  targetUICanavas = TargetUI->GetObject().GetInParents<ui::Canvas>();
  const ui::Canvas* overlay = GetObject().GetInParents<ui::Canvas>();
  if (!targetUICanavas || !overlay) return;

  const float scale = overlay->ScaleFactor();
  const float multiplier = CornerMultiplier(HoleRadius);
  MaskFill->color = MaskColor;
  const float grown = (HoleScale - 1) * kUnitsPerHoleScale;

  const engine::Vec4 r = GetWorldRect(*TargetUI);
  const Vec2 own = ui::ScreenPoint(GetObject());
  const float w = r.z / scale, h = r.w / scale;
  // Rectangles come in screen pixels, and dividing by the overlay's scale turns them into its own
  // units, measured from this object.
  const Vec2 centre = (Vec2(r.x, r.y) - own) / scale + Vec2(w, h) / 2.f;

  auto& hole = ui::Rect::Of(MaskObject->GetObject());
  hole.anchor = ui::Anchor::Centre;
  // A HoleScale below 1 makes `grown` negative, and a small target could otherwise end up with a
  // negative size.
  hole.size = {std::max(0.f, w + grown), std::max(0.f, h + grown)};
  // With the same pivot as its target, the hole covers it once the two pivot points meet.
  hole.pivot = TargetUI->pivot;
  const Vec3 pivot = OnScreen(TargetUI->Position(), IsOnWorldCanvas(*TargetUI));
  hole.MoveTo(Vec2(pivot));
  // A multiplier of 0 counts as 0.01, which makes the radius huge, and half the shorter side then
  // limits it: a 200 × 80 hole gets 40, fully round ends.
  const float corner = std::min(cornerAtOne / std::max(multiplier, 0.01f), std::min(hole.size.x, hole.size.y) / 2);
  MaskObject->SetRadius(corner);
  // The ring is kFillSpread wide, so this outer radius leaves its inner edge with the same
  // rounding as the hole.
  MaskFill->SetRadius(corner + kFillSpread);

  // Uses the resting scale, not the animated one, so the blockers stand in their final places
  // while the hole is still closing in.
  const float reach = kBlockerReach + 10 * initHoleScale;
  const Vec2 offsets[] = {{0, -reach - h}, {0, reach + h}, {reach + w, 0}, {-reach - w, 0}};
  for (std::size_t i = 0; i < ClickBlockers.size() && i < 4; ++i) {
    if (ClickBlockers[i]) ui::Rect::Of(ClickBlockers[i]->GetObject()).at = centre + offsets[i];
  }
}

}  // namespace Quenby::TUTORIAL_SYSTEM
