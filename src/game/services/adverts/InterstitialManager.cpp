/*
 * Checks each frame whether the cool-down is over and the joystick has rested long enough, then
 * asks AdManager for an interstitial. AdManager's events and handlers move lastViewTime, which
 * times the next request.
 */
#include "game/services/adverts/InterstitialManager.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/services/adverts/AdManager.h"

namespace Tolvane {

void InterstitialManager::Describe(engine::Fields<InterstitialManager>& fields) {
  ENGINE_FIELDS(fields, uiJoystick, StayTime, CDTime);
}
ENGINE_REGISTER(InterstitialManager);

void InterstitialManager::OnStart() {
  RestartCoolDown();
  engine::EventBus::Subscribe<AdManager::RewardViewCompletePayload>(*this, &InterstitialManager::RestartCoolDown);
  // The lowest float makes the cool-down count as over, though the player must still be idle for
  // StayTime.
  engine::EventBus::Subscribe<AdManager::InterstitialUnlockedPayload>(
      *this, [this] { lastViewTime = std::numeric_limits<float>::lowest(); });
}

void InterstitialManager::OnUpdate() {
  const float now = engine::Time::Now();
  const bool isDue = now - lastViewTime > CDTime && now - uiJoystick->LastTouchTime() > StayTime;
  if (!isDue || !UIJoystick::IsJoystickEnable()) return;
  const auto restart = engine::WhileAlive(*this, [this] { RestartCoolDown(); });
  // As `complete`, the restart also runs when the advert is skipped, which prevents a new request
  // on every frame.
  AdManager::Instance()->ShowInterstitial(restart, restart);
}

void InterstitialManager::RestartCoolDown() { lastViewTime = engine::Time::Now(); }

}  // namespace Tolvane
