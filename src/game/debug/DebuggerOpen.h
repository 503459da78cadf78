#pragma once

#include <string>

#include "engine/core/Registry.h"

namespace Tolvane {

// The developer switches that the game reads. They exist with or without a console, and are never saved.
struct DebuggerOpen {
  enum class ActivityDebugStatusEnum { Normal = 0, Running = 1, WaittingForRunning = 2 };

  static DebuggerOpen& Instance() { return engine::State<DebuggerOpen>(); }

  // The trusted clock, its offset and the time left to both ends of the festival window.
  static std::string GetDebugTime();

  bool IsDisableBannerAndInterAD = false;
  bool IsDisableRewardAD = false;  // Rewarded adverts pay at once, unseen and unreported.
  ActivityDebugStatusEnum ActivityDebugStatus = ActivityDebugStatusEnum::Normal;
};

}  // namespace Tolvane
