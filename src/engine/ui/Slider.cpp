/*
 * Turns a touch or drag into a value and shows it on the fill and handle. Both gestures go through
 * SlideTo to SetValue, which clamps, redraws and then emits onChanged, in that order, and does
 * nothing when the value stays the same.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Input.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"

namespace ui {

void Slider::Describe(engine::Fields<Slider>& fields) {
  ENGINE_FIELDS(fields, value, min, max, fill, handle, interactable);
}
ENGINE_REGISTER(Slider);

void Slider::SetValue(float newValue) {
  newValue = std::max(min, std::min(newValue, max));
  if (std::exchange(value, newValue) == newValue) return;
  ShowValue();
  onChanged.Emit(value);
}

void Slider::OnPointerDown() { SlideTo(engine::Input::Instance().PointerPosition()); }

void Slider::SlideTo(engine::Vec2 screenPoint) {
  if (!interactable || !Group::AllowsInteraction(GetObject())) return;
  const Placement place = PlacementOf(GetObject());
  if (const auto local = place.LocalPoint(screenPoint)) SetValue(engine::Lerp(min, max, local->x / place.size.x));
}

void Slider::ShowValue() {
  const float fraction = engine::InverseLerp(min, max, value);
  if (fill) fill->SetFill(fraction);
  // The handle's offset counts from the centre: a fraction of 0.25 on a width of 200 puts it at
  // -50.
  if (handle) handle->at.x = (fraction - 0.5f) * SizeOf(GetObject()).x;
}

}  // namespace ui
