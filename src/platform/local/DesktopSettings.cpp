/*
 * Builds the desktop settings from a JSON file that must exist, with an optional file of the same
 * name in the data folder laid over it. The merged document is converted in one go, so a key may
 * come from either file. Errors in the JSON leave as std::runtime_error, prefixed with the path
 * under suspicion.
 */
#include "platform/local/DesktopSettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/local/Files.h"

namespace platform::local {
namespace {

using Json = nlohmann::json;

// A data folder stands for a device, so its place names the device.
std::string DeviceIdOf(const std::filesystem::path& dataFolder) {
  // Links and dots are resolved first, so two spellings of one folder give one id, even before the
  // folder exists. Moving the folder changes the id.
  return fmt::format("{:016x}", std::filesystem::hash_value(std::filesystem::weakly_canonical(dataFolder)));
}

DesktopSettings FromJson(const Json& json, const std::filesystem::path& dataFolder) {
  // at() throws on a missing key, which the loader turns into an error with the file's path.
  const Json& device = json.at("device");
  return {
      .outside = {.timeSites = json.at("timeSites"),
                  .contentUrl = json.at("contentUrl"),
                  .eventAnalyticsAppId = json.at("eventAnalytics").at("appId"),
                  .eventAnalyticsEndpoint = json.at("eventAnalytics").at("endpoint"),
                  .trackingProductId = json.at("tracking").at("productId"),
                  .trackingChannelId = json.at("tracking").at("channelId"),
                  .attributionDeveloperKey = json.at("attribution").at("developerKey"),
                  .attributionAppId = json.at("attribution").at("appId")},
      .device = {.uniqueId = DeviceIdOf(dataFolder),
                 .systemMemoryMb = device.at("systemMemoryMb"),
                 .graphicsMemoryMb = device.at("graphicsMemoryMb"),
                 .appVersion = json.at("app").at("version"),
                 .versionCode = json.at("app").at("versionCode"),
                 .dataFolder = dataFolder},
      .advertisingId = device.at("advertisingId"),
      .savedGamesFolder = dataFolder / json.at("savedGamesFolder").get<std::string>(),
      .remoteConfigFile = dataFolder / json.at("remoteConfigFile").get<std::string>(),
  };
}

}  // namespace

DesktopSettings LoadDesktopSettings(const std::filesystem::path& file, const std::filesystem::path& dataFolder) {
  std::string problem;
  const std::optional<std::string> shipped = ReadFile(file, problem);
  if (!shipped) {
    throw std::runtime_error(
        fmt::format("{}: cannot be read: {}", file.string(), problem.empty() ? "there is no such file" : problem));
  }

  std::filesystem::path suspect = file;
  try {
    Json json = Json::parse(*shipped, nullptr, true, true);
    const std::filesystem::path overrides = dataFolder / file.filename();
    const std::optional<std::string> text = ReadFile(overrides, problem);
    // This is not a Json::exception, so it passes the catch below unchanged. ReadFile leaves
    // `problem` empty for a missing override, which is allowed.
    if (!problem.empty()) throw std::runtime_error(fmt::format("{}: cannot be read: {}", overrides.string(), problem));
    if (text) {
      suspect = overrides;
      // Objects merge key by key: {"device": {"systemMemoryMb": 2048}} changes that one value. A
      // null removes its key, and a list is replaced whole.
      json.merge_patch(Json::parse(*text, nullptr, true, true));
    }
    return FromJson(json, dataFolder);
  } catch (const Json::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", suspect.string(), error.what()));
  }
}

}  // namespace platform::local
