#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Template.h"
#include "game/interface/popups/PopCanvasPanelBase.h"

namespace ui {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace ui

namespace Tolvane {

class ExchangePanel;
class IDtoSpriteScriptObject;
class IPlayerLevelReward;
class PlayerLevelBigReward;
class PlayerLevelSmallReward;
struct PlayerLevelConfig;

// The ladder of bonuses that the player climbs with skill coins, from the bottom up. The first step is free.
class PlayerLevelManger final : public PopCanvasPanelBase {
 public:
  static void Describe(engine::Fields<PlayerLevelManger>& fields);
  static bool isMaxLevel();
  // Lights the HUD button's red point while the next step is affordable.
  static void ActiveRedPoint();

  // Builds the ladder, the first time that it is called.
  void Init();
  void Open() override;
  void Close() override;
  bool PausesCameraFocus() const override { return true; }

 private:
  void OnWake() override;

  bool IsOpen() const { return IsShowing() && !IsPlayingHideAnim(); }
  void AddRow(IPlayerLevelReward& row);
  engine::Routine ShowRows();
  void Refresh();
  void RefreshCostState();

  void OnClickUpgrade();
  void TakeFreeStep();
  void BuyStep(const PlayerLevelConfig& row);
  void Climb();
  engine::Routine ShowRewardCard(std::string rewardId);
  engine::Routine PlayStepSound(std::string name);

  void SetNextBigUpgrade();
  void OnClickNextBigUpgrade();
  // False only for a row that lies beyond the top of the list's window.
  bool CheckRewardInViewPort(const engine::Object& item) const;
  void Navigate(const engine::Object& item);

  std::string BigUpgradeSoundName = "CommonClick";
  std::string NormalUpgradeSoundName = "CommonClick";
  // The list scrolls until the point this many screen heights above a row lies on the viewport's pivot.
  float Offset_Y = 100;
  float MoveTime = 0.8f;
  engine::Color DiamondActiveColor;
  engine::Color DiamondInActiveColor;
  engine::Ref<IDtoSpriteScriptObject> playerLevelIconSo;

  engine::Ref<PlayerLevelBigReward> End;
  engine::Ref<PlayerLevelSmallReward> Head;
  engine::Template Templates_BigReward;
  engine::Template Templates_SmallReward;
  engine::Ref<ui::ScrollView> scrollRect;
  // Its pivot is on its lower edge.
  engine::Ref<ui::Rect> viewport;
  engine::Ref<ui::Rect> content;

  engine::Ref<ui::Button> CloseBtn;
  engine::Ref<ui::Button> UpgradeBtn;
  engine::Ref<ui::Button> NextBigUpgradeBtn;
  engine::Ref<ui::Image> NextBigUpgradeIcon;
  engine::Ref<ui::Image> SkillCoinIcon;
  engine::Ref<ui::Text> NextBigUpgradeStr;
  engine::Ref<ui::Text> PlayerLevelStr;
  engine::Ref<ui::Text> CurrentSkillCoinStr;
  engine::Ref<ui::Text> UpgradeCostStr;
  engine::Ref<ui::Text> FreeUpgradeStr;
  engine::Ref<engine::Object> MaxLevelStr;
  engine::Ref<ExchangePanel> exchangePanel;

  std::vector<engine::Ref<IPlayerLevelReward>> AllRewards;
  bool isInit = false;
  // The free step was taken since the popup opened.
  bool isShowGiftPanel = false;
  bool rowsAreAppearing = false;
  int nextBigUpgradeIdx = -1;
};

}  // namespace Tolvane
