#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/Brimwork.h"

namespace Tolvane {

// Asks for an interstitial only while the player is idle. Every attempt, shown or not, starts the cool-down again.
class InterstitialManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<InterstitialManager>& fields);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void RestartCoolDown();

  engine::Ref<UIJoystick> uiJoystick;
  // In seconds of game time.
  float StayTime = 3;
  float CDTime = 90;
  float lastViewTime = 0;
};

}  // namespace Tolvane
