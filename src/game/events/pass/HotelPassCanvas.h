#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/persistence/StoreDataGlobal.h"
#include "game/events/pass/HotelPassPreviewPanel.h"
#include "game/events/pass/PassScreen.h"

namespace ui {
class Text;
}  // namespace ui

namespace Tolvane {

class HotelPassConfBase;

namespace Daily {
struct RewardData;
}

namespace Pass {

class HotelPassItem;

// A store's pass: a row for every store level, each with a free reward and one on each of two tracks that are bought
// for the store. A row pays once the store reaches its level. The first paid track bought while adverts still show
// removes them, in place of its first row's reward. Its list holds one block for each area of the store's levels.
class HotelPassCanvas final : public PassScreen {
 public:
  static constexpr char kFirstCollectFreeReward[] = "FirstCollectFreeStorePassReward";
  static constexpr char kFirstOpenPreviewElitePass[] = "FirstOpenPreviewElitePass";
  static constexpr char kFirstStorePassOpen[] = "FirstStorePassOpen";

  static void Describe(engine::Fields<HotelPassCanvas>& fields);

  static std::string TitleOf(int storeIndex);
  static const Daily::RewardData& RewardOf(const HotelPassConfBase& table, StoreDataGlobal::PassReward cell);

  // At every store-scene start: sizes the saved rows to the table, and makes the screens ready.
  void Init();
  void Open() override;
  void Close() override;
  bool PausesCameraFocus() const override { return true; }

  void OnClickReward(HotelPassItem& row, StoreDataGlobal::PassTrack track);
  void OnClickPreviewExpertPass() override;
  void OnClickPreviewElitePass() override;
  void OnBuyExpertPass();
  void OnBuyElitePass();
  void OnBuyExpertPassSuccess();
  void OnBuyElitePassSuccess();
  // Opens the pass when something waits in it, once the elite offer has been seen.
  void CheckAndShow();

  void debugReset();
  void debugStartDiscount();

  std::string ExpertPassIapPrefix = "quib.fund.pro.store.";
  std::string EliteIapPrefix = "quib.fund.elite.store.";
  std::string ExpertPassDiscountIapPrefix = "quib.fund.pro.store.";
  std::string EliteDiscountIapPrefix = "quib.fund.elite.store.";

  std::string ExpertIapId;
  std::string EliteIapId;

 private:
  void OnWake() override;
  void OnLateUpdate() override;

  StoreDataGlobal& Store() const;
  void SetIapIds(bool discount);
  void RefreshPrices();
  void SetDiscountState();
  void StepDiscount();
  std::string DiscountTimeLeft() const;
  void OnTrackBought(StoreDataGlobal::PassTrack track);

  HotelPassPreviewPanelContainer PassPreview_Expert;
  HotelPassPreviewPanelContainer PassPreview_Elite;
  engine::Ref<ui::Text> Text_HotelPassTitle;
  engine::Ref<engine::Object> rootGameObject;
  std::string ShopName;
  bool isInit = false;
};

}  // namespace Pass
}  // namespace Tolvane
