#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/config/ConfigStores.h"
#include "game/data/config/LevelMapperConfigDatabase.h"
#include "game/gameplay/Brimwork.h"

namespace Tolvane {

class DailyTaskConfigDataBase;
class LoadSheetConfigAsset;
class OfflineRewardConfDataBase;
class PlayerLevelDataBase;

namespace Brimwork::Data {
class MyIntVariable;
}

// Says which store a scene shows, loads that store's save as it wakes, and hands out its tables.
//
// The static operations speak of the store entered last, so they still answer between two store scenes. Before the
// first one they throw.
class ConfigManager final : public engine::Component {
 public:
  // Everything else in the scene reads the store's save as it wakes.
  static constexpr int kOrder = -900;

  static void Describe(engine::Fields<ConfigManager>& fields);

  // Null unless a store scene is live.
  static engine::Ref<ConfigManager> Instance();
  // Nothing before the first store scene.
  static std::optional<int> LastStoreIndex();
  static int CurrentStoreIndex();

  static Tolvane::LevelMapperConfigDatabase& LevelMapperConfigDatabase();
  static const LevelMapperConfig& CurrentStoreLevelConfig();
  static LevelMode CurrentStoreMode() { return CurrentStoreLevelConfig().levelMode; }
  static int CurrentStoreOrder() { return CurrentStoreLevelConfig().orderID; }
  static int PreviousStoreOrderID() { return CurrentStoreOrder() - 1; }
  static int NextStoreOrderID() { return CurrentStoreOrder() + 1; }
  // These throw at the ends of the main stores.
  static const LevelMapperConfig& PreviousStoreLevelConfig();
  static const LevelMapperConfig& NextStoreLevelConfig();
  static int PreviousStoreIndex() { return PreviousStoreLevelConfig().levelID; }
  static int NextStoreIndex() { return NextStoreLevelConfig().levelID; }
  static const LevelMapperConfig* CurrentActivityLevelConfig();
  static int CurrentActivityStoreIdx();

  static const std::vector<ConfigStore>& configStores();
  static PlayerConfigDatabase& PlayerConfigDB() { return Store().PlayerConfigDB(); }
  static StaffConfigDatabase& StaffConfigDB() { return Store().StaffConfigDB(); }
  static UnlockConfigDatabase& UnlockConfigDB() { return Store().UnlockConfigDB(); }
  static ProductConfigDatabase& ProductConfigDB() { return Store().ProductConfigDB(); }
  static Tolvane::MiscConfig& MiscConfig() { return Store().MiscConfig(); }
  static UpgradeEmployeeDatabase& UpgradeEmployeeDB() { return Store().UpgradeEmployeeDB(); }
  static UpgradeShelfDatabase& UpgradeShelfDB() { return Store().UpgradeShelfDB(); }
  static Tolvane::EmployeeHandleAreaConfigDatabase& EmployeeHandleAreaConfigDatabase();
  static Tolvane::StoreLevelConfigDatabase& StoreLevelConfigDatabase() { return Store().StoreLevelConfigDatabase(); }
  static Tolvane::AreaManagerStaffDataBase& AreaManagerStaffDataBase() { return Store().AreaManagerStaffDataBase(); }
  static HotelPassConfBase& HotelPassDataBase() { return Store().HotelPassConfigDataBase(); }
  static Tolvane::StoreLevelConfigDatabase& ActivityStoreLevelConfigDatabase();
  static HotelPassConfBase& ActivityHotelPassDataBase();

  static DailyTaskConfigDataBase& DailyTaskConfigDB();
  static OfflineRewardConfDataBase& OfflineRewardConfDB();
  static Tolvane::PlayerLevelDataBase& PlayerLevelDataBase();

  // Hooks for a developer to fill: the tables are loaded at start-up, and UnlockConfig::GetDebugString dumps a row.
  void LoadConfig() {}
  void PrintDebugInfo() const {}

  engine::Ref<LoadSheetConfigAsset> currentLoadSheetConfigAsset() const;
  engine::Ref<Brimwork::Data::MyIntVariable> currentMoneyVariable() const;
  engine::Ref<Brimwork::PickableDefinition> currentMoneyPickableDefinition() const;
  engine::Ref<Brimwork::PickablePool> currentMoneyPickablePool() const;

  int currentStoreIndex = 0;
  engine::Ref<engine::Object> nextStoreUnlockerPoint;
  // By store index.
  std::vector<engine::Ref<LoadSheetConfigAsset>> loadSheetConfigAssets;
  std::vector<engine::Ref<Brimwork::Data::MyIntVariable>> moneyVariables;
  std::vector<engine::Ref<Brimwork::PickableDefinition>> moneyPickableDefinitions;
  std::vector<engine::Ref<Brimwork::PickablePool>> moneyPickablePools;

 private:
  static const ConfigStore& Store() { return ConfigStoresManager::Store(CurrentStoreIndex()); }

  void OnWake() override;
  void SeedStartingValues() const;
};

inline bool IsInFestivalStore() { return ConfigManager::CurrentStoreLevelConfig().IsActivity(); }

}  // namespace Tolvane
