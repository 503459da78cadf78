#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Fields.h"
#include "engine/ui/Pointer.h"

namespace ui {

// Makes its whole rectangle something to tap. It dips while pressed and makes no sound of its own.
class Button : public engine::Component, public PointerHandler {
 public:
  static void Describe(engine::Fields<Button>& fields);

  // Interactable, and locked by no group.
  bool IsUsable() const;
  bool LooksDisabled() const { return !interactable && greyWhenDisabled; }
  float PressScale() const;

  // onClick.Add(*this, &Door::Open); or, in content, an action list.
  engine::ActionList onClick;
  bool interactable = true;

 protected:
  void OnPointerClick() override;

 private:
  void OnPointerDown() override { SetPressed(IsUsable()); }
  void OnPointerUp() override { SetPressed(false); }
  void OnPointerExit() override { SetPressed(false); }
  void SetPressed(bool now);

  bool greyWhenDisabled = true;
  float pressedScale = 0.93f;
  bool pressed = false;
  float scaleAtChange = 1;
  float changeTime = 0;
};

// A button that is on or off.
class Toggle final : public Button {
 public:
  static void Describe(engine::Fields<Toggle>& fields);

  bool IsOn() const { return isOn; }
  void SetOn(bool on);

  engine::Signal<bool> onChanged;

 private:
  void OnWake() override { ShowLook(); }
  void OnPointerClick() override;
  void ShowLook();

  bool isOn = false;
  engine::Ref<engine::Object> onLook;
  engine::Ref<engine::Object> offLook;
};

}  // namespace ui
