/*
 * Declares the panel that shows a finished festival's rewards and lets them be claimed once. Init
 * must run first, since it supplies both rewards and clears the claim; OnClaim then sends the
 * icons off and starts HideAfterClaim.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "game/data/config/HotelPassConfBase.h"
#include "game/events/ActivityRankDatabase.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

// The end of a festival: what its rank and its pass have won, flown to the HUD when the player claims it. Everything
// shown here was granted before the screen opened.
class ActivityClaimPanel final : public engine::Component {
 public:
  static void Describe(engine::Fields<ActivityClaimPanel>& fields);

  void Init(const ActivityRewardConfig& rankReward, const HotelPassConfBase::RewardStruct& bpReward);
  void OnClaim();

  // Seconds between the claim and the closing of the pass popup.
  float ClaimDelayHideTime = 1.5f;

 private:
  void OnWake() override;
  engine::Routine HideAfterClaim();

  // Init turns on exactly one of these two panels.
  engine::Ref<engine::Object> hasRewardPanel;
  engine::Ref<engine::Object> nonRewardPanel;
  engine::Ref<ui::Text> activityNameText;
  // Used only when the rank has no badge; otherwise rankIcon and rankTextInTop take over.
  engine::Ref<ui::Text> rankText;
  engine::Ref<ui::Image> rankIcon;
  engine::Ref<ui::Text> rankTextInTop;
  // Indexed by the rank's order, from 0.
  std::vector<ui::Sprite> rankIcons;

  engine::Ref<engine::Object> rankArea;
  engine::Ref<engine::Object> rankRewardDiamond;
  engine::Ref<ui::Text> rankRewardDiamondText;
  engine::Ref<engine::Object> rankRewardCoin;
  engine::Ref<ui::Text> rankRewardCoinText;
  // Holds seconds, shown as minutes and seconds.
  engine::Ref<engine::Object> rankRewardBuffer;
  engine::Ref<ui::Text> rankRewardBufferText;
  engine::Ref<engine::Object> rankRewardManagerForver;
  engine::Ref<engine::Object> rankRewardManager5min;
  engine::Ref<engine::Object> rankRewardManager10min;
  engine::Ref<engine::Object> rankRewardManager30min;

  engine::Ref<engine::Object> bpArea;
  engine::Ref<engine::Object> bpRewardDiamond;
  engine::Ref<ui::Text> bpRewardDiamondText;
  engine::Ref<engine::Object> bpRewardCoin;
  engine::Ref<ui::Text> bpRewardCoinText;
  engine::Ref<engine::Object> bpRewardMoveBuffer;
  engine::Ref<ui::Text> bpRewardMoveBufferText;
  engine::Ref<engine::Object> bpRewardCarryBuffer;
  engine::Ref<ui::Text> bpRewardCarryBufferText;

  // Its screen position is where the claimed icons start.
  engine::Ref<engine::Object> flyStartPoint;
  engine::Ref<ui::Button> ClaimBtn;

  ActivityRewardConfig _rankReward;
  HotelPassConfBase::RewardStruct _bpReward;
  // Set by the first OnClaim and cleared by Init.
  bool isClaimed = false;
};

}  // namespace Tolvane
