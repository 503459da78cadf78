#include "game/progression/map/StoreChain.h"

#include "game/data/config/ConfigManager.h"
#include "game/data/config/LevelMapperConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"

namespace Tolvane {

bool IsNextStoreLocked() { return PersistenceData::Instance().IsSceneLocked(ConfigManager::CurrentStoreIndex() + 1); }

bool UnlockStoreAfter(int storeIdx) {
  const LevelMapperConfigDatabase& catalogue = ConfigManager::LevelMapperConfigDatabase();
  const LevelMapperConfig& store = catalogue.GetLevelMapperConfig(storeIdx);
  if (store.IsActivity() || catalogue.IsReachMaxOrder(LevelMode::Main, store.orderID)) return false;
  PersistenceData::Instance().SetSceneLocked(catalogue.GetNextLevelMapperConfig(storeIdx)->levelID, false);
  return true;
}

}  // namespace Tolvane
