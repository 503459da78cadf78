/*
 * Draws the scrolling reward list that the passes share and works out where it should stand.
 * InitList sizes the blocks from the source's thresholds and rebirth level, ShowFromArea places
 * the list at the pass's level, and the jump button glides on to the end of the area in view.
 * GetAreaHeight fills the scroll ranges that the jump code reads, so it must run again when the
 * thresholds, the rebirth level or the view's height change. The source must be filled in before
 * the list is built.
 */
#include "game/events/pass/PassScreen.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/data/config/HotelPassConfBase.h"
#include "game/data/config/IconAssets.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/pass/HotelPassArea.h"
#include "game/events/pass/HotelPassCanvas.h"
#include "game/interface/hud/OfferButtons.h"
#include "game/interface/hud/UIManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane::Pass {

void PassScreen::Describe(engine::Fields<PassScreen>& fields) {
  fields.Inherit<PopCanvasPanelBase>();
  ENGINE_FIELDS(fields, discountSchedule, areaList, scrollRect, Obj_CollectExpertIcon, Obj_CollectEliteIcon,
                Btn_PreviewExpert, Btn_PreviewElite, BtnEffect_PreviewExpert, BtnEffect_PreviewElite, Btn_JumpNextArea,
                Text_JumpNextArea, Img_JumpNextArea, Text_JumpNextAreaCount, Btn_CloseAll, Imgs_Diamond, Imgs_SkillCoin,
                Imgs_Money, Obj_DiscountRoot, Text_DiscountTime, FrontExtraSpaceHeight, BackExtraSpaceHeight);
}

float PassScreen::ViewHeight() const { return ui::PlacementOf(scrollRect->GetObject()).size.y; }

void PassScreen::OnWake() {
  PopCanvasPanelBase::OnWake();
  Btn_CloseAll->onClick.Add(*this, [this] { Close(); });
  Btn_PreviewExpert->onClick.Add(*this, [this] { OnClickPreviewExpertPass(); });
  Btn_PreviewElite->onClick.Add(*this, [this] { OnClickPreviewElitePass(); });
  Btn_JumpNextArea->onClick.Add(*this, &PassScreen::OnJumpNextArea);
}

void PassScreen::InitList() {
  const std::vector<int>& thresholds = source.levels().StoreRebrithThresholds;
  AreaCount = static_cast<int>(thresholds.size());
  GetAreaHeight();
  // Reads the source anew at each call, so the lengths can follow a changed rebirth level. RowTop
  // adds up the same layout heights, which keeps its scroll targets in line with the blocks.
  areaList->SetLengths([this](int area) {
    return HotelPassAreaLayout::Of(area, source.levels().StoreRebrithThresholds, source.record().RebirthLevel,
                                   FrontExtraSpaceHeight, BackExtraSpaceHeight)
        .Height(kRowHeight);
  });
  // The item callback is handed over once; later calls only change the count.
  if (!isListReady) {
    areaList->Init(AreaCount, [this](ui::RecyclingList& list, int index) { return OnGetItemByIndex(list, index); });
    isListReady = true;
  } else {
    areaList->SetCount(AreaCount);
  }
}

void PassScreen::GetAreaHeight() {
  AreaBeginEndPosList.clear();
  // The pass is a window over the store, so its list's view, not the whole screen, is what a jump lands within: an
  // area's last row a quarter down the view, the last row of all in its middle.
  const int view = static_cast<int>(ViewHeight());
  JumpOffsetY = view / 4;
  const std::vector<int>& thresholds = source.levels().StoreRebrithThresholds;
  const int rebirths = source.record().RebirthLevel;
  // The sum in a is never reset, since the extra space above one area pushes down all the later
  // ones too. With thresholds 10 and 20, rebirth level 0, extra space 100 and a view of 1600, the
  // ends are 2500 + 100 - 400 = 2200 and 5000 + 200 - 400 = 4800.
  int a = 100, begin = 0;
  for (int area = 0; area < std::ssize(thresholds); ++area) {
    if (area > rebirths) a += FrontExtraSpaceHeight;
    const int end = thresholds[area] * kRowHeight + a - JumpOffsetY;
    AreaBeginEndPosList.emplace_back(begin, end);
    begin = end;
  }
  // In the same example this gives 5000 + 200 - 800 = 4400.
  MaxHeight = thresholds.empty() ? 0 : thresholds.back() * kRowHeight + a - view / 2;
}

