#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"

namespace Tolvane {

// A speech bubble that pops in and out.
class BubbleUIPanel final : public engine::Component {
 public:
  static void Describe(engine::Fields<BubbleUIPanel>& fields);

  void ShowPanel();
  void HidePanel();

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Object> closeBtn;
  engine::Ref<engine::Object> openBtn;
};

// Shrinks its element while the finger is on it.
class ButtonExtend final : public engine::Component, public ui::PointerHandler {
 public:
  static void Describe(engine::Fields<ButtonExtend>& fields);

 private:
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerExit() override { OnPointerUp(); }

  float ZoomInScale = 0.9f;
};

// An endless pulse that draws the eye.
class LoopingScaleAnimation final : public engine::Component {
 public:
  static void Describe(engine::Fields<LoopingScaleAnimation>& fields);

 private:
  void OnEnable() override;
  void OnDisable() override;

  float scaleMultiplier = 1.2f;
  float duration = 0.5f;
  tween::Tween scaleTween;
};

}  // namespace Tolvane
