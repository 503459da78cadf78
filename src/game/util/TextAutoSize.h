#pragma once

#include "engine/core/Component.h"

namespace ui {
class Canvas;
class Rect;
class Text;
}  // namespace ui

namespace Tolvane::Utils {

// Fits a hint box to its text, under the top bar and between the HUD's side buttons. The festival button, while it
// shows, makes the box narrower and pushes it down. While the box would hide something over the world that must stay
// in sight, such as the bubble over the pad that the player stands on, it goes down to the bottom of the screen.
class TextAutoSize final : public engine::Component {
 public:
  static void Describe(engine::Fields<TextAutoSize>& fields);

  // Looks up the surroundings. The hint calls it once it has its text.
  void UpdateTextPrefered();
  void UpdateText();

 private:
  void OnUpdate() override;

  bool IsFestivalButtonShown() const;

  engine::Ref<ui::Text> text;
  engine::Ref<ui::Rect> rectTransform;
  // The whole hint, of which the box is a part.
  engine::Ref<ui::Rect> hintRectTransform;
  float TopPosTopMoneyBar = -242.8f;
  float TopPosTopMoneyBarWithActivity = -365;
  bool isDynamicTopPos = true;
  bool isDynamicWidth = true;
  float pad = 10;
  float activityButtonRightPixelInTopUICanvas = 200;
  float normalButtonSidePixelInTopUICanvas = 150;
  bool UpdateEveryFrameForDebug = false;
  float maxHeight = 90;
  // From the bottom of the screen to the bottom of the box, and the room kept for the corner buttons beside it, when it
  // makes way.
  float BottomPos = 150;
  float bottomButtonSidePixelInTopUICanvas = 250;

  engine::Ref<ui::Canvas> hintCanvas;
  // The part of the box that hides the world.
  engine::Ref<engine::Object> covering;
  engine::Ref<engine::Object> activityModeButton;
  float thisCanvasWidth = 0;
  float activityModeButtonRightRate = 0;
  float normalButtonSideRate = 0;
  float bottomButtonSideRate = 0;
  bool isMakingWay = false;
  float lastMaxWidth = 0;
};

}  // namespace Tolvane::Utils
