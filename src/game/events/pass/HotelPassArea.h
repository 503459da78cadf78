#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/events/pass/PassSource.h"

namespace ui {
class Layout;
class Text;
}  // namespace ui

namespace Tolvane::Pass {

class HotelPassItem;

// What sets one area of the pass apart: its rows, and the room above and below them. An area beyond the store's
// rebirths is shown veiled, with room above it for the note that says how to open it.
struct HotelPassAreaLayout {
  static HotelPassAreaLayout Of(int area, const std::vector<int>& thresholds, int rebirths, int frontExtraSpace,
                                int backExtraSpace);

  float Height(float rowHeight) const { return top + bottom + rowHeight * static_cast<float>(end - begin); }

  int begin = 0;
  int end = 0;
  int top = 0;
  int bottom = 0;
  bool isLast = false;
  bool isVeiled = false;
};

// One block of the pass's list: the rows of one area.
class HotelPassArea final : public engine::Component {
 public:
  static void Describe(engine::Fields<HotelPassArea>& fields);

  void Init(int front, int back, const PassSource& from);
  void SetItemData(int index);
  void RefreshAll();

  HotelPassItem* FirstPassItem() const;
  int MaxAreaCount() const;
  int Index() const { return idx; }

  int FrontExtraSpaceHeight = 100;
  int BackExtraSpaceHeight = 25;
  float SingleRewardItemHeight = 250;

 private:
  engine::Ref<engine::Object> Obj_Mask;
  engine::Ref<engine::Object> Obj_ExtraSpaceImg;
  engine::Ref<engine::Object> Obj_BackExtraSpaceImg;
  engine::Ref<engine::Object> Obj_ActibeBar;
  engine::Ref<engine::Object> Tras_FrontExtraSpace;
  engine::Ref<engine::Object> Tras_BackExtraSpace;
  engine::Template Prefabs_hotelPassItem;
  engine::Ref<ui::Text> UnLockAreaTip;
  engine::Ref<ui::Layout> VLayoutGroup;

  std::vector<engine::Ref<HotelPassItem>> hotelPassItems;
  const PassSource* source = nullptr;
  int idx = -1;
  float width = 0;
  float height = 0;
};

}  // namespace Tolvane::Pass
