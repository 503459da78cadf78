/*
 * Reads the app's version and build number from the platform's device info.
 */
#include "game/util/VersionGetter.h"

#include "engine/core/Registry.h"
#include "game/services/Platform.h"
#include "game/util/Debug.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace Tolvane::Utils::VersionGetter {

std::string GetVersion() { return Platform().device.Info().appVersion; }

std::string GetAndroidVersionCode() {
  std::string code = Platform().device.Info().versionCode;
  // The fallback is never empty, so texts joined from version and code keep their last part, as in
  // "1.3.0.unknown".
  if (!code.empty()) return code;
  Debug::LogError("The package does not tell its version code");
  return "unknown";
}

}  // namespace Tolvane::Utils::VersionGetter
