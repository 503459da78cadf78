#pragma once

#include <array>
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

class Unlockable;

// Lets the player pick the look of a shelf that has just gone up a level: one of two plain ones, or the advanced one,
// which brings more stars and costs diamonds or an advert.
class ChoseUpgradeCanvas final : public PopCanvasPanelBase {
 public:
  // What the three looks have in common.
  struct Card {
    static void Describe(engine::Fields<Card>& fields);

    engine::Ref<ui::Button> PreviewBtn;
    engine::Ref<ui::Image> PreviewImg;
    engine::Ref<ui::Text> RewardStar;
    engine::Ref<ui::Text> RewardSlot;
    engine::Ref<engine::Object> SelectImg;
  };

  static void Describe(engine::Fields<ChoseUpgradeCanvas>& fields);

  // Grants the level's plain stars and opens. A shelf that still waits for its choice gets the first look.
  void Init(Unlockable& upgradeTarget);
  void Open() override;
  // Opens it again for the shelf that still waits, priced against the wallet as it is now.
  void ReShow();
  // Closing without a choice takes the first look.
  void Close() override;
  bool PausesCameraFocus() const override { return true; }

 private:
  static constexpr int kAdvanced = 2;

  void OnWake() override;
  void OnFocus(bool /*focused*/) override { TutorialComplete(); }
  void OnQuit() override { TutorialComplete(); }

  void ShowCards(int level, int addedSlots);
  void ShowPrices();
  void MarkSelected(int type);
  void PreiviousUpgrade(int type);
  void NormalLevelUpOne() { OnUpgradeSelected(0); }
  void NormalLevelUpTwo() { OnUpgradeSelected(1); }
  void SpendDiamondLevelUp();
  void WatchAdLevelUp();
  void GrantAdvancedStars() const;
  void OnUpgradeSelected(int type);
  void TutorialComplete() const;
  bool AwaitsChoice() const { return isUndecided && UpgradeTarget; }
  int StarsFor(int type) const { return type == kAdvanced ? _advanceUpgradeStar : _normalUpgradeStar; }

  std::string SoundName = "CommonClick";
  engine::Color Color_DiamondEnough;
  engine::Color Color_DiamondNotEnough;
  engine::Ref<ui::Text> LevelStr;
  engine::Ref<ui::Text> DiamondCostStr;
  std::array<Card, 3> cards;
  engine::Ref<ui::Button> NormalUpgradeOneBtn;
  engine::Ref<ui::Button> NormalUpgradeTwoBtn;
  engine::Ref<ui::Button> AdvanceUpgradeAdBtn;
  engine::Ref<ui::Button> AdvanceUpgradeDiamondBtn;
  engine::Ref<ui::Image> AdvanceUpgradeDiamondImg;
  // The two faces of the advert button: the first advanced look of an account is free.
  engine::Ref<engine::Object> WatchAdRoot;
  engine::Ref<engine::Object> NoWatchAdRoot;
  engine::Ref<engine::Object> StarStarAnchor;

  engine::Ref<Unlockable> UpgradeTarget;
  bool isUndecided = false;
  int _diamondPrice = 3;
  int _normalUpgradeStar = 0;
  int _advanceUpgradeStar = 0;
  engine::Subscription backFromShop;
};

}  // namespace Tolvane
