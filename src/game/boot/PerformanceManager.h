#pragma once

namespace Tolvane::Misc {

// Sorts the device by its memory, once for the run. Effects, adverts and quality branch on the tier.
class PerformanceManager {
 public:
  enum class DeviceTier { VeryLow = 0, Low = 1, MiddleOrHigh = 2 };

  static DeviceTier GetDeviceTier();
  static bool IsMiddleOrHigh() { return GetDeviceTier() == DeviceTier::MiddleOrHigh; }

  static DeviceTier TierOf(int systemMemoryMb, int graphicsMemoryMb);
};

}  // namespace Tolvane::Misc

namespace Tolvane {
using Misc::PerformanceManager;
}
