/*
 * Finds the tables of one store for the account's tier and prepares the unlock tables as the
 * manager wakes. A request goes from ConfigStoresManager::Store to a ConfigStore, whose table
 * accessors pass through ConfigData(), which asks GlobalConfigManager for the tier. The global
 * manager and the account's first-play version must therefore be ready before the first accessor
 * runs, and OnWake already uses one. ConfigStores::OnLoaded looks through the sets of all tiers,
 * while OnWake touches only the tier in use.
 */
#include "game/data/config/ConfigStores.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/boot/GlobalInstanceManager.h"
#include "game/data/config/AreaManagerStaffDataBase.h"
#include "game/data/config/EconomyTables.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/HotelPassConfBase.h"
#include "game/data/config/MiscConfig.h"
#include "game/data/config/PlayerLevelDataBase.h"
#include "game/data/config/StaffTables.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/config/UnlockConfigDatabase.h"
#include "game/data/config/UpgradeShelfDatabase.h"
#include "game/events/ActivityRankDatabase.h"

namespace Tolvane {

void ConfigData::Describe(engine::Fields<ConfigData>& fields) {
  ENGINE_FIELDS(fields, playerConfigDB, staffConfigDB, unlockConfigDB, productConfigDB, miscConfig, upgradeEmployeeDB,
                upgradeShelfDB, employeeHandleAreaConfigDatabase, storeLevelConfigDatabase, hotelPassConfBase,
                activityRankRewardDatabase, activityRankDatabase, areaManagerStaffDataBase);
}

void ConfigStore::Describe(engine::Fields<ConfigStore>& fields) { ENGINE_FIELDS(fields, ConfigDatas); }

void ConfigStores::Describe(engine::Fields<ConfigStores>& fields) { ENGINE_FIELDS(fields, configStores); }

void ConfigStoresManager::Describe(engine::Fields<ConfigStoresManager>& fields) { ENGINE_FIELDS(fields, configStores); }

ENGINE_REGISTER(ConfigStoresManager);

const ConfigData& ConfigStore::ConfigData() const {
  // ConfigDatas must run parallel to the version list that yields the tier: with tier 2 and only
  // two sets, at() throws instead of reading past the end.
  return ConfigDatas.at(GlobalConfigManager::Instance()->ApplyConfigIdx());
}

PlayerConfigDatabase& ConfigStore::PlayerConfigDB() const { return *ConfigData().playerConfigDB; }
StaffConfigDatabase& ConfigStore::StaffConfigDB() const { return *ConfigData().staffConfigDB; }
UnlockConfigDatabase& ConfigStore::UnlockConfigDB() const { return *ConfigData().unlockConfigDB; }
ProductConfigDatabase& ConfigStore::ProductConfigDB() const { return *ConfigData().productConfigDB; }
MiscConfig& ConfigStore::MiscConfig() const { return *ConfigData().miscConfig; }
UpgradeEmployeeDatabase& ConfigStore::UpgradeEmployeeDB() const { return *ConfigData().upgradeEmployeeDB; }
UpgradeShelfDatabase& ConfigStore::UpgradeShelfDB() const { return *ConfigData().upgradeShelfDB; }
HotelPassConfBase& ConfigStore::HotelPassConfigDataBase() const { return *ConfigData().hotelPassConfBase; }
ActivityRankDatabase& ConfigStore::ActivityRankDatabase() const { return *ConfigData().activityRankDatabase; }

EmployeeHandleAreaConfigDatabase& ConfigStore::EmployeeHandleAreaConfigDatabase() const {
  return *ConfigData().employeeHandleAreaConfigDatabase;
}

StoreLevelConfigDatabase& ConfigStore::StoreLevelConfigDatabase() const {
  return *ConfigData().storeLevelConfigDatabase;
}

ActivityRankRewardDatabase& ConfigStore::ActivityRankRewardDatabase() const {
  return *ConfigData().activityRankRewardDatabase;
}

AreaManagerStaffDataBase& ConfigStore::AreaManagerStaffDataBase() const {
  return *ConfigData().areaManagerStaffDataBase;
}

engine::Ref<ConfigStoresManager> ConfigStoresManager::Instance() {
  // Null while no GlobalInstanceManager exists, so a caller that may run that early has to test
  // the result.
  const auto holder = GlobalInstanceManager::Instance();
  return holder ? holder->ConfigStoresManager : nullptr;
}

// Each store's pass has a row for every level up to its last rebirth, which is its last level.
void ConfigStores::OnLoaded() {
  for (std::size_t store = 0; store < configStores.size(); ++store) {
    for (const ConfigData& set : configStores[store].ConfigDatas) {
      // The check compares two tables, so a set that lacks either one is passed over.
      if (!set.hotelPassConfBase || !set.storeLevelConfigDatabase) continue;
      const std::vector<int>& thresholds = set.storeLevelConfigDatabase->StoreRebrithThresholds;
      try {
        // Thresholds ending in 12 ask for 13 rows, for levels 0 to 12; without thresholds one row
        // is enough. Only the last entry is read, so it has to be the highest.
        set.hotelPassConfBase->RequireRows(thresholds.empty() ? 1 : thresholds.back() + 1);
      } catch (const engine::ContentError& error) {
        // RequireRows is not told which store it checks, so the store's index is put in front of
        // its message here.
        throw engine::ContentError(engine::Format("configStores/{0}: {1}", store, error.what()));
      }
    }
  }
}

const ConfigStore& ConfigStoresManager::Store(int storeIndex) {
  const std::vector<ConfigStore>& stores = Instance()->configStores->configStores;
  // With three stores, indices 0 to 2 pass, and both -1 and 3 throw. The manager must be live by
  // now, as Instance() is used directly.
  if (storeIndex < 0 || storeIndex >= std::ssize(stores)) {
    throw engine::IndexError(engine::Format("Store {0} has no configuration", storeIndex));
  }
  return stores[storeIndex];
}

void ConfigStoresManager::OnWake() {
  for (const ConfigStore& store : configStores->configStores) {
    // Resolving comes before Init, and both work on the set of the account's tier; the sets of
    // other tiers are not prepared here.
    store.UnlockConfigDB().ResolveUnlockConfigs(store.ConfigData().storeLevelConfigDatabase);
    store.UnlockConfigDB().Init();
  }
}

}  // namespace Tolvane
