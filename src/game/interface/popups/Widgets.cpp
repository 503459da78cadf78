/*
 * Three components animate the scale of their own object. The bubble and the press effect end any
 * running tween before they start the next, so a quick reversal does not leave two of them pulling
 * at one scale. The pulse holds on to its own tween and ends it when disabled.
 */
#include "game/interface/popups/Widgets.h"

#include "engine/core/Fields.h"

namespace Tolvane {
namespace {

constexpr float kScaleSeconds = 0.2f;

// Whatever the object was growing or shrinking towards is forgotten.
tween::Tween ScaleAfresh(engine::Object& object, float scale) {
  tween::Kill(object);
  return tween::Scale(object, scale, kScaleSeconds);
}

}  // namespace

void BubbleUIPanel::Describe(engine::Fields<BubbleUIPanel>& fields) {
  ENGINE_FIELDS(fields, closeBtn, openBtn);
  fields.Operation<&BubbleUIPanel::ShowPanel>("ShowPanel");
  fields.Operation<&BubbleUIPanel::HidePanel>("HidePanel");
}
ENGINE_REGISTER(BubbleUIPanel);

// An enabled bubble stays unseen at scale zero until ShowPanel grows it.
void BubbleUIPanel::OnEnable() { GetObject().SetLocalScale(engine::Vec3(0)); }

void BubbleUIPanel::OnDisable() {
  if (closeBtn) closeBtn->SetActive(false);
}

void BubbleUIPanel::ShowPanel() {
  GetObject().SetLocalScale(engine::Vec3(0));
  ScaleAfresh(GetObject(), 1).Ease(tween::Ease::OutCubic);
}

void BubbleUIPanel::HidePanel() {
  engine::Object& bubble = GetObject();
  // Switched off only once it has shrunk, as doing so at once would cut the animation short.
  ScaleAfresh(bubble, 0).Ease(tween::Ease::OutCubic).OnComplete([&bubble] { bubble.SetActive(false); });
}

void ButtonExtend::Describe(engine::Fields<ButtonExtend>& fields) { ENGINE_FIELDS(fields, ZoomInScale); }
ENGINE_REGISTER(ButtonExtend);

void ButtonExtend::OnPointerDown() { ScaleAfresh(GetObject(), ZoomInScale); }

void ButtonExtend::OnPointerUp() { ScaleAfresh(GetObject(), 1); }

void LoopingScaleAnimation::Describe(engine::Fields<LoopingScaleAnimation>& fields) {
  ENGINE_FIELDS(fields, scaleMultiplier, duration);
}
ENGINE_REGISTER(LoopingScaleAnimation);

void LoopingScaleAnimation::OnEnable() {
  // With the defaults it grows to 1.2 in half a second and returns in the next, one pulse a
  // second.
  scaleTween = tween::Scale(GetObject(), scaleMultiplier, duration)
                   .Loops(tween::kForever, tween::Loop::Yoyo)
                   .Ease(tween::Ease::InOutSine);
}

void LoopingScaleAnimation::OnDisable() {
  scaleTween.Kill();
  // The tween can end at any size in between, so the next enabling needs the scale put back.
  GetObject().SetLocalScale(engine::Vec3(1));
}

}  // namespace Tolvane
