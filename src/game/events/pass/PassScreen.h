#pragma once

#include <string>
#include <utility>
#include <vector>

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

struct CurrencyIcons;
class HotelPassDiscountButton;

namespace Pass {

class HotelPassArea;

// What a store's pass and a festival's pass show alike: one long list with a block for each area of the pass's
// levels, a button that jumps to the end of the area in sight, and at the head the marks of the tracks bought or the
// buttons that offer them. Each pass says through its source which record and tables the list is drawn from.
class PassScreen : public PopCanvasPanelBase {
 public:
  // Content units from one level's row to the next, which the scroll targets count in.
  static constexpr int kRowHeight = 250;

  static void Describe(engine::Fields<PassScreen>& fields);

  virtual void OnClickPreviewExpertPass() = 0;
  virtual void OnClickPreviewElitePass() = 0;

  void OnJumpNextArea();
  // Both count from the top of the list: the first moves there at once, the second glides there.
  void Navigate(float distance);
  void NavigateTweened(float distance);

  bool IsDiscount() const { return isDiscount; }
  const std::vector<std::pair<int, int>>& AreaRanges() const { return AreaBeginEndPosList; }
  // The area whose scroll range holds the list's position, looked for from the area the pass opened at.
  int AreaAtScroll(bool noneIsFirst) const;
  float MaxScroll() const { return static_cast<float>(MaxHeight); }

  PassDiscountSchedule discountSchedule;

 protected:
  void OnWake() override;

  // Sizes the list to the areas of the pass's levels, with their scroll ranges computed afresh.
  void InitList();
  // Draws the list afresh from the area that holds the pass's level, with that level's row in view.
  void ShowFromArea(int area);
  void RefreshJumpButton();
  void HideJumpButton();
  void RefreshTrackButtons();
  void RefreshAllAreas();
  void ShowRewardIcons(const CurrencyIcons& money);
  void ShowDiscountBadges(const std::string& timeLeft);
  void FindDiscountButton();
  // The analytics of one cell paid, with the store it was paid in and the pass's level.
  void SendClaimEvent(int storeIndex, StoreDataGlobal::PassReward cell) const;

  PassSource source;
  std::vector<engine::Ref<ui::Image>> Imgs_Diamond;
  std::vector<engine::Ref<ui::Image>> Imgs_SkillCoin;
  std::vector<engine::Ref<ui::Image>> Imgs_Money;
  engine::Ref<ui::ScrollView> scrollRect;
  engine::Ref<HotelPassDiscountButton> discountButton;
  int AreaCount = 0;
  bool isDiscount = false;

 private:
  // The height of the list's view in the canvas's units, which the scroll targets count in.
  float ViewHeight() const;
  // How far the list's content can move.
  float Travel() const;
  // Where a row begins, from the top of the list, past the room above its area.
  float RowTop(int row) const;
  void GetAreaHeight();
  engine::Object* OnGetItemByIndex(ui::RecyclingList& list, int index);

  engine::Ref<ui::RecyclingList> areaList;
  engine::Ref<engine::Object> Obj_CollectExpertIcon;
  engine::Ref<engine::Object> Obj_CollectEliteIcon;
  engine::Ref<ui::Button> Btn_PreviewExpert;
  engine::Ref<ui::Button> Btn_PreviewElite;
  engine::Ref<engine::Object> BtnEffect_PreviewExpert;
  engine::Ref<engine::Object> BtnEffect_PreviewElite;
  engine::Ref<ui::Button> Btn_JumpNextArea;
  engine::Ref<ui::Text> Text_JumpNextArea;
  engine::Ref<ui::Image> Img_JumpNextArea;
  // The prize's count, in the prize's box under its picture.
  engine::Ref<ui::Text> Text_JumpNextAreaCount;
  engine::Ref<ui::Button> Btn_CloseAll;
  std::vector<engine::Ref<engine::Object>> Obj_DiscountRoot;
  std::vector<engine::Ref<ui::Text>> Text_DiscountTime;
  int FrontExtraSpaceHeight = 100;
  int BackExtraSpaceHeight = 25;

  std::vector<std::pair<int, int>> AreaBeginEndPosList;
  std::vector<engine::Ref<HotelPassArea>> hotelPassAreas;
  int JumpOffsetY = 400;
  int CurAreaIdx = 0;
  int MaxHeight = 0;
  bool isListReady = false;
};

}  // namespace Pass
}  // namespace Tolvane
