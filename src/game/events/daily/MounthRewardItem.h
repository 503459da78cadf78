#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/events/RewardData.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Tolvane::Daily {

class DailyLoginCanvas;

// A gift box on the month bar. It pays once the month count reaches its day; a tap on the closed box shows what is in.
class MounthRewardItem final : public engine::Component {
 public:
  static void Describe(engine::Fields<MounthRewardItem>& fields);

  void Init(DailyLoginCanvas& canvas, bool isCollected);
  void Preview();
  void HidePreview();
  // Never doubled; the icons fly from the middle of the reward card.
  void GetReward(bool isDouble);

  int RequireDay = 1;
  std::vector<RewardData> RewardDatas;

 private:
  void Validate() const override;
  void OnWake() override;
  void ShowCollected(bool isCollected);

  std::vector<engine::Ref<ui::Image>> Imgs_Icon;
  std::vector<engine::Ref<ui::Text>> Texts_Count;
  engine::Ref<engine::Object> PreviewPanel;
  engine::Ref<engine::Object> CollectRoot;
  engine::Ref<engine::Object> UncollectRoot;
  engine::Ref<ui::Button> BoxButton;
  engine::Ref<DailyLoginCanvas> _canvas;
};

}  // namespace Tolvane::Daily
