/*
 * Drives one gift box that switches between a collected and an uncollected look and can show what
 * it holds. OnWake finds the two roots and hooks up the tap, Init then ties the box to its canvas
 * and fills the slots, and GetReward pays out and flips the look.
 */
#include "game/events/daily/MounthRewardItem.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/events/daily/DailyLoginCanvas.h"
#include "game/events/daily/WeekRewardItem.h"
#include "game/interface/popups/PopCanvasPanelBase.h"
#include "game/tutorial/IdentityTransform.h"

namespace Tolvane::Daily {

void MounthRewardItem::Describe(engine::Fields<MounthRewardItem>& fields) {
  ENGINE_FIELDS(fields, RequireDay, RewardDatas, Imgs_Icon, Texts_Count, PreviewPanel);
}
ENGINE_REGISTER(MounthRewardItem);

void MounthRewardItem::Validate() const {
  // Day 1 is the lowest allowed: a 0 is refused here, before the rewards are looked at.
  if (RequireDay < 1) throw engine::ContentError("a gift box needs a RequireDay of 1 or more");
  ValidateRewardSlots(RewardDatas, Imgs_Icon.size());
}

void MounthRewardItem::OnWake() {
  CollectRoot = GetObject().Find("CollectRoot");
  UncollectRoot = GetObject().Find("UncollectRoot");
  BoxButton = &GetObject().Find("UncollectRoot/BoxIcon")->Require<ui::Button>();
  BoxButton->onClick.Add(*this, &MounthRewardItem::Preview);
}

void MounthRewardItem::Init(DailyLoginCanvas& canvas, bool isCollected) {
  // Has to be set before a tap can reach Preview, which writes through it.
  _canvas = canvas;
  ShowCollected(isCollected);
  HidePreview();
  ShowRewardSlots(RewardDatas, Imgs_Icon, Texts_Count);
}

void MounthRewardItem::Preview() {
  PopCanvasPanelBase::OnClick();
  PreviewPanel->SetActive(true);
  _canvas->IsPreview = true;
}

void MounthRewardItem::HidePreview() { PreviewPanel->SetActive(false); }

void MounthRewardItem::GetReward(bool isDouble) {
  const engine::Object* middle = Quenby::TUTORIAL_SYSTEM::Utilities::GetTransformByID("NewItemMiddle");
  // The lookup by ID may find nothing; the icons then start from (0, 0) and the rewards are still
  // paid.
  const engine::Vec3 start{middle ? ui::ScreenPoint(*middle) : engine::Vec2{}, 0};
  for (const RewardData& reward : RewardDatas) reward.GetReward(isDouble, start);
  ShowCollected(true);
}

void MounthRewardItem::ShowCollected(bool isCollected) {
  CollectRoot->SetActive(isCollected);
  UncollectRoot->SetActive(!isCollected);
}

}  // namespace Tolvane::Daily
