/*
 * Turns the back key into one step back in the interface. A press is offered to a fixed list of
 * handlers until one takes it, and the question about leaving comes up when none does. OnUpdate
 * limits how often a held key counts, while a direct call to OnBackButton skips that limit.
 */
#include "game/services/BackButtonManager.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/events/pass/HotelPassCollectPanel.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/views/AdBufferView.h"
#include "game/interface/views/AlertView.h"
#include "game/interface/views/Payloads.h"
#include "game/interface/views/SettingsView.h"
#include "game/progression/map/ChoseScenceManager.h"
#include "game/progression/offline/OfflineRewardCollectPanel.h"
#include "game/progression/unlocks/SceneEventManager.h"
#include "game/services/adverts/FullScreenAdCanvas.h"
#include "game/store/staff/AreaManagerStaffCanvas.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane::Misc {
namespace {

// Also the shortest gap between two separate taps; a quicker second one is ignored.
constexpr float kRepeatSeconds = 0.5f;

// Each handler returns true only if it used up the press. Here it is enough that an advert canvas
// is found, with no test of whether it shows.
bool CloseAdvert() {
  auto* advert = engine::World::Instance().FindFirst<FullScreenAdCanvas>();
  if (advert) advert->Close();
  return advert != nullptr;
}

bool CloseAlert() {
  auto* alert = ui::Views::Find<AlertView>();
  if (!alert || !alert->IsVisible()) return false;
  alert->OnCancelOrOKClose();
  return true;
}

bool StepBackFromSettings() {
  auto* settings = ui::Views::Find<SettingsView>();
  // StepBack decides for itself whether there was anything to leave.
  return settings && settings->StepBack();
}

bool CollectOfflineMoney() {
  const SceneEventManager* scene = SceneEventManager::Instance();
  if (!scene || !scene->offlineRewardCollectPanel->AwaitsChoice()) return false;
  scene->offlineRewardCollectPanel->OnClickClose();
  return true;
}

bool ClosePassReminder() {
  const SceneEventManager* scene = SceneEventManager::Instance();
  // The pass panel may be missing from a scene, so it is checked before it is asked.
  if (!scene || !scene->hotelPassCollectPanel || !scene->hotelPassCollectPanel->IsOpen()) return false;
  scene->hotelPassCollectPanel->Close();
  return true;
}

bool CloseTopPopup() { return PopPanelManager::Instance() && PopPanelManager::Instance()->CloseTopPanel(); }

bool CloseBoostOffer() {
  auto* offer = ui::Views::Find<AdBuffer::AdBufferView>();
  if (!offer || !offer->IsVisible()) return false;
  offer->Close();
  return true;
}

bool CloseManagerOffer() {
  const auto offer = AreaManagerStaffCanvas::Instance();
  if (!offer || !offer->IsShowing()) return false;
  offer->Close();
  return true;
}

bool StepBackFromMap() { return ChoseScenceManager::Instance() && ChoseScenceManager::Instance()->StepBack(); }

void AskToLeave() {
  // Only puts the question. The game is left from OnOK, and cancelling needs no work.
  engine::EventBus::Publish(AlertPayload{.Title = TranslateUtil::GetTranslationByKey("Alert"),
                                         .Description = TranslateUtil::GetTranslationByKey("Alert_ExitGames"),
                                         .OnOK = [] { engine::World::Instance().RequestQuit(); },
                                         .OnCancel = [] {}});
}

}  // namespace

ENGINE_REGISTER(BackButtonManager);

void BackButtonManager::OnBackButton() {
  // The order is the priority, and one press closes one thing. With an alert over a popup, the
  // first press cancels the alert and the next one closes the popup. A new handler must stand
  // before those it should beat.
  for (const auto takesKey : {CloseAdvert, CloseAlert, StepBackFromSettings, CollectOfflineMoney, ClosePassReminder,
                              CloseTopPopup, CloseManagerOffer, CloseBoostOffer, StepBackFromMap}) {
    if (takesKey()) return;
  }
  AskToLeave();
}

void BackButtonManager::OnUpdate() {
  if (!engine::Input::Instance().KeyHeld(engine::Key::Escape)) return;
  const float now = engine::Time::Real();
  // The key reads as held on every frame. Held from second 10.0, it acts then and again on the
  // first frame from 10.5 on. The lowest float as starting value lets the very first press
  // through.
  if (now - lastEscButtonTime < kRepeatSeconds) return;
  lastEscButtonTime = now;
  OnBackButton();
}

}  // namespace Tolvane::Misc
