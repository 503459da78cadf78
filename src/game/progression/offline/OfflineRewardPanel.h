#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/progression/map/Rebirth.h"

namespace ui {
class Button;
class Group;
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

class ChoseSceneCanvas;
class OfflineUpgradeItem;
class RebirthPanel;
struct OfflineRewardConfig;
struct StoreDataGlobal;

namespace Utils {
class StoreIndexSwitchObjects;
}

// What the map's panel tells of a store: the money waiting in it, its offline upgrades and its way to a rebirth.
class OfflineRewardPanel final : public engine::Component {
 public:
  using FillRateArea = Tolvane::FillRateArea;

  // Of a main store.
  static constexpr int RebirthMaxLevel = 2;

  static void Describe(engine::Fields<OfflineRewardPanel>& fields);

  void Init(int storeIdx);
  void RefreshOfflineRewardInfo();
  void ShowLimitAndSpeed() const;
  void ShowMaxTip(bool show) const;
  void OpenByCloseStoreBirth() const;

  // A yes from either of these tells the tutorial so. The second speaks of the first store, whichever is shown.
  bool IsRebirthOpen() const;
  bool IsTutorialRebirthOpen() const;

  // Of the store that is shown.
  int StoreIdx() const { return _storeIdx; }
  Tolvane::StoreDataGlobal& StoreDataGlobal() const;
  const Tolvane::OfflineRewardConfig& OfflineRewardConfig() const;
  const std::vector<int>& StoreRebrithThresholds() const;

 private:
  void OnWake() override;
  void OnUpdate() override;

  void SetStoreBaseInfo() const;
  void ShowIcons() const;
  void ShowRebirthProgress() const;
  void SetOfflineUpgrade();

  void CollectByAd();
  void CollectByDiamond();
  void Collect(const ui::Button& flyFrom, int icons);

  void StoreBrith();
  bool IsRebirthRowUnlocked() const;
  bool IsReachRebirthLevelCondition() const;
  bool IsReachMaxRebirthCount() const;

  float RefreshTime = 10;
  engine::Color DiamondActiveColor;
  engine::Color DiamondInActiveColor;
  std::vector<FillRateArea> fillRateAreas{{0, 0.16f}, {0.3f, 0.558f}, {0.677f, 1}};
  // The unlock row that opens rebirths in every store.
  int rebirthOpenStoreIdx = 1;
  int rebirthOpenBranch = 1;
  int rebirthOpenOrder = 130;
  std::string rebirthOpenId = "Shelf_Roll_2";

  engine::Ref<ChoseSceneCanvas> choseSceneCanvas;
  engine::Ref<RebirthPanel> _rebirthPanel;
  engine::Ref<engine::Object> BG1;
  engine::Ref<engine::Object> TopUIMainMode;
  engine::Ref<engine::Object> TopUIMainActivity;
  engine::Ref<engine::Object> GoBottom;
  engine::Ref<engine::Object> ExtraInfo;
  engine::Ref<Utils::StoreIndexSwitchObjects> storePictures;
  // Holds what cannot be done for the store being played, which the note explains.
  engine::Ref<ui::Group> CanvasGroup;
  engine::Ref<engine::Object> currentStoreNote;
  engine::Ref<ui::Text> Text_StoreName;
  engine::Ref<ui::Text> Text_StoreActivityName;
  engine::Ref<ui::Text> Text_StoreCounrty;
  engine::Ref<ui::Text> Text_StoreLevel;
  engine::Ref<ui::Text> Text_StoreActivityLevel;
  engine::Ref<ui::Text> Text_TotalStorageMoney;
  engine::Ref<ui::Text> Text_StorageMoneyLimit;
  engine::Ref<ui::Text> Text_OfflineRewardSpeed;
  engine::Ref<ui::Text> Text_DiamondCost;
  engine::Ref<ui::Text> Text_OfflineUpgradeMaxTip;
  engine::Ref<ui::Text> LocPara_RebrithTip;
  std::vector<engine::Ref<OfflineUpgradeItem>> UpgradeItems;
  std::vector<engine::Ref<ui::Image>> Img_MoneyIcons;
  std::vector<engine::Ref<ui::Image>> Img_SkillCoinIcons;
  engine::Ref<ui::Image> Img_DiamondIcon;
  engine::Ref<ui::Image> Img_ReBrithBar;
  engine::Ref<ui::Button> Btn_Diamond;
  engine::Ref<ui::Button> Btn_Ads;
  engine::Ref<ui::Button> Btn_ReBrith;

  engine::Ref<ui::Image> Mask;
  int _storeIdx = 0;
  int _diamondPrice = 0;
  float _time = 0;
};

}  // namespace Tolvane
