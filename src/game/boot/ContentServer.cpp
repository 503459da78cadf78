/*
 * Downloads two small files from the content server and keeps what they say in one engine-state
 * record, so the static getters don't depend on a live step. Both routines check the network, send
 * a request, wait until it is done and read the body only if it succeeded. The bundle step also
 * compares the new list with the one saved by an earlier run, clears outdated caches, and then
 * saves the new list for the next comparison.
 */
#include "game/boot/ContentServer.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/services/Platform.h"
#include "game/util/Debug.h"
#include "game/util/Singleton.h"
#include "platform/BundleCache.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace Tolvane {
namespace {

using Versions = AssetBundleVersionFileLoader::Versions;

constexpr char kLastListKey[] = "ab_version_loader:ab_name_to_version_csv";

struct ServerFiles {
  bool isChecking = false;
  std::int64_t fetchIntervalSeconds = 0;
  // Empty means that no list has been read in this run, which differs from a list with no entries.
  std::optional<Versions> _abNameToVersion;
};

ServerFiles& Files() { return engine::State<ServerFiles>(); }

// App version 2.0.1, for example, gives the base URL followed by /android_meta/2.0.1.json.
std::string UrlOf(const std::string& file) { return AppVersionConfigLoader::ResBaseUrl() + "/android_meta/" + file; }

// Returns at once with a response that the caller watches until done. The no-cache header makes
// HTTP caches check with the server before they reuse a copy, so a newly published file is seen.
std::shared_ptr<const platform::HttpResponse> Download(const std::string& url) {
  return Platform().http.Send({.url = url, .timeoutSeconds = 30, .headers = {{"Cache-Control", "no-cache"}}});
}

void ClearOutdatedBundles(const Versions& before, const Versions& now) {
  for (const auto& [name, oldVersion] : before) {
    // Only a higher version or a missing name leads to clearing. With a=3, b=5, c=2 before and
    // a=4, b=5 now, a and c are cleared and b stays. Names found only in the new list are not
    // visited.
    if (now.contains(name) && now.at(name) <= oldVersion) continue;
    const std::string newVersion = now.contains(name) ? engine::ToText(now.at(name)) : "none";
    engine::Log::Info(engine::Format("Delete old version assetbundle cache: {0}, oldVersion: {1}, newVersion: {2}",
                                     name, oldVersion, newVersion));
    // When the cache reports false, only the success message is skipped and the loop goes on.
    if (!Platform().bundleCache.ClearAllVersions(name)) continue;
    engine::Log::Info(
        engine::Format("Delete old version assetbundle cache success: {0} oldVersion: {1}, newVersion: {2}", name,
                       oldVersion, newVersion));
  }
}

}  // namespace

ENGINE_REGISTER(AppVersionConfigLoader);
ENGINE_REGISTER(AssetBundleVersionFileLoader);

const std::string& AppVersionConfigLoader::ResBaseUrl() { return Platform().settings.contentUrl; }

bool AppVersionConfigLoader::IsChecking() { return Files().isChecking; }

std::int64_t AppVersionConfigLoader::RemoteConfigFetchInternalInSec() { return Files().fetchIntervalSeconds; }

engine::Routine AppVersionConfigLoader::LoadAppVersionConfig() {
  if (!Platform().device.IsNetworkReachable()) co_return SetLoadFail();

  const std::string url = UrlOf(Platform().device.Info().appVersion + ".json");
  engine::Log::Info("AppVersionConfig url: " + url);
  const auto response = Download(url);
  co_await engine::Until([&] { return response->done; });
  if (!response->succeeded) {
    Debug::LogErrorFormat("Download app version config failed. url: {0} error: {1}", url, response->error);
    co_return SetLoadFail();
  }

  engine::Log::Info("Download app version config success.");
  const engine::Json file = engine::Json::Parse(response->body);
  // Held in a local until the second field has been read too, so a failure in reading either
  // leaves both stored values unchanged.
  const bool check = file.At("check").AsBool();
  Files().fetchIntervalSeconds = file.At("remoteConfigFetchInternalInSec").AsInteger();
  Files().isChecking = check;
  SetLoadSuccess();
}

engine::Ref<AssetBundleVersionFileLoader> AssetBundleVersionFileLoader::Instance() {
  return LiveInstance<AssetBundleVersionFileLoader>();
}

int AssetBundleVersionFileLoader::GetAbVersion(const std::string& abName) {
  if (!Files()._abNameToVersion) throw engine::InvalidOperation("the bundle list has not been read");
  return Files()._abNameToVersion->at(abName);
}

Versions AssetBundleVersionFileLoader::ParseAbNameToVersionDict(std::string_view text) {
  Versions versions;
  // Carriage returns become line breaks, so "a,1\r\nb,2" yields an empty line between the two
  // entries. The field count below drops it, along with any other line without a comma. Fields
  // after the second are ignored.
  for (const std::string& line : engine::Split(engine::Replace(text, "\r", "\n"), '\n')) {
    const std::vector<std::string> fields = engine::Split(line, ',');
    if (fields.size() < 2) continue;
    if (versions.contains(fields[0])) throw engine::FormatError("the bundle list names " + fields[0] + " twice");
    versions[fields[0]] = engine::ParseInt(fields[1]);
  }
  return versions;
}

Versions AssetBundleVersionFileLoader::GetLastTimeAbNameToVersionDict() {
  return ParseAbNameToVersionDict(Platform().preferences.GetString(kLastListKey));
}

void AssetBundleVersionFileLoader::OnWake() { BecomeLiveInstance(*this); }

void AssetBundleVersionFileLoader::OnLoadStart() {
  // A list read earlier in this run is used again, with no download and no need for a network.
  if (Files()._abNameToVersion) return SetLoadSuccess();
  StartLoadRoutine(LoadRemoteAssetBundleVersionConfig());
}

engine::Routine AssetBundleVersionFileLoader::LoadRemoteAssetBundleVersionConfig() {
  if (!Platform().device.IsNetworkReachable()) co_return SetLoadFail();

  const auto response = Download(UrlOf("ab_version.csv"));
  co_await engine::Until([&] { return response->done; });
  if (!response->succeeded) co_return SetLoadFail();

  engine::Log::Info("Download asset bundle version csv success.");
  // Parsing comes first, so a malformed list throws before anything is stored, cleared or saved.
  Files()._abNameToVersion = ParseAbNameToVersionDict(response->body);
  ClearOutdatedBundles(GetLastTimeAbNameToVersionDict(), *Files()._abNameToVersion);
  // Must follow the clearing, which reads the old list under this same key. If the run ends before
  // this line, the next one compares against the old list again.
  Platform().preferences.SetString(kLastListKey, response->body);
  SetLoadSuccess();
}

}  // namespace Tolvane
