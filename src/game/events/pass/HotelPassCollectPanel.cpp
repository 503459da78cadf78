/*
 * Shows a small window with the last uncollected reward of the current store's pass and leads into
 * that pass or the festival's. Init binds the buttons, and CheckAndShow decides whether to open.
 * From then on the methods go by isOpen and not by the window's visibility, which lags behind it
 * during the closing fade. IsStorePassDone tells a caller when both the reminder and the pass are
 * shut.
 */
#include "game/events/pass/HotelPassCollectPanel.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/HotelPassConfBase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/festival/ActivityHotelPassCanvas.h"
#include "game/events/pass/HotelPassCanvas.h"
#include "game/interface/popups/PopCanvasPanelBase.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"

namespace Tolvane::Pass {
namespace {

HotelPassCanvas& Pass() { return PopPanelManager::Instance()->GetPopPanel<HotelPassCanvas>(); }

// In a festival store the reminder leads into the festival's own pass.
ActivityHotelPassCanvas* FestivalPass() {
  // Null sends the callers to the store's own pass, both outside a festival store and when no
  // festival panel is found.
  if (ConfigManager::CurrentStoreMode() != LevelMapperConfigDatabase::LevelMode::Activity) return nullptr;
  return PopPanelManager::Instance()->FindPopPanel<ActivityHotelPassCanvas>();
}

}  // namespace

void HotelPassCollectPanel::Describe(engine::Fields<HotelPassCollectPanel>& fields) {
  ENGINE_FIELDS(fields, Group, Window, Text_Title, Img_Reward, Text_RewardCount, Btn_Jump, Btn_Close);
}
ENGINE_REGISTER(HotelPassCollectPanel);

void HotelPassCollectPanel::OnStart() {
  // CheckAndShow may have run before OnStart, and a window it opened must stay.
  if (!isOpen) Window->SetActive(false);
}

void HotelPassCollectPanel::Init() {
  // Init can be called again to renew the title; binding twice would make one press act twice.
  if (!isBound) {
    Btn_Jump->onClick.Add(*this, &HotelPassCollectPanel::JumpToStorePass);
    Btn_Close->onClick.Add(*this, &HotelPassCollectPanel::Close);
    isBound = true;
  }
  Text_Title->SetText(HotelPassCanvas::TitleOf(ConfigManager::CurrentStoreIndex()));
}

bool HotelPassCollectPanel::CheckAndShow() {
  if (!TutorialCommonTrigger::IsPublished(HotelPassCanvas::kFirstOpenPreviewElitePass) ||
      !TutorialCommonTrigger::IsPublished(HotelPassCanvas::kFirstCollectFreeReward))
    return false;
  const StoreDataGlobal& store = PersistenceData::Instance().CurrentStoreDataGlobal();
  if (!store.HasUncollectedHotelPassRewards()) return false;
  // Asked only once something is known to wait, so there is a reward to find.
  const StoreDataGlobal::PassReward waiting = store.FindLastUncollectedHotelPassReward();
  const Daily::RewardData& reward = HotelPassCanvas::RewardOf(ConfigManager::HotelPassDataBase(), waiting);
  Img_Reward->SetSprite(reward.GetRewardIcon());
  Text_RewardCount->SetText(reward.GetHotelRewardCountString());
  Window->SetActive(true);
  isOpen = true;
  Group->alpha = 0;
  tween::Fade(*Group, 1, 0.1f);
  return true;
}

bool HotelPassCollectPanel::IsStorePassDone() const {
  const ActivityHotelPassCanvas* festival = FestivalPass();
  return !isOpen && !(festival ? festival->IsShowing() : Pass().IsShowing());
}

void HotelPassCollectPanel::JumpToStorePass() {
  PopCanvasPanelBase::OnClick();
  if (ActivityHotelPassCanvas* festival = FestivalPass()) {
    festival->ShowPass();
  } else {
    Pass().Open();
  }
  // The pass opens before isOpen is cleared, so IsStorePassDone does not turn true between the
  // two.
  Close();
}

void HotelPassCollectPanel::Close() {
  if (!isOpen) return;
  isOpen = false;
  tween::Fade(*Group, 0, 0.1f).OnComplete(WhileAlive(*this, [this] {
    // CheckAndShow may have opened the window again during the 0.1 second fade, and then it must
    // not be hidden.
    if (!isOpen) Window->SetActive(false);
  }));
}

}  // namespace Tolvane::Pass
