/*
 * Brings up the tracking service and feeds it events. Once the service answers its start call,
 * StartSequence waits for a device id, logs in, releases the buffered events, links the
 * attribution id and finally reports progress from the save. Send buffers records until the login
 * has set isInitSuccess. The waits poll once a frame, so a slow service delays the later steps
 * without blocking the game.
 */
#include "game/services/analytics/TrackingSdkHelper.h"

#include "engine/core/Fields.h"
#include "game/boot/PerformanceManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/Platform.h"
#include "game/util/Debug.h"
#include "platform/AppServices.h"
#include "platform/Attribution.h"
#include "platform/EventAnalytics.h"
#include "platform/Settings.h"
#include "platform/Tracking.h"

namespace Tolvane {
namespace {

constexpr auto kTracking = Analytics::ReportPlatform::TrackingSdk;

// Kept apart from the component, so that events sent before an instance exists have somewhere to
// wait.
struct Held {
  std::vector<AnalyticsEvent*> eventBuffer;
};

void AppAnalyticsIdReady(const std::string& id) {
  engine::Log::Info("App-analytics instance id: " + id);
  Platform().tracking.LinkAppAnalyticsId(id);
}

void InstallationIdReady(const std::string& id) { engine::Log::Info("Installation id: " + id); }

// Describes the last visited store. If the save has no entry for it, money and level are reported
// as 0 while its index is still sent.
void ReportProgress() {
  PersistenceData& save = PersistenceData::Instance();
  globalData& account = save.GlobalData;
  const auto store = account.GlobalStoreDatas.find(account.LastVisitStoreIndex);
  const bool known = store != account.GlobalStoreDatas.end();
  Analytics::CreateEvent("T0F")
      .Record("I", 0)
      .Record("STORE_ID", account.LastVisitStoreIndex)
      .Record("A1", known ? store->second.Money : 0)
      .Record("A2", save.GetDiamond())
      .Record("A3", 0)
      .Record("B1", save.GetUnlockedSceneCount())
      .Record("L", known ? store->second.StoreLevel() : 0)
      .Record("F", Analytics::Flag(account.isFirstLoginForTracking))
      .Send(kTracking);
  // Cleared after the report has read it, so the first report carries "1" and later ones "0".
  account.isFirstLoginForTracking = false;
}

// The counter is raised before the tests, so a stored 0 becomes 1 and sends T_LoginA, and a stored
// 4 becomes 5 and sends T_LoginB. The attribution event goes out at every opening.
void CountOpening() {
  const int count = ++Account().ReportData.OpenAppCount;
  if (count == 1) Analytics::CreateEvent("T_LoginA").Send(kTracking);
  if (count == 5) Analytics::CreateEvent("T_LoginB").Send(kTracking);
  Analytics::CreateEvent("attr_open").Send(Analytics::ReportPlatform::Attribution);
}

}  // namespace

ENGINE_REGISTER(TrackingSdkHelper);

void TrackingSdkHelper::Send(AnalyticsEvent& event) {
  if (!Instance() || !Instance()->isInitSuccess) return engine::State<Held>().eventBuffer.push_back(&event);
  // This test must precede the Record call below, which adds "U" to the record itself. An event
  // without parameters goes out by name alone.
  if (event.EventValueDict.empty()) return Platform().tracking.Trace(event.EventName);
  try {
    Platform().tracking.TraceMap(event.EventName, event.Record("U", Instance()->userId).ValuesAsTexts());
  } catch (const std::exception& error) {
    // An exception from the conversion or the service is logged and goes no further, so a failed
    // report does not interrupt the caller.
    Debug::LogException(error);
  }
}

void TrackingSdkHelper::OnStart() {
  const platform::Settings& settings = Platform().settings;
  Platform().tracking.Start(settings.trackingProductId, settings.trackingChannelId,
                            Answer(*this, [this] { StartRoutine(StartSequence()); }), [](const std::string&) {});
}

void TrackingSdkHelper::OnPause(bool paused) { Platform().tracking.SetAppActive(!paused); }

engine::Routine TrackingSdkHelper::StartSequence() {
  // An empty id means it is not available yet. The login and the "U" parameter both use it, so
  // nothing below may run before it is filled.
  while (userId.empty()) {
    userId = Platform().eventAnalytics.DeviceId();
    co_await engine::NextFrame();
  }
  LogIn();
  RequestAppServiceIds();
  Analytics::CreateEvent("T03").Record("I", "guest").Send(kTracking);
  // Comes after LogIn, because Send would otherwise put the records straight back into the buffer.
  // They leave in the order they arrived, all in one frame.
  for (AnalyticsEvent* event : std::exchange(engine::State<Held>().eventBuffer, {})) Send(*event);

  std::string attributionId;
  while (attributionId.empty()) {
    attributionId = Platform().attribution.InstallId();
    co_await engine::NextFrame();
  }
  Platform().tracking.LinkAttributionId(attributionId);

  // The two reports below read and change saved data, so they wait for the global data to load.
  co_await engine::Until([] { return PersistenceData::Instance().HasLoadGlobalData(); });
  ReportProgress();
  CountOpening();
}

void TrackingSdkHelper::LogIn() {
  platform::Tracking& tracking = Platform().tracking;
  tracking.LoginAsGuest(userId);
  tracking.StartDurationReports(userId);
  tracking.TraceText("T0_CONFIG_LV", Analytics::Flag(PerformanceManager::IsMiddleOrHigh()));
  // Set last, since it opens Send: by then the guest login and the duration reports have been
  // requested.
  isInitSuccess = true;
}

void TrackingSdkHelper::RequestAppServiceIds() {
  Platform().appAnalytics.RequestInstanceId(Answer(*this, &AppAnalyticsIdReady));
  Platform().appServices.RequestInstallationId(Answer(*this, &InstallationIdReady));
}

void AttributionReportHelper::Send(const AnalyticsEvent& event) {
  Platform().attribution.SendEvent(event.EventName, event.ValuesAsTexts());
}

}  // namespace Tolvane
