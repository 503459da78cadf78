/*
 * Keeps the level bar in step with the current store's stars while it is enabled. Enabling sets
 * the name, subscribes and draws once; disabling drops the subscription. LevelProgress does the
 * drawing.
 */
#include "game/interface/hud/StoreLevelBar.h"

#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/LevelProgress.h"

namespace Tolvane {

void StoreLevelBar::Describe(engine::Fields<StoreLevelBar>& fields) {
  ENGINE_FIELDS(fields, StoreName, StoreLevel, StoreExp, StoreExpBar);
}
ENGINE_REGISTER(StoreLevelBar);

void StoreLevelBar::OnEnable() {
  PersistenceData& data = PersistenceData::Instance();
  // Store indices start at 0 but the text keys at 1, so store 0 uses Store_1_Name.
  StoreName->SetKey(engine::Format("Store_{0}_Name", ConfigManager::CurrentStoreIndex() + 1));
  data.OnStarChange.Add(*this, &StoreLevelBar::OnStarChange);
  // Stars may have changed while the bar was off, so it draws without waiting for an event.
  OnStarChange(data.CurrentStoreStar(), data.CurrentStoreStar());
}

void StoreLevelBar::OnDisable() { PersistenceData::Instance().OnStarChange.Remove(*this); }

void StoreLevelBar::OnStarChange(int, int newValue) {
  const LevelProgress progress{*StoreLevel, *StoreExp, *StoreExpBar};
  progress.Show(ConfigManager::CurrentStoreIndex(), newValue, PersistenceData::Instance().CurrentRebirthCount());
}

}  // namespace Tolvane
