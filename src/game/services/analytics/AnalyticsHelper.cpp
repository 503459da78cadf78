/*
 * Reports arrivals and possessions as the game wakes, gains focus or loses it. Waking and gaining
 * focus send an event to the tracking service, while losing focus writes a summary of the save to
 * the user properties. The enum description at the top is what lets EventName::Get build a name
 * from an enumerator.
 */
#include "game/services/analytics/AnalyticsHelper.h"

#include "engine/core/Fields.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/analytics/Analytics.h"

namespace Tolvane {

BOOST_DESCRIBE_ENUM(UserEvent, SwitchLanguage, RewardedAdStartLoading, RewardedAdLoaded, MusicVolumeChanged)

namespace {

void ReportArrival() { Analytics::CreateEvent("T01").Send(Analytics::ReportPlatform::TrackingSdk); }

// A store without tables has no level.
int LevelOrZero(const StoreDataGlobal& store) {
  try {
    return store.StoreLevel();
  } catch (const std::exception&) {
    return 0;
  }
}

// Walks the saved stores once to collect an index and money pair for each and to add up their
// levels. A store whose level lookup throws adds 0 but still appears in the list, so levels 3, 5
// and a failed one total 8 over three entries.
void ReportPossessions() {
  PersistenceData& save = PersistenceData::Instance();
  std::vector<platform::Value> stores;
  int levelSum = 0;
  for (const auto& [index, store] : save.GlobalData.GlobalStoreDatas) {
    stores.emplace_back(platform::Properties{{"i_store_idx", store.StoreIdx}, {"i_money", store.Money}});
    levelSum += LevelOrZero(store);
  }
  Analytics::UserSet({{"current_store_num", save.GetUnlockedSceneCount()},
                      {"current_diamond", save.GetDiamond()},
                      {"currency_info", stores},
                      {"current_total_store_level", levelSum},
                      {"current_playercoin", save.GetSkillCoin()}});
}

}  // namespace

ENGINE_REGISTER(AnalyticsHelper);
ENGINE_REGISTER(AnalyticsBehaviour);

void AnalyticsHelper::OnWake() {
  ReportArrival();
  DontDestroySingleton::OnWake();
}

void AnalyticsHelper::OnFocus(bool focused) { focused ? ReportArrival() : ReportPossessions(); }

// Runs the base step only while no instance is registered, so a second copy that wakes later
// leaves the first one in place.
void AnalyticsBehaviour::OnWake() {
  if (!Instance()) DontDestroySingleton::OnWake();
}

std::string EventName::Get(UserEvent event) { return "User" + engine::EnumName(event); }

}  // namespace Tolvane
