#include "game/util/VersionGetter.h"

#include "engine/core/Registry.h"
#include "game/util/Debug.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace Tolvane::Utils::VersionGetter {

std::string GetVersion() { return engine::Service<platform::Services>().device.Info().appVersion; }

std::string GetAndroidVersionCode() {
  std::string code = engine::Service<platform::Services>().device.Info().versionCode;
  if (!code.empty()) return code;
  Debug::LogError("The package does not tell its version code");
  return "unknown";
}

}  // namespace Tolvane::Utils::VersionGetter
