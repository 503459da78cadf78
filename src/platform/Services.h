#pragma once

namespace platform {

class Adverts;
class AppStore;
class AppAnalytics;
class AppServices;
class Attribution;
class BundleCache;
class Device;
class EventAnalytics;
class Haptics;
class Http;
class Preferences;
class RemoteConfig;
class Review;
class SaveFileStore;
class SavedGames;
class Shell;
class Tracking;
struct Settings;

// Everything the game asks of the world outside it. Include the header of the service you call.
struct Services {
  const Settings& settings;
  SaveFileStore& saveFiles;
  Preferences& preferences;
  Device& device;
  Shell& shell;
  Haptics& haptics;
  Http& http;
  BundleCache& bundleCache;
  SavedGames& savedGames;
  Adverts& adverts;
  Review& review;
  AppServices& appServices;
  RemoteConfig& remoteConfig;
  AppAnalytics& appAnalytics;
  EventAnalytics& eventAnalytics;
  Tracking& tracking;
  Attribution& attribution;
  AppStore& appStore;
};

}  // namespace platform
