#pragma once

#include "engine/core/Component.h"
#include "game/shop/circles/CircleAdRewardManager.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Tolvane::TopUI {

// The HUD badge of one timed boost: the time it has left, and a bar that empties as it runs out. It hides itself when
// the time is up, and shows again when a boost of its kind is taken.
class BufferUI final : public engine::Component {
 public:
  using RewardType = CircleAdReward::CircleAdRewardManager::RewardType;

  static void Describe(engine::Fields<BufferUI>& fields);

  // Asks the badges of the boosts that still run to show. The store's security is not among them.
  static void CheckBufferUI();
  // Seconds left of a boost of that kind; hugely negative when none runs.
  static double TimeLeft(RewardType kind);

  void Init();
  void UpdateData();

 private:
  void OnWake() override { Init(); }
  void OnStart() override;
  void OnDestroy() override;
  void Show(const BufferUIPayloadShow& payload);
  engine::Routine Tick(engine::Ref<BufferUI> badge);

  RewardType rewardType = RewardType::None;
  engine::Ref<ui::Text> timeText;
  engine::Ref<ui::Image> fillImage;

  engine::Task tick;
  bool isSubscribed = false;
};

}  // namespace Tolvane::TopUI
