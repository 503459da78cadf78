#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "game/boot/LoadableBehaviourBase.h"

// Two steps that fetch small files from the content server. Both fail offline, so they belong in the boot tree only
// when the build has a content URL.
namespace Tolvane {

// Reads the server's file about the running app version.
class AppVersionConfigLoader final : public LoadableBehaviourBase {
 public:
  static const std::string& ResBaseUrl();
  static bool IsChecking();
  static std::int64_t RemoteConfigFetchInternalInSec();

 private:
  void OnLoadStart() override { StartLoadRoutine(LoadAppVersionConfig()); }
  engine::Routine LoadAppVersionConfig();
};

// Reads the version of every downloadable bundle, and clears the cache of those that were updated or withdrawn.
class AssetBundleVersionFileLoader final : public LoadableBehaviourBase {
 public:
  using Versions = engine::OrderedMap<std::string, int>;

  static engine::Ref<AssetBundleVersionFileLoader> Instance();
  // Throws for a name that this run's list lacks.
  static int GetAbVersion(const std::string& abName);
  // Lines of "name,version". Throws for a name given twice or a version that is no integer.
  static Versions ParseAbNameToVersionDict(std::string_view text);
  static Versions GetLastTimeAbNameToVersionDict();

 private:
  void OnWake() override;
  void OnLoadStart() override;
  engine::Routine LoadRemoteAssetBundleVersionConfig();
};

}  // namespace Tolvane
