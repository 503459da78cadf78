#pragma once

#include "engine/core/Fields.h"

namespace ui {
class Rect;
class Text;
}  // namespace ui

namespace Tolvane {

// The frame rate of the last frame, in the top left corner of what the HUD leaves clear, over everything else.
class DisplayFPS final : public engine::Component {
 public:
  static void Describe(engine::Fields<DisplayFPS>&) {}

  // "50.0" for a frame of 0.02 seconds.
  static std::string Reading(float unscaledSeconds);

 private:
  void OnWake() override;
  void OnLateUpdate() override;

  engine::Ref<ui::Rect> place;
  engine::Ref<ui::Text> label;
};

}  // namespace Tolvane
