/*
 * Works out which pass rows belong to an area and fills one block of the list with them. Init must
 * come first: it stores the pass source and measures the row prefab. SetItemData then turns an
 * area index into a HotelPassAreaLayout, sizes the block from it and binds pooled HotelPassItem
 * objects, so the same block can be given another area later. RefreshAll redraws those items
 * without laying them out again.
 */
#include "game/events/pass/HotelPassArea.h"

#include "engine/core/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/config/HotelPassConfBase.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/events/pass/HotelPassItem.h"

namespace Tolvane::Pass {

// Each threshold is the last row of its area, while end is one past it. With thresholds {4, 9,
// 14}, area 1 gets begin 5 and end 10, which is rows 5 to 9. At 0 rebirths it is veiled, so with a
// front space of 100 and rows of 250 its height is 100 + 5 * 250 = 1350.
HotelPassAreaLayout HotelPassAreaLayout::Of(int area, const std::vector<int>& thresholds, int rebirths,
                                            int frontExtraSpace, int backExtraSpace) {
  HotelPassAreaLayout layout;
  const int last = static_cast<int>(thresholds.size()) - 1;
  // With no thresholds last is -1; the inner max keeps the clamp's bounds in order, and begin and
  // end both come out 0.
  const int index = std::clamp(area, 0, std::max(last, 0));
  layout.begin = index == 0 ? 0 : thresholds.at(index - 1) + 1;
  layout.end = thresholds.empty() ? 0 : thresholds.at(index) + 1;
  layout.isVeiled = area > rebirths;
  layout.isLast = area == last;
  layout.top = area == 0 || layout.isVeiled ? frontExtraSpace : 0;
  layout.bottom = layout.isLast ? backExtraSpace : 0;
  return layout;
}

void HotelPassArea::Describe(engine::Fields<HotelPassArea>& fields) {
  ENGINE_FIELDS(fields, FrontExtraSpaceHeight, BackExtraSpaceHeight, SingleRewardItemHeight, Obj_Mask,
                Obj_ExtraSpaceImg, Obj_BackExtraSpaceImg, Obj_ActibeBar, Tras_FrontExtraSpace, Tras_BackExtraSpace,
                Prefabs_hotelPassItem, UnLockAreaTip, VLayoutGroup);
}
ENGINE_REGISTER(HotelPassArea);

void HotelPassArea::Init(int front, int back, const PassSource& from) {
  // Only the address is kept, so the source must outlive this block.
  source = &from;
  FrontExtraSpaceHeight = front;
  BackExtraSpaceHeight = back;
  const ui::Rect& block = ui::Rect::Of(GetObject());
  width = block.size.x;
  height = block.size.y;
  ui::Rect::Of(*Tras_FrontExtraSpace).size.y = static_cast<float>(front);
  ui::Rect::Of(*Tras_BackExtraSpace).size.y = static_cast<float>(back);
  if (const ui::Rect* row = Prefabs_hotelPassItem.Prototype().Get<ui::Rect>()) SingleRewardItemHeight = row->size.y;
}

void HotelPassArea::SetItemData(int index) {
  idx = index;
  const StoreLevelConfigDatabase& levels = source->levels();
  const StoreDataGlobal& store = source->record();
  const HotelPassAreaLayout layout = HotelPassAreaLayout::Of(idx, levels.StoreRebrithThresholds, store.RebirthLevel,
                                                             FrontExtraSpaceHeight, BackExtraSpaceHeight);
  const int rows = layout.end - layout.begin;
  const int level = store.StoreLevel();

  Tras_FrontExtraSpace->SetActive(layout.top > 0);
  Tras_BackExtraSpace->SetActive(layout.bottom > 0);
  Obj_BackExtraSpaceImg->SetActive(layout.isLast && level - 1 < layout.end);
  height = layout.Height(SingleRewardItemHeight);
  ui::Rect::Of(GetObject()).size = {width, height};
  GetObject().SetName("HotelPassArea_" + std::to_string(idx));
  GetObject().SetSiblingIndex(idx);
  Obj_Mask->SetActive(layout.isVeiled);
  const bool isShut = source->IsShut();
  Obj_ExtraSpaceImg->SetActive(layout.isVeiled || isShut);
  Obj_ActibeBar->SetActive(!isShut && level - 1 >= layout.begin);
  // A veiled area says what opens it; one that waits only for the festival to begin says that.
  UnLockAreaTip->SetKey(layout.isVeiled ? "HotelPass_AreaTip" : "HotelPass_AreaShut");
  // An area is veiled while its index exceeds the rebirths, so the index is also the number of
  // rebirths that opens it.
  UnLockAreaTip->SetParameter("0", std::to_string(idx));

  const HotelPassConfBase& table = source->table();
  for (int k = 0; k < rows; ++k) {
    if (k == std::ssize(hotelPassItems)) {
      hotelPassItems.emplace_back(engine::Ref(Prefabs_hotelPassItem.Instantiate(&GetObject()).Get<HotelPassItem>()));
    }
    HotelPassItem& item = *hotelPassItems[k];
    // SetInfo ends in a Refresh that reads the source, so the source goes in first.
    item.SetSource(*source);
    const int row = layout.begin + k;
    item.GetObject().SetName(std::to_string(row));
    item.GetObject().SetSiblingIndex(k + 1);
    item.SetInfo(row, table.FreePassRewardConf.at(row), table.ExpertPassRewardConf.at(row),
                 table.ElitePassRewardConf.at(row));
    item.GetObject().SetActive(true);
  }
  // Rows left over from a longer area are hidden and kept for reuse.
  for (int k = rows; k < std::ssize(hotelPassItems); ++k) hotelPassItems[k]->GetObject().SetActive(false);
  const int last = static_cast<int>(GetObject().Children().size()) - 1;
  // Both moves aim at the last place: the mask, moved second, pushes the back space to just before
  // it.
  Tras_BackExtraSpace->SetSiblingIndex(last);
  // The veil draws over the rows.
  Obj_Mask->SetSiblingIndex(last);
}

void HotelPassArea::RefreshAll() {
  for (const auto& item : hotelPassItems) item->Refresh();
}

HotelPassItem* HotelPassArea::FirstPassItem() const {
  return hotelPassItems.empty() ? nullptr : hotelPassItems.front().Get();
}

// The index of the last area, not a count: three thresholds give 2, and none give -1.
int HotelPassArea::MaxAreaCount() const { return static_cast<int>(source->levels().StoreRebrithThresholds.size()) - 1; }

}  // namespace Tolvane::Pass
