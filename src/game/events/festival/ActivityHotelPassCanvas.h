#pragma once

#include <string>
#include <vector>

#include "game/events/ActivityModeData.h"
#include "game/events/pass/PassScreen.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace Tolvane {

class ActivityClaimPanel;
class ActivityRankUI;

namespace Pass {
class HotelPassItem;
class HotelPassPreviewPanel;
}  // namespace Pass

// The festival's popup: the festival store's own pass, its leaderboard, and at the festival's end the one button that
// collects every prize that waits, after which the festival's data is thrown away. The pass is the store pass's rows
// and rules over the festival store's record and tables; its rows can be claimed only inside the festival store.
class ActivityHotelPassCanvas final : public Pass::PassScreen {
 public:
  static void Describe(engine::Fields<ActivityHotelPassCanvas>& fields);

  void Init();
  void Open() override;
  void Close() override;
  void ShowPass();
  void ShowPassFromActivityEntrance();
  void ShowRank();
  void ClickPass();
  void ClickRank();
  // Only once the festival is over; the whole claim reaches the disk in one save.
  void CollectAllReward();
  void UpdateRemainText();

  void OnClickReward(Pass::HotelPassItem& row, StoreDataGlobal::PassTrack track);
  void OnClickPreviewExpertPass() override;
  void OnClickPreviewElitePass() override;
  void OnBuyExpertPass();
  void OnBuyElitePass();
  void OnBuyExpertPassSuccess();
  void OnBuyElitePassSuccess();
  const std::string& ExpertIapId() const { return isDiscount ? ExpertPassDiscountIapID : ExpertPassIapID; }
  const std::string& EliteIapId() const { return isDiscount ? EliteDiscountIapID : EliteIapID; }

  std::string ExpertPassIapID = "quib.fund.pro.store.";
  std::string EliteIapID = "quib.fund.elite.store.";
  std::string ExpertPassDiscountIapID = "quib.fund.pro.store.";
  std::string EliteDiscountIapID = "quib.fund.elite.store.";

 private:
  void OnWake() override;
  void OnLateUpdate() override;
  void ReportClaim(int rank) const;
  void OnTrackBought(StoreDataGlobal::PassTrack track);
  void StepDiscount();
  // The previews' notes and buttons follow the festival's state while they stay open.
  void RefreshPrices();

  engine::Ref<ui::Text> Text_ActivityTitle;
  engine::Ref<ui::Text> Text_ActivityTime;
  engine::Ref<ui::Button> Btn_Pass;
  engine::Ref<ui::Button> Btn_Rank;
  engine::Ref<engine::Object> Obj_Pass;
  engine::Ref<engine::Object> Obj_Rank;
  engine::Ref<engine::Object> Obj_PassSelected;
  engine::Ref<engine::Object> Obj_RankSelected;
  engine::Ref<ui::Button> Btn_CollectAllReward;
  engine::Ref<engine::Object> ActivityInfoBar;
  engine::Ref<engine::Object> Obj_PassInteractBlock;
  engine::Ref<ActivityRankUI> ActivityRankUI;
  engine::Ref<ActivityClaimPanel> claimPanel;
  engine::Ref<Pass::HotelPassPreviewPanel> PreviewExpertPanel;
  engine::Ref<Pass::HotelPassPreviewPanel> PreviewElitePanel;
  ActivityStates shownState = ActivityStates::Init;
  // What the pass shows before the player has first entered the festival store.
  StoreDataGlobal untouchedRecord;

  bool isOpenFromActivityEntrance = false;
  bool isChangedToClaim = false;
  bool isInited = false;
};

}  // namespace Tolvane
