#include "game/interface/hud/StoreLevelBar.h"

#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"

namespace Tolvane {

void StoreLevelBar::Describe(engine::Fields<StoreLevelBar>& fields) {
  ENGINE_FIELDS(fields, StoreName, StoreLevel, StoreExp, StoreExpBar);
}
ENGINE_REGISTER(StoreLevelBar);

void StoreLevelBar::OnEnable() {
  PersistenceData& data = PersistenceData::Instance();
  StoreName->SetKey(engine::Format("Store_{0}_Name", ConfigManager::CurrentStoreIndex() + 1));
  data.OnStarChange.Add(*this, &StoreLevelBar::OnStarChange);
  OnStarChange(data.CurrentStoreStar(), data.CurrentStoreStar());
}

void StoreLevelBar::OnDisable() { PersistenceData::Instance().OnStarChange.Remove(*this); }

void StoreLevelBar::OnStarChange(int, int newValue) {
  const StoreLevelConfigDatabase& levels = ConfigManager::StoreLevelConfigDatabase();
  const int level = levels.GetStarAtLevel(newValue);
  StoreLevel->SetText(std::to_string(level));
  if (levels.HasReachedMaxLevel(level, PersistenceData::Instance().CurrentRebirthCount())) {
    StoreExp->SetKey("StoreLevelMax");
    StoreExpBar->SetFill(1);
    return;
  }
  const int required = levels.GetLevelRequiredStar(level + 1);
  StoreExp->SetText(engine::Format("{0}/{1}", newValue, required));
  StoreExpBar->SetFill(static_cast<float>(newValue) / static_cast<float>(required));
}

}  // namespace Tolvane
