/*
 * Serves the input as the remote configuration, then has the game's loader parse it. What the
 * loader accepts must name a festival store and survive being written and read again.
 */
#include "fuzz/Fuzzing.h"
#include "game/boot/RemoteConfigLoader.h"
#include "game/data/config/ConfigManager.h"
#include "game/services/Platform.h"
#include "platform/AppServices.h"

using namespace Tolvane;

void Try(const std::string& input) {
  FuzzedGame& game = FuzzedGame::Instance();
  game.Put("remote-config.json", input);
  // Activation waits for the fetch to finish, and the rig settles before anything is parsed.
  Platform().remoteConfig.Fetch([] { Platform().remoteConfig.Activate([] {}); });
  game.rig->Desktop().Settle();

  RemoteConfigLoader::ParseReportConfig();
  RemoteConfigLoader::ParseDebugEnableCallback();
  ActivityPeriodConfig schedule;
  if (!Accepts([&] { schedule = RemoteConfigLoader::GetActivityPeriodConfig(); })) return;

  const int store = schedule.GetActivityConfig().StoreIdx;
  Require(ConfigManager::LevelMapperConfigDatabase().GetConfigByLevelID(store)->IsActivity(),
          "an accepted schedule opens only festival stores");
  for (const auto& event : schedule.specialEventPeriods) {
    if (event.IsInPeriod()) Require(event.GetEndRemainTime() >= 0, "a running event has time left");
  }
  // Stands outside Accepts, so a schedule that cannot read its own output is a finding.
  ActivityPeriodConfig::CreateFromJson(schedule.GetJson());
}
