/*
 * Gives access to the tables shared by all stores and decides which configuration tier the account
 * plays on. The tier comes from the version the account first played, matched against the version
 * list by FindConfigTier, and ApplyConfigIdx keeps the result for later calls. OnWake announces
 * the purchase IDs and then prepares the shop items, the VIP prices and the level mapping.
 */
#include "game/data/config/GlobalConfigManager.h"

#include "engine/core/Errors.h"
#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/boot/GlobalInstanceManager.h"
#include "game/data/config/DailyTaskConfigDataBase.h"
#include "game/data/config/EconomyTables.h"
#include "game/data/config/LevelMapperConfigDatabase.h"
#include "game/data/config/MiscConfig.h"
#include "game/data/config/PlayerLevelDataBase.h"
#include "game/data/config/ShopTables.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopPanelConfigSO.h"

namespace Tolvane {
namespace {

std::vector<int> ParseVersion(const std::string& text) {
  std::vector<int> numbers;
  // A part that is no number becomes -1, which the check below refuses together with negative
  // numbers.
  for (const std::string& part : engine::Split(text, '.')) numbers.push_back(engine::TryParseInt(part).value_or(-1));
  if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) {
    throw engine::FormatError("\"" + text + "\" is not a version");
  }
  return numbers;
}

}  // namespace

std::optional<int> FindConfigTier(std::span<const std::string> versions, const std::string& firstPlayVersion) {
  std::optional<int> tier;
  for (int index = 0; index < std::ssize(versions); ++index) {
    // Parts compare as numbers from the left, so 1.10 is above 1.9, and 1.5 comes before 1.5.0
    // because it is shorter. Stopping at the first higher version is right only while the list
    // ascends.
    if (ParseVersion(firstPlayVersion) < ParseVersion(versions[index])) break;
    tier = index;
  }
  return tier;
}

void GlobalConfigs::Describe(engine::Fields<GlobalConfigs>& fields) {
  ENGINE_FIELDS(fields, ShopPanelConfigSo, IAPConfigDatabase, RawShopItemDatabase, dailyTaskConfigDataBase,
                offlineRewardConfDataBase, playerLevelDataBase, vipPriceConfigDataBase, MiscConfig,
                LevelMapperConfigDatabase, VersionDatabase);
}

DailyTaskConfigDataBase& GlobalConfigs::DailyTaskConfigDataBase() const { return *dailyTaskConfigDataBase; }
OfflineRewardConfDataBase& GlobalConfigs::OfflineRewardConfDataBase() const { return *offlineRewardConfDataBase; }
PlayerLevelDataBase& GlobalConfigs::PlayerLevelDataBase() const { return *playerLevelDataBase; }
VIPPriceConfigDatabase& GlobalConfigs::VIPPriceConfigDataBase() const { return *vipPriceConfigDataBase; }

void GlobalConfigManager::Describe(engine::Fields<GlobalConfigManager>& fields) {
  ENGINE_FIELDS(fields, activityPeriodConfig, globalConfigs);
}

ENGINE_REGISTER(GlobalConfigManager);

engine::Ref<GlobalConfigManager> GlobalConfigManager::Instance() {
  // Null while no GlobalInstanceManager exists.
  const auto holder = GlobalInstanceManager::Instance();
  return holder ? holder->GlobalConfigManager : nullptr;
}

ShopPanelConfigSO& GlobalConfigManager::shopPanelConfigSO() const { return *globalConfigs->ShopPanelConfigSo; }
IAPConfigDatabase& GlobalConfigManager::IAPConfigDatabase() const { return *globalConfigs->IAPConfigDatabase; }
RawShopItemDatabase& GlobalConfigManager::RawShopItemDatabase() const { return *globalConfigs->RawShopItemDatabase; }
PlayerLevelDataBase& GlobalConfigManager::PlayerLevelDataBase() const { return globalConfigs->PlayerLevelDataBase(); }
MiscConfig& GlobalConfigManager::MiscConfig() const { return *globalConfigs->MiscConfig; }

DailyTaskConfigDataBase& GlobalConfigManager::DailyTaskConfigDataBase() const {
  return globalConfigs->DailyTaskConfigDataBase();
}

OfflineRewardConfDataBase& GlobalConfigManager::OfflineRewardConfDataBase() const {
  return globalConfigs->OfflineRewardConfDataBase();
}

VIPPriceConfigDatabase& GlobalConfigManager::VIPPriceConfigDataBase() const {
  return globalConfigs->VIPPriceConfigDataBase();
}

LevelMapperConfigDatabase& GlobalConfigManager::LevelMapperConfigDatabase() const {
  return *globalConfigs->LevelMapperConfigDatabase;
}

int GlobalConfigManager::ApplyConfigIdx() {
  // A stored tier is returned without another look at the account, so FirstPlayAppVersion must be
  // set before the first call.
  if (applyConfigIdx) return *applyConfigIdx;
  const std::string& version = Account().FirstPlayAppVersion;
  applyConfigIdx = FindConfigTier(VersionDatabase(), version);
  // Nothing is stored in this case, so the next call searches again.
  if (!applyConfigIdx) throw engine::InvalidOperation("No configuration tier fits version " + version);
  return *applyConfigIdx;
}

void GlobalConfigManager::OnWake() {
  // Set before the publish, so a listener that looks at the flag finds it true.
  isLoadIAPConfig = true;
  engine::EventBus::Publish(IAPConfigsPayload{
      IAPConfigDatabase().GetAllConsumableStoreIDs(), IAPConfigDatabase().GetAllNonConsumableStoreIDs(), {}});
  ShopItemManager::Make().InitAfterGlobalConfig(RawShopItemDatabase());
  // Fills the map behind GetPriceByID; before this, every guest would get the default price.
  VIPPriceConfigDataBase().Init();
  LevelMapperConfigDatabase().Init();
  // Validate is handed the level mapping, so it comes after that table's Init.
  activityPeriodConfig.Validate(LevelMapperConfigDatabase());
}

}  // namespace Tolvane
