#include "game/shop/ShopOwnership.h"

#include "engine/core/Errors.h"
#include "game/data/config/AreaManagerStaffDataBase.h"
#include "game/data/config/ConfigStores.h"
#include "game/data/persistence/PersistenceData.h"

namespace Tolvane::ShopOwnership {

int OwnStoreIndex(const ShopItem& item) {
  if (item.displayStore.empty()) throw engine::InvalidOperation("The shop item " + item.id + " names no store");
  return item.displayStore.front() - 1;
}

bool ManagerHasUnlocked(const std::string& areaID, int storeIndex) {
  const auto& levels =
      PersistenceData::Instance().GetStoreDataGlobalByIdx(storeIndex).SceneShopSaveData.AreaManagerData;
  const auto level = levels.find(areaID);
  return level != levels.end() && level->second > 0;
}

bool ManagerCanUnlockOrUpgrade(const std::string& areaID, int storeIndex) {
  const AreaManagerStaffDataBase& table = ConfigStoresManager::Store(storeIndex).AreaManagerStaffDataBase();
  if (!table.Contain(areaID)) return false;
  const auto& levels =
      PersistenceData::Instance().GetStoreDataGlobalByIdx(storeIndex).SceneShopSaveData.AreaManagerData;
  const auto level = levels.find(areaID);
  return (level == levels.end() ? 0 : level->second) < table.GetAreaManagerStaffConfig(areaID)->MaxLevel();
}

bool CleanBotBought(const std::string& id, int storeIndex) {
  const auto& bots = PersistenceData::Instance().GetStoreDataGlobalByIdx(storeIndex).SceneShopSaveData.CleanBotData;
  const auto bot = bots.find(id);
  return bot != bots.end() && bot->second;
}

}  // namespace Tolvane::ShopOwnership
