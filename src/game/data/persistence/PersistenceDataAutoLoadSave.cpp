/*
 * Drives saving from the engine's callbacks: a repeating timer asks for routine saves, while
 * losing focus, pausing and quitting go through SaveOnLeaving to PersistenceData. Each frame also
 * collects the outcome of a background save and adds play time to the account and the current
 * store.
 */
#include "game/data/persistence/PersistenceDataAutoLoadSave.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/data/config/ConfigManager.h"
#include "game/services/adverts/AdManager.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

using OnSaveState = PersistenceData::OnSaveState;

constexpr float kAutosaveSeconds = 60;
// A longer frame is a hitch or the return from the background, not play.
constexpr float kLongestPlayedFrame = 1;

}  // namespace

ENGINE_REGISTER(PersistenceDataAutoLoadSave);

void PersistenceDataAutoLoadSave::OnWake() { GetObject().KeepAcrossScenes(); }

void PersistenceDataAutoLoadSave::OnStart() { Every(kAutosaveSeconds, kAutosaveSeconds, TimerSave); }

void PersistenceDataAutoLoadSave::TimerSave() { PersistenceData::Instance().Save(OnSaveState::AutoTimer); }

void PersistenceDataAutoLoadSave::OnUpdate() {
  PersistenceData& save = PersistenceData::Instance();
  // Comes before the early return below, so that a finished save is noticed even while the player
  // is away or an advert plays.
  save.FinishBackgroundSave();

  const float seconds = engine::Time::UnscaledDelta();
  // An overlong frame is left out whole, not cut to the limit: 1.2 s adds nothing, 0.02 s adds
  // 0.02.
  if (seconds > kLongestPlayedFrame || IsAway() || !AdManager::Instance() || AdManager::Instance()->IsPlaying()) return;
  save.GlobalData.RealPlayTimeTotalAtStartup += seconds;
  if (ConfigManager::Instance()) save.CurrentStoreDataGlobal().SceneRealPlayTimeTotalAtStartup += seconds;
}

void PersistenceDataAutoLoadSave::OnFocus(bool focus) {
  DEBUG_LOG("{1}, Persistence_Focus:{0}", focus, engine::DateTime::Now().ToString());
  // The flag changes only after the save, because SaveOnLeaving asks IsAway whether the player was
  // gone before this event. Set first, the flag would make a fresh departure look like an old one.
  if (!focus) SaveOnLeaving(OnSaveState::OnGamePause);
  _hasFocus = focus;
}

void PersistenceDataAutoLoadSave::OnPause(bool paused) {
  DEBUG_LOG("{1}, Persistence_Pause:{0}", paused, engine::DateTime::Now().ToString());
  if (paused) SaveOnLeaving(OnSaveState::OnGamePause);
  _hasPause = paused;
}

void PersistenceDataAutoLoadSave::OnQuit() { SaveOnLeaving(OnSaveState::OnGameQuit); }

void PersistenceDataAutoLoadSave::SaveOnLeaving(OnSaveState reason) const {
  PersistenceData& save = PersistenceData::Instance();
  // A window can be closed hours after it was left. Saving stamps the time anew, so those hours are banked first.
  if (IsAway() && ConfigManager::LastStoreIndex()) save.CurrentStoreDataGlobal().RefreshStoreOfflineInfo();
  save.Save(reason);
}

}  // namespace Tolvane
