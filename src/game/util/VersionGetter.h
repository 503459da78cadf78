#pragma once

#include <string>

namespace Tolvane::Utils::VersionGetter {

// "1.3.0"
std::string GetVersion();
// The package's build number, or "unknown".
std::string GetAndroidVersionCode();
inline std::string GetVersionCode() { return GetAndroidVersionCode(); }
// "1.3.0.42"
inline std::string GetVersionDotVersionCode() { return GetVersion() + "." + GetAndroidVersionCode(); }

}  // namespace Tolvane::Utils::VersionGetter
