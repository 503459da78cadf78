#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/tutorial/TutorialModule.h"

namespace ui {
class Canvas;
class Image;
class Rect;
}  // namespace ui

namespace Quenby::TUTORIAL_SYSTEM {

// Darkens the screen but for a hole over the one button to press, and keeps taps off everything round it. Each time it
// comes up, the hole closes in on the button from beyond the edges of the screen.
class TutorialModule_CutOutMask final : public TutorialModule {
 public:
  static void Describe(engine::Fields<TutorialModule_CutOutMask>& fields);

  // The element that the hole shows; looked up again when it goes by id. Null while there is none.
  engine::Ref<ui::Rect> GetTargetUI();
  void UpdateData();
  // The target's bottom left corner and size, in screen pixels.
  static engine::Vec4 GetWorldRect(const ui::Rect& rect);
  // How strongly the hole's corners are rounded: 0 is fully round, 10 nearly square.
  static float CornerMultiplier(float holeRadius);

  engine::Ref<ui::Image> MaskObject;
  engine::Ref<ui::Image> MaskFill;
  // Below, above, right and left of the hole.
  std::vector<engine::Ref<ui::Image>> ClickBlockers;
  float HoleScale = 1;
  float HoleRadius = 0.8f;
  engine::Color MaskColor{0, 0, 0, 0.6f};
  bool IsDynamicTargetUI = false;
  std::string dynamicTargetID;
  engine::Ref<ui::Rect> TargetUI;
  float timeScale = 1;
  float initHoleScale = 1;

 private:
  void Validate() const override;
  void OnWake() override;
  void OnLateUpdate() override;
  engine::Routine ActiveTheModuleEnum() override;
  engine::Routine StartFocusAnimation();

  engine::Ref<ui::Canvas> targetUICanavas;
  // The hole's rounding at a multiplier of 1, as authored.
  float cornerAtOne = 0;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
