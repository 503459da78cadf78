#include "fuzz/Fuzzing.h"
#include "game/data/config/DailyTaskConfigDataBase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/RewardData.h"

using namespace Tolvane;

namespace {

// Draws the tasks of a few days in a row, each day barring the row of the day before.
void TryTasks(const engine::Json& file) {
  DailyTaskConfigDataBase tasks;
  if (!Accepts([&] { ReadAuthored(file, tasks); })) return;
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

// The task table and the login calendar's template, as members "tasks" and "login".
void Try(const std::string& input) {
  engine::Json tables;
  if (!Accepts([&] { tables = AuthoredJson(engine::Json::Parse(input)); })) return;
  if (!tables.IsObject()) return;
  if (const engine::Json* tasks = tables.Find("tasks")) TryTasks(*tasks);
  if (const engine::Json* login = tables.Find("login")) TryLogin(*login);
}
