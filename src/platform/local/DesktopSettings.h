#pragma once

#include <filesystem>

#include "platform/Device.h"
#include "platform/Settings.h"

namespace platform::local {

struct DesktopSettings {
  Settings outside;
  DeviceInfo device;
  std::string advertisingId;
  std::filesystem::path savedGamesFolder;
  std::filesystem::path remoteConfigFile;
};

// Reads the build's settings. A file of the same name in the data folder overrides single values for that device, and
// relative paths start there. Throws std::runtime_error, naming the file, when either is malformed.
DesktopSettings LoadDesktopSettings(const std::filesystem::path& file, const std::filesystem::path& dataFolder);

}  // namespace platform::local
