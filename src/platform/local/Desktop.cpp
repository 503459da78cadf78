/*
 * Builds the desktop version of each service and ties them together for one run. Parts holds them
 * all, with a shared switchboard that carries their answers and can make a line fail or hang, and
 * hands the game references through Services. Pump drives a frame's work, Settle drains the last
 * answers at quitting, and SetMode and Store give access to the switchboard and the local store.
 */
#include "platform/local/Desktop.h"

#include "platform/local/CurlHttp.h"
#include "platform/local/DesktopSettings.h"
#include "platform/local/LocalAppServices.h"
#include "platform/local/LocalAppStore.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/LocalEventAnalytics.h"
#include "platform/local/LocalPreferences.h"
#include "platform/local/LocalSavedGames.h"
#include "platform/local/LocalTracking.h"
#include "platform/local/PlaceholderAdverts.h"

namespace platform::local {
namespace {

// Bounds Settle, so answers that keep leading to new ones cannot hold up quitting for ever.
constexpr int kLongestChainOfAnswers = 8;

DesktopSettings SettingsFor(const Desktop::Options& options) {
  DesktopSettings settings = LoadDesktopSettings(options.settingsFile, options.dataFolder);
  // Set after loading, so the option overrides whatever the loaded settings held.
  settings.device.isDeveloperCopy = options.developer;
  return settings;
}

}  // namespace

// Members are built in the order written and destroyed in reverse. Many take references to earlier
// ones, so moving a line can hand a constructor something not yet built, or leave a destructor
// using something already gone.
struct Desktop::Parts {
  explicit Parts(const Options& options) : options(options) {}

  const Options options;
  const DesktopSettings settings = SettingsFor(options);
  // Refers into `settings`, so it must come after it.
  const std::string& deviceId = settings.device.uniqueId;
  const std::filesystem::path analyticsFolder = options.dataFolder / "analytics";
  Switchboard switchboard;
  // First, so that the folder is claimed before any file of it is written, and until the last one is.
  LocalSaveFileStore saveFiles{options.dataFolder, options.logError};
  const DataFolder& folder = saveFiles.Folder();

  // Each log has a switchboard line and a file of its own, so one analytics service can be made to
  // fail while the others go on. A new log must also be added to the list in Pump.
  EventLog appLog{switchboard, folder, Line::AppAnalytics, analyticsFolder / "app.jsonl", options.now};
  EventLog eventLog{switchboard, folder, Line::EventAnalytics, analyticsFolder / "events.jsonl", options.now};
  EventLog trackingLog{switchboard, folder, Line::Tracking, analyticsFolder / "tracking.jsonl", options.now};
  EventLog attributionLog{switchboard, folder, Line::Attribution, analyticsFolder / "attribution.jsonl", options.now};

  LocalPreferences preferences{saveFiles, options.logError};
  LocalDevice device{switchboard, settings.device, settings.advertisingId};
  LocalShell shell{options.attended};
  LocalHaptics haptics;
  CurlHttp http{switchboard};
  LocalBundleCache bundleCache;
  LocalSavedGames savedGames{switchboard, folder, settings.savedGamesFolder, options.dataFolder / "signed-in",
                             options.now};
  PlaceholderAdverts adverts{switchboard};
  LocalReview review{switchboard};
  LocalAppServices appServices{switchboard, deviceId};
  LocalRemoteConfig remoteConfig{switchboard, settings.remoteConfigFile};
  LocalAppAnalytics appAnalytics{switchboard, appLog, deviceId};
  LocalEventAnalytics eventAnalytics{eventLog, folder, analyticsFolder / "profile.json", deviceId};
  LocalTracking tracking{switchboard, trackingLog, deviceId};
  LocalAttribution attribution{switchboard, attributionLog, deviceId};
  LocalAppStore appStore{switchboard, saveFiles};

  // Filled by position, so the order must be that of the fields in platform::Services. It stands
  // last because it refers to nearly everything above.
  platform::Services services{settings.outside, saveFiles,   preferences,  device,       shell,
                              haptics,          http,        bundleCache,  savedGames,   adverts,
                              review,           appServices, remoteConfig, appAnalytics, eventAnalytics,
                              tracking,         attribution, appStore};
};

Desktop::Desktop(const Options& options) : parts(std::make_unique<Parts>(options)) {}

Desktop::~Desktop() = default;

platform::Services& Desktop::Services() { return parts->services; }

// Answers go first, so a request whose line has just answered can join the transfers before they
// are moved on. The logs are flushed last.
void Desktop::Pump() {
  parts->switchboard.Deliver();
  parts->http.Pump();
  for (EventLog* log : {&parts->appLog, &parts->eventLog, &parts->trackingLog, &parts->attributionLog}) log->Flush();
}

void Desktop::Settle() {
  // An answer may post a further request, whose answer needs another round. The loop ends when
  // Deliver reports nothing more, or after eight rounds.
  for (int round = 0; round < kLongestChainOfAnswers && parts->switchboard.Deliver(); ++round) {
  }
}

void Desktop::SetMode(std::string_view service, std::string_view mode) {
  // The store has modes of its own, such as "ask" and "defer", so it is picked out before the name
  // is parsed as a switchboard line.
  if (service == "store") return parts->appStore.SetMode(LocalAppStore::ParseMode(mode));
  parts->switchboard.SetMode(ParseLine(service), ParseMode(mode));
}

Desktop::StoreFigures Desktop::Store() const {
  // Matched by position to StoreFigures: paid, pending, paidFor, unconfirmed. The two counts are
  // both ints, so swapping them would still compile.
  return {parts->appStore.PaidCount(), parts->appStore.PendingCount(), parts->appStore.PaidByProduct(),
          parts->appStore.UnconfirmedCount()};
}

}  // namespace platform::local
