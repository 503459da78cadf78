#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "game/interface/popups/PopCanvasPanelBase.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

// Announces a new store level. Its reward is already in the wallet; an advert or diamonds pay it a second time.
class StoreUpgradeCanvas final : public PopCanvasPanelBase {
 public:
  // The tutorial id of having closed this popup once.
  static constexpr char kFirstCloseId[] = "FirstStoreUpgradeAdButtonClicked";

  static void Describe(engine::Fields<StoreUpgradeCanvas>& fields);

  void Show(int oldLevel, int newLevel);
  // Opens it on the reward of the last Show, priced against the wallet as it is now.
  void ReShow();
  // Closing without a choice takes the reward as it is.
  void Close() override;
  bool PausesCameraFocus() const override { return true; }

 private:
  void OnWake() override;

  void ShowReward(int level);
  void GetNormalRewardMoney();
  void WatchAdGetDouble();
  void GetDoubleByCostDiamond();
  void PayAgain(const std::string& reason) const;
  void CloseDoubled();
  void FlyReward(int moneyIcons, int tokenIcons);

  engine::Ref<ui::Text> LevelStr;
  engine::Ref<ui::Text> MoneyStr;
  engine::Ref<ui::Text> TokenStr;
  engine::Ref<ui::Text> DiamondStr;
  engine::Ref<ui::Button> AdsBtn;
  engine::Ref<ui::Button> DiamondBtn;
  engine::Ref<ui::Button> NormalBtn;
  engine::Ref<ui::Image> MoneyImg;
  engine::Ref<ui::Image> TokenImg;
  engine::Ref<ui::Image> DiamondImg;
  // Holds the skill coins' icon and text, and is hidden when there are none.
  engine::Ref<engine::Object> tokenCell;
  engine::Ref<engine::Object> adIcon;
  engine::Ref<engine::Object> freeStr;
  engine::Color DiamondActiveColor;
  engine::Color DiamondInActiveColor;

  int _rewardMoney = 0;
  int _rewardToken = 0;
  int _diamondPrice = 0;
  bool awaitsChoice = false;
  engine::Subscription backFromShop;
};

}  // namespace Tolvane
