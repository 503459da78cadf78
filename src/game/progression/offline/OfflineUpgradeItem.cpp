/*
 * Runs one upgrade row through its cycle of being filled, bought, faded out and refilled. The
 * panel fills it through Init, and OnUpdate keeps the button and the cost colour in step with the
 * wallet. A purchase fades the row out, then OnFadeOutFinish picks the next upgrade and settles
 * the slots with the other row. The two rows read and change each other's state, so each has to
 * refer to the other.
 */
#include "game/progression/offline/OfflineUpgradeItem.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/config/EconomyTables.h"
#include "game/data/persistence/MoneyRules.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/progression/map/StoreNames.h"
#include "game/progression/offline/OfflineRewardPanel.h"
#include "game/util/NumberToString.h"

namespace Tolvane {

std::string HourlyGainText(int moneyPerMinute) {
  // Widened before the multiplication: 40,000,000 a minute makes 2,400,000,000 an hour, more than
  // a 32-bit int holds.
  return "+" + NumberToString::ToString(int64_t{moneyPerMinute} * 60) + "/h";
}

void OfflineUpgradeItem::Describe(engine::Fields<OfflineUpgradeItem>& fields) {
  ENGINE_FIELDS(fields, Offset_Y, Offset_X, MoveTime, EnoughSkillCoinColor, NotEnoughSkillCoinColor, CanvasGroup,
                Text_Title, Text_Cost, Text_Speed, UpgradeButton, OtherUpgradeItem);
}
ENGINE_REGISTER(OfflineUpgradeItem);

ui::Rect& OfflineUpgradeItem::rectTransform() const { return ui::Rect::Of(GetObject()); }

void OfflineUpgradeItem::OnWake() { UpgradeButton->onClick.Add(*this, &OfflineUpgradeItem::OnUpgradeBtnClick); }

void OfflineUpgradeItem::Init(int idx, int confIdx, OfflineRewardPanel& panel) {
  // Tweens left from the store shown before would go on moving and fading the row after it is
  // reset.
  tween::Kill(*this);
  _offlineRewardPanel = panel;
  _idx = idx;
  _confIdx = confIdx;
  // With the default offset of 140, slot 0 lies at -140 and slot 1 at -280.
  rectTransform().at = {0, SlotY()};
  if (confIdx >= 0) SetConfInfo(confIdx);
  Enable(confIdx >= 0);
}

void OfflineUpgradeItem::Enable(bool enable) {
  _isEnable = CanvasGroup->interactable = CanvasGroup->blocksRaycasts = enable;
  CanvasGroup->alpha = enable ? 1 : 0;
}

void OfflineUpgradeItem::SetConfInfo(int confIdx) {
  _confIdx = confIdx;
  _cost = _offlineRewardPanel->OfflineRewardConfig().Costs.at(confIdx);
  _speed = _offlineRewardPanel->OfflineRewardConfig().ExtraRewardSpeed.at(confIdx);
  Text_Title->SetText(OfflineUpgradeName(_offlineRewardPanel->StoreIdx(), confIdx));
  Text_Cost->SetText(NumberToString::ToString(_cost));
  Text_Speed->SetText(HourlyGainText(_speed));
}

void OfflineUpgradeItem::OnUpdate() {
  if (!_isEnable) return;
  const bool isAffordable = PersistenceData::Instance().HasEnoughSkillCoin(_cost);
  // The parent is asked as well, so an affordable row stays locked while interaction is barred
  // above it.
  UpgradeButton->interactable = isAffordable && ui::Group::AllowsInteraction(*GetObject().Parent());
  Text_Cost->color = isAffordable ? EnoughSkillCoinColor : NotEnoughSkillCoinColor;
}

void OfflineUpgradeItem::OnUpgradeBtnClick() {
  PlayClickFeedback();
  StoreDataGlobal& store = _offlineRewardPanel->StoreDataGlobal();
  // The price, the added speed and the bought mark belong together, so they go into one save.
  PersistenceData::Instance().SaveTogether([&] {
    PersistenceData::Instance().AddSkillCoin(-_cost, "OfflineUpgrade");
    store.ExtraSpeed = SaturatingAdd(store.ExtraSpeed, _speed);
    store.OfflineUpgradeState.at(_confIdx) = true;
  });
  _offlineRewardPanel->ShowLimitAndSpeed();
  // Locks the row for the whole fade, so it cannot be bought twice; clearing _isEnable also stops
  // OnUpdate from working on it.
  _isEnable = CanvasGroup->interactable = false;
  Glide(0, static_cast<float>(Offset_X), 0).OnComplete([this] { OnFadeOutFinish(); });
}

void OfflineUpgradeItem::OnFadeOutFinish() {
  // The search goes on from the higher of the two offers. If the rows show 2 and 3 and 2 is
  // bought, it starts after 3, so the upgrade in the other row is not offered twice.
  const int lastOffered = std::max(_confIdx, OtherUpgradeItem->_confIdx);
  const int next = _offlineRewardPanel->StoreDataGlobal().GetNextOfflineUpgradeIdx(lastOffered);
  if (next < 0) {
    Enable(false);
    // With nothing left to offer, a row still on sale takes the top slot; if there is none, the
    // tip appears.
    return OtherUpgradeItem->_isEnable ? OtherUpgradeItem->MoveToTopSlot() : _offlineRewardPanel->ShowMaxTip(true);
  }
  SetConfInfo(next);
  _isEnable = true;
  // A new upgrade takes the lower slot. A row that was on top first lets the other one rise, and
  // fades in after MoveTime.
  const bool wasOnTop = std::exchange(_idx, 1) == 0;
  if (!wasOnTop) return FadeIn();
  OtherUpgradeItem->MoveToTopSlot();
  tween::After(*this, MoveTime, [this] { FadeIn(); });
}

void OfflineUpgradeItem::FadeIn() {
  // The row is still transparent here, so its jump to the new slot is not seen.
  rectTransform().at.y = SlotY();
  CanvasGroup->interactable = true;
  Glide(static_cast<float>(-Offset_X), 0, 1);
}

// The slot is read as it goes, since a row that is bought on the way up is sent down again.
void OfflineUpgradeItem::MoveToTopSlot() {
  _idx = 0;
  tween::Drive(*this, MoveTime, [this, from = rectTransform().at.y](float progress) {
    rectTransform().at.y = engine::Lerp(from, SlotY(), progress);
  });
}

tween::Tween OfflineUpgradeItem::Glide(float fromX, float toX, float toAlpha) {
  return tween::Drive(*this, MoveTime, [=, this](float progress) {
    // Only x and alpha change here, while MoveToTopSlot changes y, so both can run on one row.
    // With toAlpha 0 the alpha runs from 1 to 0, and with 1 from 0 to 1.
    rectTransform().at.x = engine::Lerp(fromX, toX, progress);
    CanvasGroup->alpha = engine::Lerp(1 - toAlpha, toAlpha, progress);
  });
}

}  // namespace Tolvane
