#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/persistence/StoreDataGlobal.h"
#include "game/events/pass/HotelPassPreviewPanel.h"
#include "game/events/pass/PassDiscount.h"
#include "game/events/pass/PassSource.h"
#include "game/interface/popups/PopCanvasPanelBase.h"

namespace ui {
class Button;
class Image;
class RecyclingList;
class ScrollView;
class Text;
}  // namespace ui

namespace Tolvane {

class HotelPassConfBase;
class HotelPassDiscountButton;

namespace Daily {
struct RewardData;
}

namespace Pass {

class HotelPassArea;
class HotelPassItem;

// A store's pass: a row for every store level, each with a free reward and one on each of two tracks that are bought
// for the store. A row pays once the store reaches its level. The first paid track bought while adverts still show
// removes them, in place of its first row's reward. Its list holds one block for each area of the store's levels.
class HotelPassCanvas final : public PopCanvasPanelBase {
 public:
  static constexpr char kFirstCollectFreeReward[] = "FirstCollectFreeStorePassReward";
  static constexpr char kFirstOpenPreviewElitePass[] = "FirstOpenPreviewElitePass";
  static constexpr char kFirstStorePassOpen[] = "FirstStorePassOpen";
  // Content units from one level's row to the next, which the scroll targets count in.
  static constexpr int kRowHeight = 250;

  static void Describe(engine::Fields<HotelPassCanvas>& fields);

  static std::string TitleOf(int storeIndex);
  static const Daily::RewardData& RewardOf(const HotelPassConfBase& table, StoreDataGlobal::PassReward cell);

  // At every store-scene start: sizes the saved rows to the table, and makes the screens ready.
  void Init();
  void Open() override;
  void Close() override;
  bool PausesCameraFocus() const override { return true; }

  void OnClickReward(HotelPassItem& row, StoreDataGlobal::PassTrack track);
  void OnClickPreviewExpertPass();
  void OnClickPreviewElitePass();
  void OnBuyExpertPass();
  void OnBuyElitePass();
  void OnBuyExpertPassSuccess();
  void OnBuyElitePassSuccess();
  // Opens the pass when something waits in it, once the elite offer has been seen.
  void CheckAndShow();
  void OnJumpNextArea();
  void Navigate(float distance);
  void NavigateTweened(float distance);

  bool IsDiscount() const { return isDiscount; }
  const std::vector<std::pair<int, int>>& AreaRanges() const { return AreaBeginEndPosList; }
  int AreaAtScroll(bool noneIsFirst) const;
  float MaxScroll() const { return static_cast<float>(MaxHeight); }

  void debugReset();
  void debugStartDiscount();

  std::string ExpertPassIapPrefix = "quib.fund.pro.store.";
  std::string EliteIapPrefix = "quib.fund.elite.store.";
  std::string ExpertPassDiscountIapPrefix = "quib.fund.pro.store.";
  std::string EliteDiscountIapPrefix = "quib.fund.elite.store.";
  PassDiscountSchedule discountSchedule;

  std::string ExpertIapId;
  std::string EliteIapId;

 private:
  void OnWake() override;
  void OnLateUpdate() override;

  StoreDataGlobal& Store() const;
  // The screen's height in the canvas's units, which the scroll targets count in.
  float CanvasHeight() const;
  void SetIapIds(bool discount);
  void RefreshPrices();
  void GetAreaHeight();
  engine::Object* OnGetItemByIndex(ui::RecyclingList& list, int index);
  void RefreshJumpButton();
  void SetDiscountState();
  void StepDiscount();
  std::string DiscountTimeLeft() const;
  void OnTrackBought(StoreDataGlobal::PassTrack track);
  void RefreshTrackButtons();
  void RefreshAllAreas();
  void SendClaimEvent(const Daily::RewardData& reward, StoreDataGlobal::PassTrack track) const;

  HotelPassPreviewPanelContainer PassPreview_Expert;
  HotelPassPreviewPanelContainer PassPreview_Elite;
  engine::Ref<ui::RecyclingList> areaList;
  engine::Ref<engine::Object> Obj_CollectExpertIcon;
  engine::Ref<engine::Object> Obj_CollectEliteIcon;
  engine::Ref<ui::Button> Btn_PreviewExpert;
  engine::Ref<ui::Button> Btn_PreviewElite;
  engine::Ref<engine::Object> BtnEffect_PreviewExpert;
  engine::Ref<engine::Object> BtnEffect_PreviewElite;
  engine::Ref<ui::Button> Btn_JumpNextArea;
  engine::Ref<ui::Button> Btn_CloseAll;
  engine::Ref<ui::ScrollView> scrollRect;
  std::vector<engine::Ref<ui::Image>> Imgs_Diamond;
  std::vector<engine::Ref<ui::Image>> Imgs_SkillCoin;
  std::vector<engine::Ref<ui::Image>> Imgs_Money;
  std::vector<engine::Ref<engine::Object>> Obj_DiscountRoot;
  std::vector<engine::Ref<ui::Text>> Text_DiscountTime;
  engine::Ref<ui::Text> Text_JumpNextArea;
  engine::Ref<ui::Image> Img_JumpNextArea;
  engine::Ref<ui::Text> Text_HotelPassTitle;
  engine::Ref<engine::Object> rootGameObject;

  int FrontExtraSpaceHeight = 100;
  int BackExtraSpaceHeight = 25;
  int AreaCount = 0;
  std::vector<std::pair<int, int>> AreaBeginEndPosList;
  std::vector<engine::Ref<HotelPassArea>> hotelPassAreas;
  int JumpOffsetY = 400;
  int CurAreaIdx = 0;
  int MaxHeight = 0;
  std::string ShopName;

  bool isDiscount = false;
  bool isInit = false;
  bool isListReady = false;
  engine::Ref<HotelPassDiscountButton> discountButton;
  PassSource source;
};

}  // namespace Pass
}  // namespace Tolvane
