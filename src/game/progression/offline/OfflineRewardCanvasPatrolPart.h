#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace Tolvane {

// How many thieves are said to have come while a store earned that reward: at least one.
int ThievesWhileAway(int reward, int moneyPerMinute, float secondsBetweenThieves, float rarity);

// The part of the welcome-back popup that tells what a guard would have saved.
class OfflineRewardCanvasPatrolPart final : public engine::Component {
 public:
  static void Describe(engine::Fields<OfflineRewardCanvasPatrolPart>& fields);
  static float GetHirePatrolRewardFactor();
  static int GetHirePatrolReward(int offlineReward);

  // Hides it in a store that has no thieves yet, or has its guard.
  void Init(int offlineRewardSpeed, int offlineReward);

  // Runs once the guard's offer has been asked for, so that the popup can make room for it.
  std::function<void()> onOffer;

 private:
  engine::Ref<ui::Text> mainText;
  engine::Ref<ui::Text> buyButtonText;
  engine::Ref<ui::Text> thiefNumText;
  engine::Ref<ui::Text> moneyText;
  engine::Ref<ui::Button> buyButton;
};

}  // namespace Tolvane