engine::Object* PassScreen::OnGetItemByIndex(ui::RecyclingList& list, int index) {
  if (index < 0 || index >= AreaCount) return nullptr;
  engine::Object& block = list.NewItem();
  HotelPassArea& area = block.Require<HotelPassArea>();
  // Only a block not met before is initialized and recorded, so RefreshAllAreas visits each one
  // once. SetItemData below runs every time, because a reused block may now stand for another
  // area.
  if (std::ranges::find(hotelPassAreas, engine::Ref(&area)) == hotelPassAreas.end()) {
    area.Init(FrontExtraSpaceHeight, BackExtraSpaceHeight, source);
    hotelPassAreas.emplace_back(area);
  }
  area.SetItemData(index);
  return &block;
}

void PassScreen::ShowFromArea(int area) {
  // AreaAtScroll starts its search from this area.
  CurAreaIdx = area;
  GetAreaHeight();
  areaList->Refresh();
  // The row of the level before the store's comes first, whole: a row cut by the list's top would stand half hidden
  // under the tracks' heads. Up to level 1 the list opens at its start.
  const int level = source.record().StoreLevel();
  Navigate(level <= 1 ? 0.f : RowTop(level - 1));
  RefreshTrackButtons();
}

// For each track the bought mark and the offer button with its effect exclude each other, by the
// flags in the source's record.
void PassScreen::RefreshTrackButtons() {
  const StoreDataGlobal& store = source.record();
  Obj_CollectExpertIcon->SetActive(store.IsBuyStoreExpertPass);
  Obj_CollectEliteIcon->SetActive(store.IsBuyStoreElitePass);
  Btn_PreviewExpert->GetObject().SetActive(!store.IsBuyStoreExpertPass);
  Btn_PreviewElite->GetObject().SetActive(!store.IsBuyStoreElitePass);
  BtnEffect_PreviewExpert->SetActive(!store.IsBuyStoreExpertPass);
  BtnEffect_PreviewElite->SetActive(!store.IsBuyStoreElitePass);
}

void PassScreen::RefreshAllAreas() {
  for (const auto& area : hotelPassAreas) {
    if (area) area->RefreshAll();
  }
}

void PassScreen::ShowRewardIcons(const CurrencyIcons& money) {
  const InstanceManager& scene = *InstanceManager::Instance();
  for (const auto& image : Imgs_Diamond) image->SetSprite(scene.RewardIconSo->GetIconById(PersistenceData::DIAMOND));
  for (const auto& image : Imgs_SkillCoin)
    image->SetSprite(scene.RewardIconSo->GetIconById(PersistenceData::SKILLCOIN));
  for (const auto& image : Imgs_Money) image->SetSprite(money.SmallIcon);
}

void PassScreen::ShowDiscountBadges(const std::string& timeLeft) {
  // The badges are switched both ways, but timeLeft is used only while a discount is on.
  for (const auto& root : Obj_DiscountRoot) root->SetActive(isDiscount);
  if (isDiscount) {
    for (const auto& text : Text_DiscountTime) text->SetText(timeLeft);
  }
}

void PassScreen::FindDiscountButton() {
  // Once found, the button is kept; until then each call searches again. Inactive objects are
  // included, as a hidden button would otherwise be missed.
  if (UIManager* hud = UIManager::Instance(); hud && !discountButton) {
    discountButton = hud->GetObject().GetInChildren<HotelPassDiscountButton>(engine::Inactive::Include);
  }
}

// Adds the full heights of the areas before the row's own, then the offset within that area. With
// begin 10 and top 100, row 12 lies 100 + 2 * 250 = 600 below its area's start. The layout's end
// is exclusive, and a row past the last area gives the height of the whole list.
float PassScreen::RowTop(int row) const {
  const std::vector<int>& thresholds = source.levels().StoreRebrithThresholds;
  float top = 0;
  for (int area = 0; area < std::ssize(thresholds); ++area) {
    const HotelPassAreaLayout layout = HotelPassAreaLayout::Of(area, thresholds, source.record().RebirthLevel,
                                                               FrontExtraSpaceHeight, BackExtraSpaceHeight);
    if (row < layout.end) return top + static_cast<float>(layout.top + (row - layout.begin) * kRowHeight);
    top += layout.Height(kRowHeight);
  }
  return top;
}

// The floor of 0 covers a list shorter than its view: a negative upper bound would make the
// std::clamp calls that use this undefined.
float PassScreen::Travel() const {
  return std::max(scrollRect->content->Size().y - ui::PlacementOf(scrollRect->GetObject()).size.y, 0.f);
}

