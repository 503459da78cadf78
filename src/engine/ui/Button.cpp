/*
 * Turns pointer events into clicks and a press scale, which is worked out on demand from the last
 * change that SetPressed noted.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/ui/Group.h"

namespace ui {
namespace {

constexpr float kDipSeconds = 0.08f;

}  // namespace

void Button::Describe(engine::Fields<Button>& fields) {
  ENGINE_FIELDS(fields, onClick, interactable, greyWhenDisabled, pressedScale);
}
ENGINE_REGISTER(Button);

bool Button::IsUsable() const { return interactable && ActiveAndEnabled() && Group::AllowsInteraction(GetObject()); }

float Button::PressScale() const {
  return engine::Lerp(scaleAtChange, pressed ? pressedScale : 1, (engine::Time::Unscaled() - changeTime) / kDipSeconds);
}

void Button::SetPressed(bool now) {
  // Must come before the two lines below, as PressScale reads what they set. Let go 0.04 s into a
  // dip from 1 to 0.93, the button rises again from 0.965, without a jump.
  scaleAtChange = PressScale();
  changeTime = engine::Time::Unscaled();
  pressed = now;
}

void Button::OnPointerClick() {
  if (IsUsable()) onClick.Invoke();
}

void Toggle::Describe(engine::Fields<Toggle>& fields) {
  ENGINE_FIELDS(fields, isOn, onLook, offLook);
  fields.Inherit<Button>();
}
ENGINE_REGISTER(Toggle);

void Toggle::SetOn(bool on) {
  if (std::exchange(isOn, on) == on) return;
  ShowLook();
  onChanged.Emit(on);
}

void Toggle::OnPointerClick() {
  if (IsUsable()) SetOn(!isOn);
  // Comes after the flip, so that onClick listeners find the new state.
  Button::OnPointerClick();
}

void Toggle::ShowLook() {
  if (onLook) onLook->SetActive(isOn);
  if (offLook) offLook->SetActive(!isOn);
}

}  // namespace ui
