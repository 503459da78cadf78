#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/gameplay/Brimwork.h"

namespace ui {
class Group;
}

namespace Tolvane::Brimwork {

// Whatever must stop the player clears its own flag while it shows and sets it again. The flags outlast scenes.
struct JoystickFlags {
  bool EnableForCameraFocus = true;
  bool EnableChooseSceneCanvas = true;
  bool EnableColdOpenUI = true;
  bool EnableForScene = true;
  bool EnableForSetting = true;
  bool EnableForAdBuffer = true;
  bool EnableForCloudSave = true;
  bool EnableForAlert = true;
  bool EnableForFightingThief = true;
};

// The floating stick: it appears under the finger, wherever that presses, buttons included.
class UIJoystick final : public engine::Component {
 public:
  static constexpr float TAP_THRESHOLD = 0.2f;
  static constexpr float kNoTouch = std::numeric_limits<float>::max();

  static void Describe(engine::Fields<UIJoystick>& fields);

  static JoystickFlags& Flags();
  static bool EnableForPopPanel();
  static bool EnableOfflineCanvas();
  static bool EnableFortutorial();
  static bool IsJoystickEnable();

  // In game time; kNoTouch when there is no touch to count idleness from.
  float LastTouchTime() const { return lastTouchTime; }
  void ChangeMaxRange(float newMaxRange) { _maxRange = newMaxRange; }
  void ChangeHorizontalAxisEnabled() { _horizontalAxisEnabled = !_horizontalAxisEnabled; }
  void ChangeVerticalAxisEnabled() { _verticalAxisEnabled = !_verticalAxisEnabled; }
  void ChangeIsCenterDynamic() { _isCenterDynamic = !_isCenterDynamic; }
  static void ChangeImageAlpha(const engine::Object& image, float desiredAlpha);

 private:
  void Validate() const override;
  void OnWake() override;
  void OnUpdate() override;
  void OnFocus(bool /*focused*/) override;

  void Press(engine::Vec2 pointer);
  void Drag(engine::Vec2 pointer);
  void Release();
  void Reset();
  void CenterOn(engine::Vec2 point);

  // Its first child is the knob.
  engine::Ref<ui::Group> _background;
  engine::Ref<InputChannel> inputChannel;
  float _initialOpacity = 0;
  float _pressedOpacity = 1;
  float _maxRange = 50;  // screen pixels
  bool _horizontalAxisEnabled = true;
  bool _verticalAxisEnabled = true;
  bool _isCenterDynamic = false;
  // Turns the output clockwise, to match a camera that is turned.
  float biasDegree = 0;

  engine::Ref<engine::Object> _knobTransform;
  engine::Vec2 _neutralPosition;
  bool isUnderFinger = false;
  // Whether the finger was down the last frame that the stick looked.
  bool wasHeld = false;
  bool isOnBanner = false;
  float _touchTime = 0;
  float lastTouchTime = kNoTouch;
};

}  // namespace Tolvane::Brimwork
