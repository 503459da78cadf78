/*
 * Answers which store is current and leads to the tables and assets that go with it. Waking
 * records the store index in shared state, loads the save data and fills in starting values, and
 * the static getters build on that index. Some reach tables shared by the whole game, others those
 * of the current store or of the running activity's store.
 */
#include "game/data/config/ConfigManager.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/LoadSheetConfigAsset.h"
#include "game/data/config/UnlockConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/variables/IntVariable.h"
#include "game/events/festival/ActivityFsmManager.h"
#include "game/gameplay/pickables/PickableDefinition.h"
#include "game/gameplay/pickables/PickablePool.h"

namespace Tolvane {
namespace {

struct CurrentStore {
  engine::Ref<ConfigManager> live;
  std::optional<int> index;
};

}  // namespace

void ConfigManager::Describe(engine::Fields<ConfigManager>& fields) {
  ENGINE_FIELDS(fields, currentStoreIndex, nextStoreUnlockerPoint, loadSheetConfigAssets, moneyVariables,
                moneyPickableDefinitions, moneyPickablePools);
}

ENGINE_REGISTER(ConfigManager);

engine::Ref<ConfigManager> ConfigManager::Instance() { return engine::State<CurrentStore>().live; }

std::optional<int> ConfigManager::LastStoreIndex() { return engine::State<CurrentStore>().index; }

// Throws rather than falling back to a default store. Code that may run before a store is entered
// should ask LastStoreIndex, which can be empty.
int ConfigManager::CurrentStoreIndex() {
  if (const std::optional<int> index = LastStoreIndex()) return *index;
  throw engine::InvalidOperation("No store has been entered yet");
}

LevelMapperConfigDatabase& ConfigManager::LevelMapperConfigDatabase() {
  return GlobalConfigManager::Instance()->LevelMapperConfigDatabase();
}

const LevelMapperConfig& ConfigManager::CurrentStoreLevelConfig() {
  return LevelMapperConfigDatabase().GetLevelMapperConfig(CurrentStoreIndex());
}

const LevelMapperConfig& ConfigManager::PreviousStoreLevelConfig() {
  // Neighbours are found by order ID within the current mode, while the current store is found by
  // its index, so counting the index up or down is no substitute.
  return LevelMapperConfigDatabase().GetConfigByOrderID(CurrentStoreMode(), PreviousStoreOrderID());
}

const LevelMapperConfig& ConfigManager::NextStoreLevelConfig() {
  return LevelMapperConfigDatabase().GetConfigByOrderID(CurrentStoreMode(), NextStoreOrderID());
}

const LevelMapperConfig* ConfigManager::CurrentActivityLevelConfig() {
  return LevelMapperConfigDatabase().GetCurrentActivityLevelMapperConfig();
}

int ConfigManager::CurrentActivityStoreIdx() { return LevelMapperConfigDatabase().GetCurrentActivityLevelID(); }

const std::vector<ConfigStore>& ConfigManager::configStores() {
  return ConfigStoresManager::Instance()->configStores->configStores;
}

EmployeeHandleAreaConfigDatabase& ConfigManager::EmployeeHandleAreaConfigDatabase() {
  return Store().EmployeeHandleAreaConfigDatabase();
}

StoreLevelConfigDatabase& ConfigManager::ActivityStoreLevelConfigDatabase() {
  // Goes by the running activity's index, not the current store's, so the two may be different
  // stores.
  return ConfigStoresManager::Store(CurrentActivityStoreIdx()).StoreLevelConfigDatabase();
}

HotelPassConfBase& ConfigManager::ActivityHotelPassDataBase() {
  return ConfigStoresManager::Store(CurrentActivityStoreIdx()).HotelPassConfigDataBase();
}

DailyTaskConfigDataBase& ConfigManager::DailyTaskConfigDB() {
  return GlobalConfigManager::Instance()->DailyTaskConfigDataBase();
}

OfflineRewardConfDataBase& ConfigManager::OfflineRewardConfDB() {
  return GlobalConfigManager::Instance()->OfflineRewardConfDataBase();
}

PlayerLevelDataBase& ConfigManager::PlayerLevelDataBase() {
  return GlobalConfigManager::Instance()->PlayerLevelDataBase();
}

engine::Ref<LoadSheetConfigAsset> ConfigManager::currentLoadSheetConfigAsset() const {
  // This list and the three below are looked up by the same store index, so a new store needs an
  // entry in each.
  return loadSheetConfigAssets.at(currentStoreIndex);
}

engine::Ref<Brimwork::Data::MyIntVariable> ConfigManager::currentMoneyVariable() const {
  return moneyVariables.at(currentStoreIndex);
}

engine::Ref<Brimwork::PickableDefinition> ConfigManager::currentMoneyPickableDefinition() const {
  return moneyPickableDefinitions.at(currentStoreIndex);
}

engine::Ref<Brimwork::PickablePool> ConfigManager::currentMoneyPickablePool() const {
  return moneyPickablePools.at(currentStoreIndex);
}

void ConfigManager::OnWake() {
  // Has to come first, since CurrentStoreIndex, used further down, throws until an index is
  // recorded. While one manager is live, another that wakes leaves the record alone.
  if (!Instance()) engine::State<CurrentStore>() = {this, currentStoreIndex};
  currentMoneyVariable()->Init([] { return PersistenceData::Instance().GetMoney(); },
                               [](int money) { PersistenceData::Instance().SetMoneyWithUpdate(money); });
  PersistenceData::Instance().Load();
  // Follows Load because it looks for values that the save left at 0.
  SeedStartingValues();
  if (CurrentStoreMode() == LevelMode::Main) {
    // SceneLoader opens this store at the next boot. Entering a store of another mode leaves it
    // unchanged here.
    Account().LastVisitStoreIndex = CurrentStoreIndex();
  } else if (ActivityFsmManager* festival = ActivityFsmManager::Instance()) {
    festival->EnterActivityScene();
  }
}

void ConfigManager::SeedStartingValues() const {
  const UnlockConfigDatabase& rows = UnlockConfigDB();
  const int index = CurrentStoreIndex();
  sceneData& scene = PersistenceData::Instance().SceneData;
  StoreDataGlobal& store = PersistenceData::Instance().CurrentStoreDataGlobal();
  // Here and below, 0 means not set yet. A saved 120 is kept, whereas a value that has dropped
  // back to 0 is seeded again at the next wake.
  if (scene.CurrentAdCashReward == 0) scene.CurrentAdCashReward = rows.GetFirstADCashReward(index);
  if (store.OfflineRewardLimit == 0) store.OfflineRewardLimit = rows.GetFirstOfflineRewardLimit(index);
  if (store.OfflineRewardSpeed == 0) store.OfflineRewardSpeed = rows.GetFirstOfflineRewardSpeed(index);
}

}  // namespace Tolvane
