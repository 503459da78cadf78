/*
 * Derives the device's tier from its two memory sizes and keeps it in shared state for later
 * calls.
 */
#include "game/boot/PerformanceManager.h"

#include "engine/core/Registry.h"
#include "game/services/Platform.h"
#include "platform/Device.h"

namespace Tolvane::Misc {
namespace {

struct ThisDevice {
  const platform::DeviceInfo& info = Platform().device.Info();
  // Must stay below info, since members are initialised in the order of declaration.
  PerformanceManager::DeviceTier _deviceTier = PerformanceManager::TierOf(info.systemMemoryMb, info.graphicsMemoryMb);
};

}  // namespace

PerformanceManager::DeviceTier PerformanceManager::GetDeviceTier() { return engine::State<ThisDevice>()._deviceTier; }

PerformanceManager::DeviceTier PerformanceManager::TierOf(int systemMemoryMb, int graphicsMemoryMb) {
  if (systemMemoryMb < 2048) return DeviceTier::VeryLow;
  // 3072 MB with 512 MB of graphics memory is Low; with 513 it is MiddleOrHigh.
  if (systemMemoryMb < 3072 || graphicsMemoryMb <= 512) return DeviceTier::Low;
  return DeviceTier::MiddleOrHigh;
}

}  // namespace Tolvane::Misc
