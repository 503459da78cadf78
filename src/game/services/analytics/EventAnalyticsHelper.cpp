/*
 * Filters events and user properties by report level before they reach the event-analytics
 * service. Until InitReportLevel has run, anything above Basic is parked in the shared
 * LevelFilter; after that, two routines replay what the player's level admits and discard the
 * rest. Replayed entries go back through the same static methods as new ones, so the filter has to
 * be open before the replay starts.
 */
#include "game/services/analytics/EventAnalyticsHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/services/Platform.h"
#include "game/util/VersionGetter.h"
#include "platform/EventAnalytics.h"
#include "platform/Settings.h"

namespace Tolvane {

// InitReportLevel logs the level by name, and engine::EnumName needs this description to find it.
BOOST_DESCRIBE_ENUM(Analytics::ReportLevel, Basic, Info, Verbose)

namespace {

using ReportLevel = Analytics::ReportLevel;
using Service = platform::EventAnalytics;

// A user property call put off until the level is known: the method to call and its arguments.
struct PendingSetUserProperty {
  // Passes Basic instead of the stored level, and Basic is never held, so a replayed call cannot
  // end up in the list again. The stored level must therefore be checked before this is called.
  void Execute() const { operation(key, value, ReportLevel::Basic); }

  ReportLevel reportLevel;
  void (*operation)(const std::string&, AnalyticsValue, ReportLevel);
  std::string key;
  AnalyticsValue value;
};

struct LevelFilter {
  // Levels compare by number. Before initialisation Info (2) and Verbose (3) are held while Basic
  // (1) passes; afterwards nothing is held.
  bool MustHold(ReportLevel level) const { return !IsReportLevelInit && level > ReportLevel::Basic; }

  ReportLevel UsrReportLevel = ReportLevel::Basic;
  bool IsReportLevelInit = false;
  // Ordered by level, so the replay sends the held Info events before the Verbose ones. Within a
  // level they keep the order in which they came.
  std::map<ReportLevel, std::vector<AnalyticsEvent*>> ReportLevelToPendingEvents;
  std::vector<PendingSetUserProperty> PendingSetUserPropertyList;
};

LevelFilter& Filter() { return engine::State<LevelFilter>(); }

// Returns true when the call was stored, in which case the caller must stop, or the property would
// be written now and again at the replay.
bool HeldBack(PendingSetUserProperty property) {
  if (!Filter().MustHold(property.reportLevel)) return false;
  Filter().PendingSetUserPropertyList.push_back(std::move(property));
  return true;
}

void LogUserProperty(std::string_view call, const std::string& key, const AnalyticsValue& value) {
  engine::Log::Info(engine::Format("Analytics 用户属性 {2}     <color=#F84D4D>{0}</color>:<color=#2D5ACF>{1}</color>",
                                   key, TextOf(value.value), call));
}

engine::Routine SendOutAllLevelPendingEventsAndClear() {
  // The held map is moved out first, since the loop pauses between frames and must not walk a
  // container that other code can reach.
  const auto held = std::exchange(Filter().ReportLevelToPendingEvents, {});
  for (const auto& [level, events] : held) {
    // For a player at Info, the held Info events go out and the Verbose ones are dropped along
    // with the local map.
    if (level > Filter().UsrReportLevel) continue;
    for (AnalyticsEvent* event : events) {
      event->Send(Analytics::ReportPlatform::EventAnalytics);
      co_await engine::NextFrame();
    }
  }
}

engine::Routine SetAllPendingUserProperty() {
  const auto held = std::exchange(Filter().PendingSetUserPropertyList, {});
  for (const PendingSetUserProperty& property : held) {
    if (property.reportLevel > Filter().UsrReportLevel) continue;
    property.Execute();
    co_await engine::NextFrame();
  }
}

}  // namespace

ENGINE_REGISTER(EventAnalyticsHelper);

// The hold test has to come before the level test. UsrReportLevel starts as Basic, so with the
// order reversed an early Info event would be dropped instead of waiting for the real level.
void EventAnalyticsHelper::Send(AnalyticsEvent& event) {
  if (Filter().MustHold(event.ReportLevel))
    return Filter().ReportLevelToPendingEvents[event.ReportLevel].push_back(&event);
  if (event.ReportLevel > Filter().UsrReportLevel) return;
  Platform().eventAnalytics.Track(event.EventName, event.EventValueDict);
  if (Analytics::IsDebug) engine::Log::Info(event.ToString());
}

void EventAnalyticsHelper::UserPropertySet(const std::string& key, AnalyticsValue value, ReportLevel level) {
  if (HeldBack({level, &UserPropertySet, key, value})) return;
  Platform().eventAnalytics.UserSet({{key, value.value}});
  LogUserProperty("UserSet", key, value);
}

void EventAnalyticsHelper::UserPropertySetOnce(const std::string& key, AnalyticsValue value, ReportLevel level) {
  if (HeldBack({level, &UserPropertySetOnce, key, value})) return;
  Platform().eventAnalytics.UserSetOnce({{key, value.value}});
  LogUserProperty("UserSetOnce", key, value);
}

void EventAnalyticsHelper::UserPropertyAdd(const std::string& key, AnalyticsValue value, ReportLevel level) {
  if (HeldBack({level, &UserPropertyAdd, key, value}) || level >= Filter().UsrReportLevel) return;
  Platform().eventAnalytics.UserAdd({{key, value.value}});
  LogUserProperty("UserAdd", key, value);
}

void EventAnalyticsHelper::UpdatePublicProperties(int playDays, std::int64_t playSeconds, int userLevel) {
  Platform().eventAnalytics.SetSuperProperties({{"play_days", playDays},
                                                {"play_time", playSeconds},
                                                {"user_level", userLevel},
                                                {"version_code", Utils::VersionGetter::GetVersionCode()}});
}

// The flag and the level are set before the routines start. Without the flag the replayed events
// would be held once more, and without the level they would be measured against the initial Basic.
void EventAnalyticsHelper::InitReportLevel(ReportLevel level, const std::string& tag) {
  Filter().IsReportLevelInit = true;
  Filter().UsrReportLevel = level;
  StartRoutine(SendOutAllLevelPendingEventsAndClear());
  StartRoutine(SetAllPendingUserProperty());
  engine::Log::Info(
      engine::Format("Analytics.InitReportLevel report level : {0}, user_property: {1}", engine::EnumName(level), tag));
}

// Starts the service with the app id and endpoint from the platform settings, and with UTC as its
// time zone. IsDebug governs both the service's mode and its log.
void EventAnalyticsHelper::OnWake() {
  DontDestroySingleton::OnWake();
  const platform::Settings& settings = Platform().settings;
  Service& service = Platform().eventAnalytics;
  service.Start({settings.eventAnalyticsAppId, settings.eventAnalyticsEndpoint, "UTC", Analytics::IsDebug});
  service.EnableLog(Analytics::IsDebug);
  service.EnableAutomaticEvents(Service::kAppStart | Service::kAppEnd | Service::kAppInstall | Service::kSceneLoad |
                                Service::kSceneUnload);
}

}  // namespace Tolvane
