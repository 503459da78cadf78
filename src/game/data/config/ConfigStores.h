/*
 * Groups the configuration tables by store and then by tier, and gives the program one way in to
 * them. ConfigStores is the loaded asset, with a ConfigStore for each store and a ConfigData for
 * each tier inside it; ConfigStoresManager holds that asset and finds a store by its index.
 * Callers ask a ConfigStore for a table without naming a tier, since it looks the tier up on each
 * call. Tables come back as mutable references, so a change made through one reaches the other
 * users of that table.
 */
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"

namespace Tolvane {

class ActivityRankDatabase;
class ActivityRankRewardDatabase;
class AreaManagerStaffDataBase;
class EmployeeHandleAreaConfigDatabase;
class HotelPassConfBase;
class MiscConfig;
class PlayerConfigDatabase;
class ProductConfigDatabase;
class StaffConfigDatabase;
class StoreLevelConfigDatabase;
class UnlockConfigDatabase;
class UpgradeEmployeeDatabase;
class UpgradeShelfDatabase;

// The tables of one store in one configuration tier.
struct ConfigData {
  static void Describe(engine::Fields<ConfigData>& fields);

  engine::Ref<PlayerConfigDatabase> playerConfigDB;
  engine::Ref<StaffConfigDatabase> staffConfigDB;
  engine::Ref<UnlockConfigDatabase> unlockConfigDB;
  engine::Ref<ProductConfigDatabase> productConfigDB;
  engine::Ref<MiscConfig> miscConfig;
  engine::Ref<UpgradeEmployeeDatabase> upgradeEmployeeDB;
  engine::Ref<UpgradeShelfDatabase> upgradeShelfDB;
  engine::Ref<EmployeeHandleAreaConfigDatabase> employeeHandleAreaConfigDatabase;
  // The last entry of its StoreRebrithThresholds decides how many rows hotelPassConfBase must
  // have, so the two are edited together.
  engine::Ref<StoreLevelConfigDatabase> storeLevelConfigDatabase;
  engine::Ref<HotelPassConfBase> hotelPassConfBase;
  engine::Ref<ActivityRankRewardDatabase> activityRankRewardDatabase;
  engine::Ref<ActivityRankDatabase> activityRankDatabase;
  engine::Ref<AreaManagerStaffDataBase> areaManagerStaffDataBase;
};

// One store's tables, handed out from the set of the account's tier.
struct ConfigStore {
  static void Describe(engine::Fields<ConfigStore>& fields);

  // Inside this struct the method hides the type of the same name, hence the Tolvane:: in front of
  // such types here and below.
  const Tolvane::ConfigData& ConfigData() const;
  PlayerConfigDatabase& PlayerConfigDB() const;
  StaffConfigDatabase& StaffConfigDB() const;
  UnlockConfigDatabase& UnlockConfigDB() const;
  ProductConfigDatabase& ProductConfigDB() const;
  Tolvane::MiscConfig& MiscConfig() const;
  UpgradeEmployeeDatabase& UpgradeEmployeeDB() const;
  UpgradeShelfDatabase& UpgradeShelfDB() const;
  Tolvane::EmployeeHandleAreaConfigDatabase& EmployeeHandleAreaConfigDatabase() const;
  Tolvane::StoreLevelConfigDatabase& StoreLevelConfigDatabase() const;
  HotelPassConfBase& HotelPassConfigDataBase() const;
  Tolvane::ActivityRankRewardDatabase& ActivityRankRewardDatabase() const;
  Tolvane::ActivityRankDatabase& ActivityRankDatabase() const;
  Tolvane::AreaManagerStaffDataBase& AreaManagerStaffDataBase() const;

  // The position is the tier number from GlobalConfigManager::ApplyConfigIdx, so the order must
  // match the version list.
  std::vector<Tolvane::ConfigData> ConfigDatas;  // by tier
};

class ConfigStores final : public engine::Asset {
 public:
  static void Describe(engine::Fields<ConfigStores>& fields);

  // Inserting a store in the middle renumbers those after it.
  std::vector<ConfigStore> configStores;  // by store index

 private:
  // Throws a ContentError that names the store when its pass table fails the row check.
  void OnLoaded() override;
};

// Holds every store's tables for the life of the process.
class ConfigStoresManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<ConfigStoresManager>& fields);

  static engine::Ref<ConfigStoresManager> Instance();
  // Throws for a store that is not configured.
  static const ConfigStore& Store(int storeIndex);

  engine::Ref<ConfigStores> configStores;

 private:
  void OnWake() override;
};

}  // namespace Tolvane
