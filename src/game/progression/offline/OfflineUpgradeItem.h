#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace ui {
class Button;
class Group;
class Rect;
class Text;
}  // namespace ui

namespace Tolvane {

class OfflineRewardPanel;

// "+1.2K/h"
std::string HourlyGainText(int moneyPerMinute);

// One of the two rows that sell a store's offline upgrades. Between them they show the first two still to be bought.
class OfflineUpgradeItem final : public engine::Component {
 public:
  static void Describe(engine::Fields<OfflineUpgradeItem>& fields);

  // `idx` is its slot, 0 above 1, and `confIdx` the upgrade: -1 leaves the row empty.
  void Init(int idx, int confIdx, OfflineRewardPanel& panel);
  void Enable(bool enable);

 private:
  void OnWake() override;
  void OnUpdate() override;

  void SetConfInfo(int confIdx);
  void OnUpgradeBtnClick();
  void OnFadeOutFinish();
  void FadeIn();
  void MoveToTopSlot();
  // Slides sideways while it fades.
  tween::Tween Glide(float fromX, float toX, float toAlpha);
  float SlotY() const { return static_cast<float>(-Offset_Y * (_idx + 1)); }
  ui::Rect& rectTransform() const;

  int Offset_Y = 140;
  int Offset_X = 50;
  float MoveTime = 0.3f;
  engine::Color EnoughSkillCoinColor;
  engine::Color NotEnoughSkillCoinColor;
  engine::Ref<ui::Group> CanvasGroup;
  engine::Ref<ui::Text> Text_Title;
  engine::Ref<ui::Text> Text_Cost;
  engine::Ref<ui::Text> Text_Speed;
  engine::Ref<ui::Button> UpgradeButton;
  engine::Ref<OfflineUpgradeItem> OtherUpgradeItem;

  engine::Ref<OfflineRewardPanel> _offlineRewardPanel;
  int _idx = 0;
  int _confIdx = -1;
  int _cost = 0;
  int _speed = 0;
  bool _isEnable = false;
};

}  // namespace Tolvane
