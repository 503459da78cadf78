/*
 * Runs one loading step: it asks for the advertising id, then loads the remote configuration, then
 * starts analytics. Success and failure of the configuration both end in
 * InitAnalyticsFromReportService, which reports the step as loaded, so a failed download does not
 * hold up the start. Settings pass through ReportService: the success path writes the levels
 * there, and the shared ending reads them back.
 */
#include "game/boot/AnalyticsLoader.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/boot/GlobalInstanceManager.h"
#include "game/boot/RemoteConfigLoader.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/service/ReportService.h"
#include "game/services/Platform.h"
#include "game/services/analytics/AnalyticsHelper.h"
#include "game/services/analytics/AppAnalyticsHelper.h"
#include "game/services/analytics/EventAnalyticsHelper.h"
#include "game/util/Debug.h"
#include "game/util/VersionGetter.h"
#include "platform/Device.h"

namespace Tolvane {

using Ovra::DataBase::ReportService;

namespace {

// Held in the engine's state rather than in the component, which lets the static AdvertisingId
// read it without a loader at hand.
struct Advertising {
  std::string id;
};

// A schedule that cannot be used must not keep the player out of the game: the authored one stays.
void AdoptRemoteSchedule() {
  try {
    // If the getter throws, the assignment never takes place and the present schedule is left
    // whole.
    GlobalConfigManager::Instance()->activityPeriodConfig = RemoteConfigLoader::GetActivityPeriodConfig();
  } catch (const std::exception& error) {
    Debug::LogErrorFormat("RemoteConfig GetActivityPeriodConfig error: {0}", error.what());
  }
}

void EnableDebugInDeveloperCopy() {
  ReportService& report = ReportService::Instance();
  // Asks first, so that a debug mode already switched on is not switched off in a copy that is not
  // a developer's.
  if (!report.DebugEnable()) report.SetDebugEnable(Platform().device.Info().isDeveloperCopy);
}

void ReportOpening() {
  const engine::DateTime now = engine::DateTime::Now();
  Analytics::SetUserOnce({{"first_open_time", now.ToString()},
                          {"first_open_app_version", Platform().device.Info().appVersion},
                          {"install_open_app_version", Account().FirstPlayAppVersion}});
  Analytics::SetUser("last_open_time", now);
  Analytics::SetSuperProperties("version_code", Utils::VersionGetter::GetVersionCode());
}

// Takes the template by value, because the routine outlives the call that starts it.
engine::Routine OpenConsoleOnceAllowed(engine::Template console) {
  co_await engine::Until([] { return ReportService::Instance().DebugEnable(); });
  console.Instantiate();
}

}  // namespace

void AnalyticsLoader::Describe(engine::Fields<AnalyticsLoader>& fields) {
  fields.Inherit<LoadableBehaviourBase>();
  ENGINE_FIELDS(fields, loadDebugOnAwake, remoteConfigLoader, debugConsoleTemplate, TrackingSdkHelperTemplate,
                AnalyticsHelperTemplate);
}
ENGINE_REGISTER(AnalyticsLoader);

const std::string& AnalyticsLoader::AdvertisingId() { return engine::State<Advertising>().id; }

void AnalyticsLoader::OnWake() {
  if (loadDebugOnAwake && debugConsoleTemplate) debugConsoleTemplate.Instantiate();
}

void AnalyticsLoader::OnLoadStart() {
  Platform().device.RequestAdvertisingId(Answer(*this, [this](const std::string& id, bool trackingEnabled) {
    // Stored before the configuration is requested, so the id is settled by the time analytics
    // starts.
    engine::State<Advertising>().id = trackingEnabled ? id : "";
    remoteConfigLoader->Load(Answer(*this, [this] { OnRemoteConfigLoadSuccess(); }),
                             Answer(*this, [this] { OnRemoteConfigLoadFailed(); }));
  }));
}

void AnalyticsLoader::OnRemoteConfigLoadSuccess() {
  ReportService& report = ReportService::Instance();
  // Read before anything below can switch debugging on; the callback at the end depends on how
  // things stood on entry.
  const bool wasDebug = report.DebugEnable();
  engine::Log::Info(engine::Format("DebugEnable={0}", wasDebug));
  AdoptRemoteSchedule();

  const RemoteConfigLoader::ReportConfig config = RemoteConfigLoader::ParseReportConfig();
  // Both levels must be set before InitAnalyticsFromReportService, which passes them on to the
  // event helper.
  report.SetReportLevel(config.level);
  report.SetReportLevelUserPropertyTag(config.userPropertyTag);

  EnableDebugInDeveloperCopy();
  InitAnalyticsFromReportService();
  if (!wasDebug) RemoteConfigLoader::ParseDebugEnableCallback();
}

void AnalyticsLoader::OnRemoteConfigLoadFailed() {
  EnableDebugInDeveloperCopy();
  InitAnalyticsFromReportService();
}

void AnalyticsLoader::InitAnalyticsFromReportService() {
  ReportService& report = ReportService::Instance();
  EventAnalyticsHelper::Instance()->InitReportLevel(report.ReportLevel(), report.ReportLevelUserPropertyTag());
  AppAnalyticsHelper::Instance()->SendOutAllPendingEvents();
  Analytics::Login(ReportService::UserId());
  AnalyticsBehaviour::UpdateUserProperty();
  ReportOpening();

  // With loadDebugOnAwake the console was already made in OnWake, and a second one must not
  // follow.
  if (debugConsoleTemplate && !loadDebugOnAwake) {
    // Run by the global manager, not by this loader, as the wait lasts until debugging is enabled,
    // which may be long after loading or never.
    GlobalInstanceManager::Instance()->StartRoutine(OpenConsoleOnceAllowed(debugConsoleTemplate));
  }
  TrackingSdkHelperTemplate.Instantiate();
  AnalyticsHelperTemplate.Instantiate();
  // Comes last, once the helpers exist and the opening has been reported.
  SetLoadSuccess();
}

}  // namespace Tolvane
