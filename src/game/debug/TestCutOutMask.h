#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"

namespace ui {
class Image;
class Rect;
}  // namespace ui

namespace Tolvane::Temp {

// A plainer cut-out mask to try by hand: the hole closes in on an element of an overlay when it is switched on, and
// the four blockers move with it. It leaves the fill and the blockers' colour as they are.
class TestCutOutMask final : public engine::Component {
 public:
  static void Describe(engine::Fields<TestCutOutMask>& fields);

  engine::Ref<ui::Image> MaskObject;
  engine::Ref<ui::Image> MaskFill;
  // Below, above, right and left of the hole.
  std::vector<engine::Ref<ui::Image>> ClickBlockers;
  float HoleScale = 1;
  float HoleRadius = 0.8f;
  engine::Color MaskColor{0, 0, 0, 0.6f};
  engine::Ref<ui::Rect> TargetUI;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  engine::Routine Focus();

  // The hole's rounding at a multiplier of 1, as authored.
  float cornerAtOne = 0;
};

}  // namespace Tolvane::Temp
