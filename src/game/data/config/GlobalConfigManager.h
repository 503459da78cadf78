#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "game/data/config/MiscConfig.h"
#include "game/events/ActivityPeriodConfig.h"

namespace Tolvane {

class DailyTaskConfigDataBase;
class IAPConfigDatabase;
class LevelMapperConfigDatabase;
class MiscConfig;
class OfflineRewardConfDataBase;
class PlayerLevelDataBase;
class RawShopItemDatabase;
class ShopPanelConfigSO;
class VIPPriceConfigDatabase;

// The last of the ascending versions that is not above the one first played. "1.3" is below "1.3.0".
std::optional<int> FindConfigTier(std::span<const std::string> versions, const std::string& firstPlayVersion);

// The tables that all stores share.
class GlobalConfigs final : public engine::Asset {
 public:
  static void Describe(engine::Fields<GlobalConfigs>& fields);

  Tolvane::DailyTaskConfigDataBase& DailyTaskConfigDataBase() const;
  Tolvane::OfflineRewardConfDataBase& OfflineRewardConfDataBase() const;
  Tolvane::PlayerLevelDataBase& PlayerLevelDataBase() const;
  VIPPriceConfigDatabase& VIPPriceConfigDataBase() const;

  engine::Ref<ShopPanelConfigSO> ShopPanelConfigSo;
  engine::Ref<Tolvane::IAPConfigDatabase> IAPConfigDatabase;
  engine::Ref<Tolvane::RawShopItemDatabase> RawShopItemDatabase;
  engine::Ref<Tolvane::DailyTaskConfigDataBase> dailyTaskConfigDataBase;
  engine::Ref<Tolvane::OfflineRewardConfDataBase> offlineRewardConfDataBase;
  engine::Ref<Tolvane::PlayerLevelDataBase> playerLevelDataBase;
  engine::Ref<VIPPriceConfigDatabase> vipPriceConfigDataBase;
  engine::Ref<Tolvane::MiscConfig> MiscConfig;
  engine::Ref<Tolvane::LevelMapperConfigDatabase> LevelMapperConfigDatabase;
  std::vector<std::string> VersionDatabase;  // the app version that opens each tier
};

// Holds the shared tables for the life of the process, and knows the account's configuration tier.
class GlobalConfigManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<GlobalConfigManager>& fields);

  static engine::Ref<GlobalConfigManager> Instance();

  ShopPanelConfigSO& shopPanelConfigSO() const;
  Tolvane::IAPConfigDatabase& IAPConfigDatabase() const;
  Tolvane::RawShopItemDatabase& RawShopItemDatabase() const;
  Tolvane::DailyTaskConfigDataBase& DailyTaskConfigDataBase() const;
  Tolvane::OfflineRewardConfDataBase& OfflineRewardConfDataBase() const;
  Tolvane::PlayerLevelDataBase& PlayerLevelDataBase() const;
  Tolvane::MiscConfig& MiscConfig() const;
  VIPPriceConfigDatabase& VIPPriceConfigDataBase() const;
  Tolvane::LevelMapperConfigDatabase& LevelMapperConfigDatabase() const;
  const std::vector<std::string>& VersionDatabase() const { return globalConfigs->VersionDatabase; }

  // An account keeps the balance of the version it began with. The first answer holds until the game quits.
  int ApplyConfigIdx();

  ActivityPeriodConfig activityPeriodConfig;
  engine::Ref<GlobalConfigs> globalConfigs;
  bool isLoadIAPConfig = false;

 private:
  void OnWake() override;

  std::optional<int> applyConfigIdx;
};

// From the settings that all stores share. Without a default, a missing key throws.
template <SettingValue T>
T GlobalSetting(const std::string& key) {
  return GlobalConfigManager::Instance()->MiscConfig().GetValue<T>(key);
}

template <SettingValue T>
T GlobalSetting(const std::string& key, T defaultValue) {
  return GlobalConfigManager::Instance()->MiscConfig().GetValue(key, defaultValue);
}

}  // namespace Tolvane
