/*
 * Checks and draws reward slots, and takes one cell through its hidden, waiting and collected
 * looks. Init stores the canvas and hands over to ChangeState, which sets the two roots and
 * redraws the slots. GetReward pays out but leaves the look as it is until ChangeState is called.
 */
#include "game/events/daily/WeekRewardItem.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/events/daily/DailyLoginCanvas.h"

namespace Tolvane::Daily {

void ShowRewardSlots(const std::vector<RewardData>& rewards, const std::vector<engine::Ref<ui::Image>>& icons,
                     const std::vector<engine::Ref<ui::Text>>& counts) {
  // Runs over the slots, not the rewards, so that spare icons are switched off. With 3 slots and 2
  // rewards, slot 2 is hidden and skipped before rewards[2] could be read.
  for (std::size_t slot = 0; slot < icons.size() && slot < counts.size(); ++slot) {
    icons[slot]->GetObject().SetActive(slot < rewards.size());
    if (slot >= rewards.size()) continue;
    const RewardData& reward = rewards[slot];
    icons[slot]->SetSprite(reward.GetRewardIcon());
    counts[slot]->SetText(reward.GetRewardCountString());
    // A single Item shows a bare icon, while other types show their count even at 1.
    counts[slot]->GetObject().SetActive(reward.Type != RewardType::Item || reward.GetRewardCount() > 1);
  }
}

void WeekRewardItem::Describe(engine::Fields<WeekRewardItem>& fields) {
  ENGINE_FIELDS(fields, RewardDatas, Imgs_Icon, Texts_Count);
}
ENGINE_REGISTER(WeekRewardItem);

void ValidateRewardSlots(const std::vector<RewardData>& rewards, std::size_t slots) {
  // With 3 slots, 1 to 3 rewards pass; 0 or 4 throw.
  if (rewards.empty() || rewards.size() > slots) {
    throw engine::ContentError(engine::Format("expected 1 to {0} RewardDatas, found {1}", slots, rewards.size()));
  }
  for (const RewardData& reward : rewards) reward.Validate();
}

void WeekRewardItem::Validate() const { ValidateRewardSlots(RewardDatas, Imgs_Icon.size()); }

void WeekRewardItem::OnWake() {
  CollectRoot = GetObject().Find("CollectRoot");
  WaitCollectRoot = GetObject().Find("WaitCollectRoot");
}

void WeekRewardItem::Init(DailyLoginCanvas& canvas, WeekRewardItemState newState) {
  _canvas = canvas;
  if (newState == WeekRewardItemState::Show) {
    for (const auto& count : Texts_Count) count->GetObject().SetActive(true);
  }
  ChangeState(newState);
}

void WeekRewardItem::ChangeState(WeekRewardItemState newState) {
  state = newState;
  // Hide matches neither line, so both roots go off.
  WaitCollectRoot->SetActive(state == WeekRewardItemState::Show);
  CollectRoot->SetActive(state == WeekRewardItemState::Collect);
  ShowRewardSlots(RewardDatas, Imgs_Icon, Texts_Count);
}

void WeekRewardItem::GetReward(bool isDouble) const {
  // Needs Init first: the icons start at the canvas's claim button for the plain or the doubled
  // reward.
  const engine::Vec3 start{ui::ScreenPoint(_canvas->ClaimButton(isDouble)), 0};
  for (const RewardData& reward : RewardDatas) reward.GetReward(isDouble, start);
}

}  // namespace Tolvane::Daily