// The Expert track is reported as "Pro", unlike its name in the code. The level sent is the pass's
// level at the time of sending.
void PassScreen::SendClaimEvent(int storeIndex, StoreDataGlobal::PassReward cell) const {
  const auto passType = [](StoreDataGlobal::PassTrack track) {
    switch (track) {
      case StoreDataGlobal::PassTrack::Expert:
        return "Pro";
      case StoreDataGlobal::PassTrack::Elite:
        return "Elite";
      case StoreDataGlobal::PassTrack::Free:
        break;
    }
    return "Free";
  };
  Analytics::CreateEvent("shop_pass_reward", Analytics::ReportLevel::Basic)
      .Record("i_store_idx", int64_t{storeIndex})
      .Record("i_store_level", int64_t{source.record().StoreLevel()})
      .Record("s_reward_type", HotelPassCanvas::RewardOf(source.table(), cell).GetRewardTypeString())
      .Record("s_pass_type", std::string(passType(cell.track)))
      .Send(Analytics::ReportPlatform::EventAnalytics);
}

void PassScreen::Navigate(float distance) {
  // Ends leftover scrolling, which could carry the content off the target.
  scrollRect->StopMovement();
  scrollRect->content->at.y = std::clamp(distance, 0.f, Travel());
}

// Counts the other way from Navigate. A target past the list's end stops at the end, where the list would spring
// back to after a drag.
void PassScreen::NavigateTweened(float distance) {
  scrollRect->StopMovement();
  // Ends an earlier glide, so that two quick presses do not leave two tweens pulling at the same
  // content. The button is refreshed only on arrival, because its prize depends on the scroll
  // position.
  tween::Kill(*scrollRect->content);
  tween::MoveAnchoredY(*scrollRect->content, std::clamp(-distance, 0.f, Travel()), 0.5f)
      .Ease(Ease::InQuart)
      .OnComplete(WhileAlive(*this, [this] { RefreshJumpButton(); }));
}

// Both ends of a range are exclusive, so a position of 0 or right on a boundary matches no area.
// Then noneIsFirst chooses between the first area and the last. An opening area beyond the ranges
// gives 0 in either case.
int PassScreen::AreaAtScroll(bool noneIsFirst) const {
  const float y = scrollRect->content->at.y;
  if (CurAreaIdx >= std::ssize(AreaBeginEndPosList)) return 0;
  for (int area = CurAreaIdx; area < std::ssize(AreaBeginEndPosList); ++area) {
    const auto [begin, end] = AreaBeginEndPosList[area];
    if (static_cast<float>(begin) < y && y < static_cast<float>(end)) return area;
  }
  return noneIsFirst ? 0 : static_cast<int>(AreaBeginEndPosList.size()) - 1;
}

void PassScreen::RefreshJumpButton() {
  if (AreaBeginEndPosList.empty()) return HideJumpButton();
  const int current = AreaAtScroll(false);
  if (scrollRect->NormalizedPosition() <= 0.05f) return HideJumpButton();
  // At the top of the list the position is 0, which lies in no range, and AreaAtScroll(false)
  // would answer with the last area.
  const int area = scrollRect->content->at.y <= 0 ? 0 : current;
  const int lastRow = source.levels().GetBeginAndEndStoreLevelThreshold(area).second - 1;
  const HotelPassConfBase& table = source.table();
  // A threshold of 20 leads to row 19, but a table of 15 rows holds it to 14. The inner max keeps
  // the upper bound from dropping below 0 when the table is empty.
  const int row = std::clamp(lastRow, 0, std::max(table.TotalConfigCount() - 1, 0));
  const Daily::RewardData& reward = table.ElitePassRewardConf.at(row);
  // "Level 8: 1" reads on from the label into the prize's box, where the count stands under its picture, so that "8: 1"
  // is not taken for a time or a ratio.
  Text_JumpNextArea->SetText(engine::Format("{0} {1}:", TranslateUtil::GetTranslationByKey("Level"), row));
  Text_JumpNextAreaCount->SetText(reward.GetHotelRewardCountString());
  Img_JumpNextArea->SetSprite(source.isFestival ? reward.GetActivityRewardIcon() : reward.GetRewardIcon());
  Btn_JumpNextArea->GetObject().SetActive(true);
}

void PassScreen::HideJumpButton() { Btn_JumpNextArea->GetObject().SetActive(false); }

void PassScreen::OnJumpNextArea() {
  OnClick();
  if (AreaBeginEndPosList.empty()) return;
  const int area = AreaAtScroll(true);
  // The last area stops at MaxHeight. The others go 10 units past their end, because the ranges
  // exclude their ends: from an end of 2200 the target 2210 lies inside the next area, so the next
  // press goes on from there.
  const float target = area == std::ssize(AreaBeginEndPosList) - 1
                           ? static_cast<float>(MaxHeight)
                           : static_cast<float>(AreaBeginEndPosList[area].second + 10);
  // Negated because NavigateTweened flips the sign back before it clamps.
  NavigateTweened(-target);
}

}  // namespace Tolvane::Pass
