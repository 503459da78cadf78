#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace ui {
class Group;
class Rect;
}  // namespace ui

namespace Tolvane {

// A bar of the HUD that can fade and slide off the top of the screen.
class HudBar {
 public:
  // Its present place is where it rests.
  void Attach(ui::Group& bar);
  // A fade always starts from the opposite state.
  void Enable(bool enable, bool isFade);

 private:
  void BuildTween();

  engine::Ref<ui::Group> group;
  engine::Ref<ui::Rect> rect;
  float restY = 0;
  tween::Tween leaving;
};

}  // namespace Tolvane
