#pragma once

#include "engine/core/Component.h"

namespace Tolvane {

// Decides by the shape of the screen whether its canvas scales with the width or with the height.
class CanvasAdapter final : public engine::Component {
 public:
  enum class MatchTypeEnum { ShowAllContent = 0, FillScreen = 1 };

  static constexpr float TriggerRatio = 1.85f;

  static void Describe(engine::Fields<CanvasAdapter>& fields);
  // Squarer than a tall phone, whichever way up.
  static bool IsPad();

  void SetMatchHeight(bool matchHeight);
  void SetScreenMatchHeight() { SetMatchHeight(true); }
  void SetScreenMatchWidth() { SetMatchHeight(false); }

 private:
  void OnWake() override { SetMatchHeight(IsPad()); }

  MatchTypeEnum MatchType = MatchTypeEnum::ShowAllContent;
};

// Shrinks some content by as much of the canvas's height as its own margins take.
class CanvasContentAdapter final : public engine::Component {
 public:
  static void Describe(engine::Fields<CanvasContentAdapter>& fields);

  void SetContentPos();

 private:
  engine::Ref<engine::Object> trans_Content;
  engine::Ref<engine::Object> trans_Canvas;
};

}  // namespace Tolvane
