#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/events/RewardData.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Tolvane::Daily {

class DailyLoginCanvas;

// Puts each reward's icon and count in its slot, and hides the slots left over. An item's count shows only when there
// is more than one.
void ShowRewardSlots(const std::vector<RewardData>& rewards, const std::vector<engine::Ref<ui::Image>>& icons,
                     const std::vector<engine::Ref<ui::Text>>& counts);

// Refuses a cell with no reward, more rewards than slots, or a reward that grants nothing.
void ValidateRewardSlots(const std::vector<RewardData>& rewards, std::size_t slots);

// One day of the week strip.
class WeekRewardItem final : public engine::Component {
 public:
  enum class WeekRewardItemState { Hide = 0, Show = 1, Collect = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(WeekRewardItemState, Hide, Show, Collect)

  static void Describe(engine::Fields<WeekRewardItem>& fields);

  void Init(DailyLoginCanvas& canvas, WeekRewardItemState state);
  void ChangeState(WeekRewardItemState state);
  void GetReward(bool isDouble) const;

  WeekRewardItemState State() const { return state; }

  std::vector<RewardData> RewardDatas;

 private:
  void Validate() const override;
  void OnWake() override;

  std::vector<engine::Ref<ui::Image>> Imgs_Icon;
  std::vector<engine::Ref<ui::Text>> Texts_Count;
  engine::Ref<engine::Object> CollectRoot;
  engine::Ref<engine::Object> WaitCollectRoot;
  engine::Ref<DailyLoginCanvas> _canvas;
  WeekRewardItemState state = WeekRewardItemState::Hide;
};

}  // namespace Tolvane::Daily
