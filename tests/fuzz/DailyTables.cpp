#include "fuzz/Fuzzing.h"
#include "game/data/config/DailyTaskConfigDataBase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/RewardData.h"

using namespace Tolvane;

namespace {

// Draws the tasks of a few days in a row, each day barring the row of the day before.
void TryTasks(std::string_view file) {
  std::unique_ptr<DailyTaskConfigDataBase> table;
  if (!Accepts([&] {
        table = engine::Content::ReadUnkept<DailyTaskConfigDataBase>("tables/global/daily_tasks.json", file);
      })) {
    return;
  }
  const DailyTaskConfigDataBase& tasks = *table;
  DailyTaskData& record = Account().DailyTaskPersistData;
  const DailyTaskData before = record;
  Accepts([&] { tasks.GetTutorialDailyTasks(); });
  for (int day = 0; day < 3; ++day) {
    record.NowDayTaskIdx.reset();
    if (!Accepts([&] { tasks.GetTodayDailyTasks(); })) break;
    record.LastDayTaskIdx = *record.NowDayTaskIdx;
  }
  record = before;
}

// Each day's gifts of the login calendar, wherever its template lists them.
void TryLogin(const engine::Json& json) {
  if (const engine::Json* gifts = json.IsObject() ? json.Find("RewardDatas") : nullptr) {
    std::vector<Daily::RewardData> rewards;
    if (Accepts([&] { ReadAuthored(*gifts, rewards); })) {
      for (const Daily::RewardData& reward : rewards) {
        reward.GetRewardTypeString();
        Accepts([&] { reward.GetRewardCount(); });
        Accepts([&] { reward.GetRewardCountString(); });
        Accepts([&] { reward.GetRewardIcon(); });
      }
    }
  }
  for (const engine::Json& item : json.Items()) TryLogin(item);
}

}  // namespace

// The task table as the game loads it, and the login calendar's template after a form feed.
void Try(const std::string& input) {
  const std::vector<std::string_view> files = Files(input, 2);
  TryTasks(files[0]);
  engine::Json login;
  if (Accepts([&] { login = AuthoredJson(engine::Json::Parse(files[1])); })) TryLogin(login);
}
