#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TimeSpan.h"
#include "game/data/persistence/DailyTaskData.h"

namespace Tolvane {

struct DailyTaskConfig {
  static void Describe(engine::Fields<DailyTaskConfig>& fields);

  std::string ToString() const;

  std::string ID;
  DailyTaskType Type = DailyTaskType::None;
  int RequiredValue = 0;
  int RewardValue = 0;
};

// One tier of tasks.
struct ListDailyTaskConfig {
  static void Describe(engine::Fields<ListDailyTaskConfig>& fields);

  std::vector<DailyTaskConfig> DailyTaskConfigs;
};

// Each day offers one task of every tier, no two of the same type. The day's draw is kept in the account's save.
class DailyTaskConfigDataBase final : public engine::Asset {
 public:
  static constexpr int TaskRefreshHour = 9;

  static void Describe(engine::Fields<DailyTaskConfigDataBase>& fields);

  const std::vector<DailyTaskConfig>& GetTutorialDailyTasks() const;
  std::vector<DailyTaskConfig> GetTodayDailyTasks() const;
  void ClearExpiredTask() const;
  // Once true, moves the saved refresh time to where the countdown points.
  bool IsPastRefreshTime() const;
  engine::TimeSpan GetNextRefreshTime() const;

  std::vector<ListDailyTaskConfig> DailyTaskConfigs = std::vector<ListDailyTaskConfig>(DailyTaskData::kSlots);
  std::vector<DailyTaskConfig> TutorialDailyTaskConfigs;

 private:
  void OnLoaded() override;
  // Throws when some day's draw of the earlier tiers could leave `tier` with no type of its own.
  void RequireNewTypes(int tier, std::vector<DailyTaskType>& taken) const;
  void Draw(DailyTaskData& record) const;
};

}  // namespace Tolvane
