#pragma once

#include "engine/core/Component.h"

namespace ui {
class Canvas;
class Rect;
class Text;
}  // namespace ui

namespace Tolvane::Utils {

// Fits a hint box to its text, under the top bar and between the HUD's side buttons. The festival button, while it
// shows, makes the box narrower and pushes it down.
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

  engine::Ref<ui::Canvas> hintCanvas;
  engine::Ref<engine::Object> activityModeButton;
  float thisCanvasWidth = 0;
  float activityModeButtonRightRate = 0;
  float normalButtonSideRate = 0;
  float lastMaxWidth = 0;
};

}  // namespace Tolvane::Utils
