/*
 * Reads and changes which main stores are open, using the catalogue's order, and corrects a saved
 * last visit that names no main store.
 */
#include "game/progression/map/StoreChain.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/LevelMapperConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"

namespace Tolvane {

bool IsNextStoreLocked() { return PersistenceData::Instance().IsSceneLocked(ConfigManager::CurrentStoreIndex() + 1); }

bool UnlockStoreAfter(int storeIdx) {
  const LevelMapperConfigDatabase& catalogue = ConfigManager::LevelMapperConfigDatabase();
  const LevelMapperConfig& store = catalogue.GetLevelMapperConfig(storeIdx);
  // This test must stay ahead of the next line, which dereferences the following store's entry
  // without checking it. Activity stores and the last main store unlock nothing.
  if (store.IsActivity() || catalogue.IsReachMaxOrder(LevelMode::Main, store.orderID)) return false;
  PersistenceData::Instance().SetSceneLocked(catalogue.GetNextLevelMapperConfig(storeIdx)->levelID, false);
  return true;
}

bool HoldLastVisitToAMainStore(globalData& account) {
  // A reference, so the assignment below changes the account itself. The warning comes first
  // because it names the rejected store.
  int& lastVisit = account.LastVisitStoreIndex;
  const LevelMapperConfigDatabase& catalogue = ConfigManager::LevelMapperConfigDatabase();
  if (catalogue.IsMainStore(lastVisit)) return false;
  const int home = catalogue.GetLevelIDByOrderID(LevelMode::Main, 0);
  engine::Log::Warning(
      engine::Format("The save names store {0} as the last visited, which is no main store: store {1} opens instead",
                     lastVisit, home));
  lastVisit = home;
  return true;
}

}  // namespace Tolvane
