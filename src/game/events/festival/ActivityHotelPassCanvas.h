#pragma once

#include <string>
#include <vector>

#include "game/events/pass/PassDiscount.h"
#include "game/events/pass/PassSource.h"
#include "game/interface/popups/PopCanvasPanelBase.h"

namespace ui {
class Button;
class RecyclingList;
class ScrollView;
class Text;
}  // namespace ui

namespace Tolvane {

class ActivityClaimPanel;
class ActivityRankUI;
class HotelPassDiscountButton;

namespace Pass {
class HotelPassArea;
class HotelPassItem;
class HotelPassPreviewPanel;
}  // namespace Pass

// The festival's popup: the festival store's own pass, its leaderboard, and at the festival's end the one button that
// collects every prize that waits, after which the festival's data is thrown away. The pass is the store pass's rows
// and rules over the festival store's record and tables; its rows can be claimed only inside the festival store.
class ActivityHotelPassCanvas final : public PopCanvasPanelBase {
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
  void OnClickPreviewExpertPass();
  void OnClickPreviewElitePass();
  void OnBuyExpertPass();
  void OnBuyElitePass();
  void OnBuyExpertPassSuccess();
  void OnBuyElitePassSuccess();
  bool IsDiscount() const { return isDiscount; }
  const std::string& ExpertIapId() const { return isDiscount ? ExpertPassDiscountIapID : ExpertPassIapID; }
  const std::string& EliteIapId() const { return isDiscount ? EliteDiscountIapID : EliteIapID; }

  std::string ExpertPassIapID = "quib.fund.pro.store.";
  std::string EliteIapID = "quib.fund.elite.store.";
  std::string ExpertPassDiscountIapID = "quib.fund.pro.store.";
  std::string EliteDiscountIapID = "quib.fund.elite.store.";
  PassDiscountSchedule discountSchedule;

 private:
  void OnWake() override;
  void OnLateUpdate() override;
  void ReportClaim(int rank) const;
  engine::Object* OnGetItemByIndex(ui::RecyclingList& list, int index);
  void RefreshTrackButtons();
  void RefreshAllAreas();
  void OnTrackBought(StoreDataGlobal::PassTrack track);
  void StepDiscount();
  void Navigate(float distance);

  engine::Ref<ui::Text> Text_ActivityTitle;
  engine::Ref<ui::Text> Text_ActivityTime;
  engine::Ref<ui::Button> Btn_CloseAll;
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
  engine::Ref<ui::RecyclingList> areaList;
  engine::Ref<ui::ScrollView> scrollRect;
  engine::Ref<engine::Object> Obj_CollectExpertIcon;
  engine::Ref<engine::Object> Obj_CollectEliteIcon;
  engine::Ref<ui::Button> Btn_PreviewExpert;
  engine::Ref<ui::Button> Btn_PreviewElite;
  engine::Ref<engine::Object> BtnEffect_PreviewExpert;
  engine::Ref<engine::Object> BtnEffect_PreviewElite;
  std::vector<engine::Ref<engine::Object>> Obj_DiscountRoot;
  std::vector<engine::Ref<ui::Text>> Text_DiscountTime;
  engine::Ref<Pass::HotelPassPreviewPanel> PreviewExpertPanel;
  engine::Ref<Pass::HotelPassPreviewPanel> PreviewElitePanel;
  int FrontExtraSpaceHeight = 100;
  int BackExtraSpaceHeight = 25;

  Pass::PassSource source;
  std::vector<engine::Ref<Pass::HotelPassArea>> hotelPassAreas;
  engine::Ref<HotelPassDiscountButton> discountButton;
  int AreaCount = 0;
  bool isListReady = false;
  bool isDiscount = false;

  bool isOpenFromActivityEntrance = false;
  bool isChangedToClaim = false;
  bool isInited = false;
};

}  // namespace Tolvane
