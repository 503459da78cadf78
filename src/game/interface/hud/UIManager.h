#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/interface/hud/HudBar.h"

namespace ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

class AddButtonBase;
class MoneyVeiw;
class PackButtonManager;
class ThiefIndicator;

// The HUD of a store. Other screens hide and show it, whole or in part, through this.
class UIManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<UIManager>& fields);
  // Null unless a store scene is live.
  static engine::Ref<UIManager> Instance();

  // At once, for screens that cover everything.
  void EnableAllUI(bool enable);
  // The same for screens that can overlap: the HUD comes back when the last of them has gone.
  void SetCoveredBy(const engine::Component& screen, bool isCovered);
  bool IsCovered() const { return !coveringScreens.empty(); }
  void EnableTopCurrencyBar(bool enable, bool isFade) { currencyBar.Enable(enable, isFade); }
  void EnableStoreLevelBar(bool enable, bool isFade) { storeLevelBar.Enable(enable, isFade); }
  void EnableSideUI(bool enable);
  void EnableTutorialUI(bool enable);
  bool TutorialHasAnyOpenMask() const { return isTutorialMaskOpen && isTutorialMaskOpen(); }
  void EnableVoucher(bool enable);
  void ShowSkillCoinsAndDiamonds();
  // The "+" buttons and the pass button, for popups that leave the counters showing.
  void SetAddButton(bool enable);
  void StorePassBtnState(bool enable);
  void CheckStorePassState();
  void SetDailyTaskRedPoint(bool enable);
  void SerPlayLevelRedPoint(bool enable);
  static void UpdateButtonText(const ui::Button& button, std::string newText);

  bool TotalEnable() const { return EnableForUnlocker && EnableForCoolStartGame; }

  // The buttons are inert while the player pays into a pad, and during the opening sequence.
  bool EnableForUnlocker = true;
  bool EnableForCoolStartGame = true;

  // Set by the tutorial, in a scene that has one.
  engine::Ref<ui::Canvas> tutorialHintCanvas;
  std::function<bool()> isTutorialMaskOpen;
  bool isForceEnableTutorialCanvas = false;

  engine::Signal<> OnStoreUpgradeCanvasOpen;
  engine::Signal<> OnStoreUpgradeCanvasClose;
  engine::Signal<> OnChoseUpgradeCanvasOpen;
  engine::Signal<> OnChoseUpgradeCanvasClose;

  engine::Ref<MoneyVeiw> MoneyView;
  engine::Ref<Tolvane::PackButtonManager> PackButtonManager;
  engine::Ref<ThiefIndicator> thiefIndicator;
  engine::Ref<ui::Button> MapBtn;
  engine::Ref<engine::Object> SkillCoinRoot;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  void FollowWallet();
  void UpdateDiamond(int value) const;
  void UpdateSkillCoin(int value) const;
  void UpdateTempUnlockManagerVoucher(int value) const;
  void UpdateUnlockManagerVoucher(int value) const;
  void ShowCurrencyIcons() const;
  void ShowWhatIsEarned() const;

  // Plain containers: showing the HUD activates them all.
  std::vector<engine::Ref<engine::Object>> TopUIs;
  std::vector<engine::Ref<engine::Object>> AllChildrenButtonCloseObjects;
  engine::Ref<ui::Group> StoreLevelBar;
  engine::Ref<ui::Group> CurrencyBar;
  engine::Ref<ui::Canvas> SideUI;
  engine::Ref<AddButtonBase> AddMoneyButton;
  engine::Ref<AddButtonBase> AddGemButton;

  engine::Ref<ui::Button> ActivityRebirthBtn;
  engine::Ref<ui::Button> DailyTaskBtn;
  engine::Ref<ui::Button> ActivityRankBtn;
  engine::Ref<ui::Button> PlayerLevelBtn;
  engine::Ref<ui::Button> StorePassBtn;
  engine::Ref<engine::Object> StorePassRedPoint;
  engine::Ref<engine::Object> DailyTaskRedPoint;
  engine::Ref<engine::Object> PlayerLevelRedPoint;

  engine::Ref<engine::Object> DiamondRoot;
  engine::Ref<ui::Text> DiamondStr;
  engine::Ref<ui::Image> DiamondImg;
  engine::Ref<ui::Text> SkillCoinStr;
  engine::Ref<ui::Image> SkillCoinImg;
  engine::Ref<engine::Object> TempUnlockManagerVoucherRoot;
  engine::Ref<ui::Text> TempUnlockManagerVoucherStr;
  engine::Ref<ui::Image> TempUnlockManagerVoucherImg;
  engine::Ref<engine::Object> UnlockManagerVoucherRoot;
  engine::Ref<ui::Text> UnlockManagerVoucherStr;
  engine::Ref<ui::Image> UnlockManagerVoucherImg;

  std::vector<engine::Ref<ui::Button>> AllButtons;
  std::vector<engine::Ref<const engine::Component>> coveringScreens;
  HudBar currencyBar;
  HudBar storeLevelBar;
};

}  // namespace Tolvane
