/*
 * Fills in and shows the question before a rebirth, and handles a refusal. Show must come before
 * OnCloseClick, which needs the store and the panel that Show keeps. Both buttons bound here share
 * that handler.
 */
#include "game/progression/map/RebirthPanel.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/IconAssets.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/progression/map/Rebirth.h"
#include "game/progression/offline/OfflineRewardPanel.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/util/NumberToString.h"

namespace Tolvane {

void RebirthPanel::Describe(engine::Fields<RebirthPanel>& fields) {
  ENGINE_FIELDS(fields, btnLater, btnClose, txtRewardMoney, imgBigImage, imgSmallImage);
}
ENGINE_REGISTER(RebirthPanel);

void RebirthPanel::OnWake() {
  btnLater->onClick.Add(*this, &RebirthPanel::OnCloseClick);
  btnClose->onClick.Add(*this, &RebirthPanel::OnCloseClick);
}

void RebirthPanel::Show(int store, OfflineRewardPanel& offlineRewardPanel) {
  storeIdx = store;
  _offlineRewardPanel = offlineRewardPanel;
  const CurrencyIcons& icons = InstanceManager::Instance()->CurrencyIconSo->GetCurrencyIcon(storeIdx);
  imgBigImage->SetSprite(icons.AdIcon);
  imgSmallImage->SetSprite(icons.SmallIcon);
  // The same function sets the sum that PerformRebirth pays, so the two agree as long as the
  // rebirth count has not changed in between.
  txtRewardMoney->SetText(NumberToString::ToString(NextRebirthReward(storeIdx)));
  TutorialCommonTrigger::PublishNotSave("RebirthPanelOpened");
  GetObject().SetActive(true);
}

void RebirthPanel::OnCloseClick() {
  // Later and close both count as a refusal; an accepted rebirth is reported by PerformRebirth
  // instead.
  ReportRebirthChoice(storeIdx, false);
  PlayClickFeedback();
  GetObject().SetActive(false);
  _offlineRewardPanel->OpenByCloseStoreBirth();
}

}  // namespace Tolvane
