/*
 * Answers what has been bought for one store by reading the saved shop data, and combines it with
 * the staff table to tell whether a manager can still rise. The purchase limits build on these
 * answers, and nothing here changes the save.
 */
#include "game/shop/ShopOwnership.h"

#include "engine/core/Errors.h"
#include "game/data/config/AreaManagerStaffDataBase.h"
#include "game/data/config/ConfigStores.h"
#include "game/data/persistence/PersistenceData.h"

namespace Tolvane::ShopOwnership {
namespace {

// What was bought for a store, read without making it a record: a festival store that was never entered must leave
// none behind.
template <class Read>
auto OwnedIn(int storeIndex, Read read) {
  const auto& stores = Account().GlobalStoreDatas;
  const auto store = stores.find(storeIndex);
  // A store without a record gives the empty value of the reader's result: level 0 or false.
  return store == stores.end() ? decltype(read(store->second.SceneShopSaveData)){}
                               : read(store->second.SceneShopSaveData);
}

}  // namespace

int OwnStoreIndex(const ShopItem& item) {
  if (item.displayStore.empty()) throw engine::InvalidOperation("The shop item " + item.id + " names no store");
  // The first listed store decides, and store 1 becomes index 0.
  return item.displayStore.front() - 1;
}

int ManagerLevel(const std::string& areaID, int storeIndex) {
  return OwnedIn(storeIndex, [&](const auto& owned) {
    const auto level = owned.AreaManagerData.find(areaID);
    return level == owned.AreaManagerData.end() ? 0 : level->second;
  });
}

bool ManagerHasUnlocked(const std::string& areaID, int storeIndex) { return ManagerLevel(areaID, storeIndex) > 0; }

// Level 0 means not yet bought, so with a highest level of 3, levels 0 to 2 pass.
bool ManagerCanUnlockOrUpgrade(const std::string& areaID, int storeIndex) {
  const AreaManagerStaffDataBase& table = ConfigStoresManager::Store(storeIndex).AreaManagerStaffDataBase();
  if (!table.Contain(areaID)) return false;
  return ManagerLevel(areaID, storeIndex) < table.GetAreaManagerStaffConfig(areaID)->MaxLevel();
}

bool CleanBotBought(const std::string& id, int storeIndex) {
  return OwnedIn(storeIndex, [&](const auto& owned) {
    const auto bot = owned.CleanBotData.find(id);
    // An entry that holds false does not count as bought.
    return bot != owned.CleanBotData.end() && bot->second;
  });
}

}  // namespace Tolvane::ShopOwnership
