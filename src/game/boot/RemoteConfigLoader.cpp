/*
 * Brings up the app services and the remote configuration as one boot step, and reads typed
 * settings out of that configuration. Control runs through callbacks: the bundle check, then
 * options, defaults, fetch and activation, ending in SetLoadSuccess or SetLoadFail. The static
 * parsers read the platform's text afresh on each call, so their result depends on how far that
 * chain has come.
 */
#include "game/boot/RemoteConfigLoader.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/service/ReportService.h"
#include "game/services/Platform.h"
#include "game/services/PushMessageHelper.h"
#include "game/services/analytics/AppAnalyticsHelper.h"
#include "game/util/Debug.h"
#include "platform/AppServices.h"
#include "platform/Device.h"

namespace Tolvane {

using Ovra::DataBase::ReportService;

namespace {

using engine::Json;
using FetchStatus = platform::RemoteConfig::FetchStatus;

constexpr double kSessionTimeoutSeconds = 60;
constexpr platform::RemoteConfig::Options kFetchOptions{.fetchTimeoutMs = 5000, .minimumFetchIntervalMs = 5000};

// Values are plain text, so structured ones are written as JSON. The report entry uses the same
// constants as ReportConfig's own defaults, so the built-in text and a malformed one lead to the
// same settings. GlobalConfigManager must exist by the time this runs.
std::map<std::string, std::string> BuiltInDefaults() {
  const Json report = Json::Object({{"level", static_cast<int>(RemoteConfigLoader::DefaultReportLevel)},
                                    {"user_property_tag", RemoteConfigLoader::DefaultReportLevelUserPropertyTag}});
  return {{"report_config", report.Dump()},
          {"debug_config", R"({"debug_device_id_list":[]})"},
          {"activity_period_config", GlobalConfigManager::Instance()->activityPeriodConfig.GetJson()},
          {"activity_start_zero_day", "2024-08-19T00:00:00.0000000-08:00"},
          {"banner_use_safearea", "1"}};
}

Json RemoteJson(const std::string& key) { return Json::Parse(Platform().remoteConfig.Text(key)); }

}  // namespace

ENGINE_REGISTER(RemoteConfigLoader);

RemoteConfigLoader::ReportConfig RemoteConfigLoader::ParseReportConfig() {
  try {
    const Json config = RemoteJson("report_config");
    return {static_cast<Analytics::ReportLevel>(config.At("level").AsInteger()),
            config.At("user_property_tag").AsString()};
  } catch (const std::exception& error) {
    Debug::LogErrorFormat("RemoteConfig ParseReportConfig error: {0}", error.what());
    return {};
  }
}

ActivityPeriodConfig RemoteConfigLoader::GetActivityPeriodConfig() {
  return ActivityPeriodConfig::CreateFromJson(Platform().remoteConfig.Text("activity_period_config"));
}

void RemoteConfigLoader::ParseDebugEnableCallback() {
  const std::string advertisingId = GetAndroidAdvertiserId();
  if (advertisingId.empty()) return;
  try {
    std::set<std::string> listed;
    engine::FromJson(RemoteJson("debug_config").At("debug_device_id_list"), listed);
    // Either id is enough. A device that is not listed keeps its present setting; nothing here
    // switches debugging off.
    if (listed.contains(Platform().device.Info().uniqueId) || listed.contains(advertisingId)) {
      ReportService::Instance().SetDebugEnable(true);
    }
  } catch (const std::exception& error) {
    Debug::LogErrorFormat("RemoteConfig ParseDebugEnable error: {0}", error.what());
  }
}

std::string RemoteConfigLoader::GetAndroidAdvertiserId() { return Platform().device.AdvertisingId(); }

void RemoteConfigLoader::GetADID(const std::function<void(const std::string&)>& callback) {
  if (callback) callback(GetAndroidAdvertiserId());
}

void RemoteConfigLoader::OnLoadStart() {
  GetObject().KeepAcrossScenes();
  Platform().appServices.CheckAvailable(Answer(*this, [this](bool available) { OnBundleChecked(available); }));
}

void RemoteConfigLoader::OnBundleChecked(bool available) {
  using enum AppAnalyticsHelper::SDKStatus;
  // Set on both paths, before the step reports, so listeners of a failed load already find the
  // status.
  AppAnalyticsHelper::SetStatus(available ? Available : Fail);
  if (!available) {
    Debug::LogError("The app-services bundle failed to start.");
    return SetLoadFail();
  }
  Platform().appAnalytics.SetCollectionEnabled(true);
  Platform().appAnalytics.SetSessionTimeout(kSessionTimeoutSeconds);
  PushMessageHelper::Instance()->Init();
  LoadRemoteConfig();
  // Does not depend on how the fetch ends: once the bundle is available, pending events go out
  // even if the configuration fails later.
  AppAnalyticsHelper::Instance()->SendOutAllPendingEvents();
}

void RemoteConfigLoader::LoadRemoteConfig() {
  platform::RemoteConfig& config = Platform().remoteConfig;
  // Written inside out: this callback is made first but runs after the defaults are set. The order
  // at run time is Configure, SetDefaults, Fetch, OnFetched.
  const auto fetch = Answer(*this, [this, &config] { config.Fetch(Answer(*this, [this] { OnFetched(); })); });
  config.Configure(kFetchOptions, Answer(*this, [&config, fetch] { config.SetDefaults(BuiltInDefaults(), fetch); }));
}

void RemoteConfigLoader::OnFetched() {
  const FetchStatus status = Platform().remoteConfig.LastFetchStatus();
  if (status == FetchStatus::Success) {
    // Success waits for the activation to answer, so a step that comes after this one in a
    // sequence does not start on values that were fetched but not yet activated.
    return Platform().remoteConfig.Activate(Answer(*this, [this] { SetLoadSuccess(); }));
  }
  Debug::LogErrorFormat("FetchRemoteConfig was unsuccessful\n{0}: {1}", "LastFetchStatus",
                        status == FetchStatus::Pending ? "Pending" : "Failure");
  SetLoadFail();
}

}  // namespace Tolvane
