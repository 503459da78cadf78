#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Asset.h"
#include "engine/core/DateTime.h"

namespace Tolvane {

// The catalogue of stores, where a level id is a store index, and the festival window in force.
class LevelMapperConfigDatabase final : public engine::Asset {
 public:
  enum class LevelMode { Main = 0, Activity = 1 };
  BOOST_DESCRIBE_NESTED_ENUM(LevelMode, Main, Activity)

  struct LevelMapperConfig {
    static void Describe(engine::Fields<LevelMapperConfig>& fields);

    bool IsActivity() const { return levelMode == LevelMode::Activity; }
    const std::string& GetCurrentSceneAddress() const;

    int orderID = 0;  // its place among the stores of its mode
    int levelID = 0;
    LevelMode levelMode = LevelMode::Main;
    int durationHours = 0;
    std::vector<std::string> SceneAddresses;  // by configuration tier
  };

  struct ActivityStoreIDChangedPayload {};

  static void Describe(engine::Fields<LevelMapperConfigDatabase>& fields);

  void Init();

  // A pointer is null, and an address empty, for an unknown level id. A missing order throws; festival orders wrap.
  const LevelMapperConfig* GetConfigByLevelID(int levelID) const;
  const LevelMapperConfig& GetLevelMapperConfig(int levelID) const;
  // A store that a start may open: one of the main stores, never the festival's.
  bool IsMainStore(int levelID) const;
  const LevelMapperConfig& GetConfigByOrderID(LevelMode levelMode, int orderID) const;
  int GetLevelIDByOrderID(LevelMode levelMode, int orderID) const;
  const LevelMapperConfig* GetNextLevelMapperConfig(int levelID) const;
  const LevelMapperConfig* GetPreviousLevelMapperConfig(int levelID) const;
  bool IsReachMaxOrder(LevelMode levelMode, int orderID) const;
  bool IsReachMinOrder(LevelMode levelMode, int orderID) const;
  std::string GetSceneAddressByLevelID(int levelID) const;

  // Takes the current or next window from the schedule.
  void UpdateActivityDateTime();
  // Copies that window into the save.
  void UpdateLastEndTime() const;
  const LevelMapperConfig* GetActivityPeroidLevelMapperConfig() const;
  bool IsNowInActivityPeriod() const;
  engine::TimeSpan ActivityRemainTime();
  engine::TimeSpan GetStartRemainSpan() const;

  // These follow the festival that the account has entered, and the window in force while it has entered none.
  const LevelMapperConfig* GetCurrentActivityLevelMapperConfig() const;
  int GetCurrentActivityLevelID() const;  // -1 before the first window is known
  engine::TimeSpan MaxActivitySpan() const;
  engine::TimeSpan GetPassedSpan() const;
  int GetPassedHours() const { return static_cast<int>(GetPassedHoursDouble()); }
  double GetPassedHoursDouble() const { return GetPassedSpan().TotalHours(); }
  engine::TimeSpan GetEndRemainSpan() const;

  std::vector<LevelMapperConfig> configs;

 private:
  using Index = std::map<int, const LevelMapperConfig*>;

  const Index& OrdersOf(LevelMode levelMode) const;
  engine::DateTime AccountStart() const;
  engine::DateTime AccountEnd() const;

  Index levelIDToConfig;
  Index mainOrderIDToConfigs;
  Index activityOrderIDToConfigs;
  engine::DateTime _activityEndDateTime;
  engine::DateTime _activityStartDateTime;
  int _activityCurrentStoreIdx = -1;
};

using LevelMode = LevelMapperConfigDatabase::LevelMode;
using LevelMapperConfig = LevelMapperConfigDatabase::LevelMapperConfig;

}  // namespace Tolvane
