#include "game/services/adverts/InterstitialManager.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/hud/CanvasScalerForBanner.h"
#include "game/services/adverts/AdManager.h"

namespace Tolvane {

void InterstitialManager::Describe(engine::Fields<InterstitialManager>& fields) {
  ENGINE_FIELDS(fields, uiJoystick, StayTime, CDTime);
}
ENGINE_REGISTER(InterstitialManager);
ENGINE_REGISTER(ScalerForBanner);

void InterstitialManager::OnStart() {
  RestartCoolDown();
  engine::EventBus::Subscribe<AdManager::RewardViewCompletePayload>(*this, &InterstitialManager::RestartCoolDown);
  engine::EventBus::Subscribe<AdManager::InterstitialUnlockedPayload>(
      *this, [this] { lastViewTime = std::numeric_limits<float>::lowest(); });
}

void InterstitialManager::OnUpdate() {
  const float now = engine::Time::Now();
  const bool isDue = now - lastViewTime > CDTime && now - uiJoystick->LastTouchTime() > StayTime;
  if (!isDue || !UIJoystick::IsJoystickEnable()) return;
  const auto restart = engine::WhileAlive(*this, [this] { RestartCoolDown(); });
  AdManager::Instance()->ShowInterstitial(restart, restart);
}

void InterstitialManager::RestartCoolDown() { lastViewTime = engine::Time::Now(); }

engine::Routine ScalerForBanner::ResizeOnceShown() {
  const engine::Ref<ui::Canvas> canvas = GetObject().Require<ui::Canvas>();
  co_await engine::Until([&] { return canvas->Enabled(); });
  const float share = AdManager::Instance()->bannerOffsetY / engine::Screen::Instance().Size().y;
  Misc::CanvasScalerForBanner::ResizeRootRectTransform(*canvas, canvas->Size().y * share);
}

}  // namespace Tolvane
