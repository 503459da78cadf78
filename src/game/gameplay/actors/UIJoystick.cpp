#include "game/gameplay/actors/UIJoystick.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/gameplay/actors/InputChannel.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/progression/offline/OfflineRewardCollectPanel.h"
#include "game/services/adverts/AdManager.h"

namespace Tolvane::Brimwork {

void UIJoystick::Describe(engine::Fields<UIJoystick>& fields) {
  ENGINE_FIELDS(fields, _background, inputChannel, _initialOpacity, _pressedOpacity, _maxRange, _horizontalAxisEnabled,
                _verticalAxisEnabled, _isCenterDynamic, biasDegree);
}
ENGINE_REGISTER(UIJoystick);

JoystickFlags& UIJoystick::Flags() { return engine::State<JoystickFlags>(); }

bool UIJoystick::EnableForPopPanel() {
  const auto popups = PopPanelManager::Instance();
  return !popups || popups->GetUIJoystickEnable();
}

bool UIJoystick::EnableFortutorial() {
  const auto hud = UIManager::Instance();
  return !hud || !hud->TutorialHasAnyOpenMask();
}

bool UIJoystick::EnableOfflineCanvas() { return OfflineRewardCollectPanel::EnableJoystick(); }

bool UIJoystick::IsJoystickEnable() {
  const JoystickFlags& flags = Flags();
  return flags.EnableForCameraFocus && flags.EnableChooseSceneCanvas && flags.EnableColdOpenUI &&
         flags.EnableForScene && flags.EnableForSetting && flags.EnableForAdBuffer && flags.EnableForCloudSave &&
         flags.EnableForAlert && flags.EnableForFightingThief && EnableForPopPanel() && EnableOfflineCanvas() &&
         EnableFortutorial();
}

void UIJoystick::ChangeImageAlpha(const engine::Object& image, float desiredAlpha) {
  image.Require<ui::Image>().color.a = desiredAlpha;
}

void UIJoystick::Validate() const {
  if (!inputChannel || !_background || _background->GetObject().Children().empty()) {
    throw engine::ContentError("the joystick needs an inputChannel and a _background with a knob");
  }
}

void UIJoystick::OnWake() {
  _knobTransform = _background->GetObject().Children().front();
  inputChannel->SetActiveInput.Add(*this, [this](bool active) { GetObject().SetActive(active); });
  Reset();
}

void UIJoystick::OnFocus(bool /*focused*/) { lastTouchTime = kNoTouch; }

void UIJoystick::OnUpdate() {
  const engine::Input& input = engine::Input::Instance();
  // A finger that came down while the stick was off takes hold where it is when the stick comes back. So does one that
  // came down while the game stood still behind a full-screen advert, whose press the stick never saw.
  const bool pressed = input.PointerHeld() && !wasHeld;
  wasHeld = input.PointerHeld();
  if (pressed) isUnderFinger = false;
  // One that came down on the banner advert is the advert's until it lifts, wherever it goes, as on a phone.
  if (pressed) isOnBanner = AdManager::BannerCovers(input.PointerPosition());
  const bool held = input.PointerHeld() && !isOnBanner, lifted = input.PointerUp() && !isOnBanner;
  if (held || lifted) inputChannel->OnFingerOn();
  if (!IsJoystickEnable()) inputChannel->OnTaken();
  if (!IsJoystickEnable()) {
    Reset();
    lastTouchTime = kNoTouch;
    return;
  }

  if (held) {
    if (!isUnderFinger) Press(input.PointerPosition());
    Drag(input.PointerPosition());
  }
  if (lifted) Release();
  // A finger on the banner steers nobody, yet the player is no more idle for it: an advert must not open under it.
  if (input.PointerHeld() || input.PointerUp()) lastTouchTime = engine::Time::Now();
}

void UIJoystick::Press(engine::Vec2 pointer) {
  isUnderFinger = true;
  _touchTime = 0;
  inputChannel->OnPointerDown();
  CenterOn(pointer);
}

void UIJoystick::Drag(engine::Vec2 pointer) {
  engine::Vec2 offset = pointer - _neutralPosition;
  if (const float reach = glm::length(offset); reach > _maxRange) offset *= _maxRange / reach;
  offset *= engine::Vec2(_horizontalAxisEnabled, _verticalAxisEnabled);

  const engine::Vec2 knob = _neutralPosition + offset;
  if (_isCenterDynamic) CenterOn(knob);
  ui::Rect::Of(*_knobTransform).MoveTo(knob);
  _background->alpha = _pressedOpacity;
  _touchTime += engine::Time::Delta();

  if (!_horizontalAxisEnabled && !_verticalAxisEnabled) return;
  const engine::Vec2 turned(engine::FromEuler({0, 0, -biasDegree}) * engine::Vec3(offset, 0));
  inputChannel->OnJoystickUpdated(_maxRange > 0 ? glm::clamp(turned / _maxRange, -1.0f, 1.0f) : engine::Vec2(0));
}

void UIJoystick::Release() {
  inputChannel->OnPointerUp();
  if (_touchTime <= TAP_THRESHOLD) inputChannel->OnTap();
  Reset();
}

void UIJoystick::Reset() {
  ui::Rect::Of(*_knobTransform).at = {0, 0};
  _background->alpha = _initialOpacity;
  inputChannel->OnJoystickUpdated({0, 0});
}

void UIJoystick::CenterOn(engine::Vec2 point) {
  _neutralPosition = point;
  ui::Rect::Of(_background->GetObject()).MoveTo(point);
}

}  // namespace Tolvane::Brimwork
