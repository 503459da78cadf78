#pragma once

#include <string>

#include "engine/core/Registry.h"
#include "game/util/Singleton.h"

namespace Tolvane {

// The developer's console, made once on a developer's device and kept for the rest of the run. The grave key opens and
// shuts its window. Its switches, which the game reads, exist with or without it and are never saved.
class DebuggerOpen final : public Ovra::Util::DontDestroySingleton<DebuggerOpen> {
 public:
  enum class ActivityDebugStatusEnum { Normal = 0, Running = 1, WaittingForRunning = 2 };

  struct DebugSwitches {
    bool IsDisableBannerAndInterAD = false;
    bool IsDisableRewardAD = false;  // Rewarded adverts pay at once, unseen and unreported.
    ActivityDebugStatusEnum ActivityDebugStatus = ActivityDebugStatusEnum::Normal;
  };

  static void Describe(engine::Fields<DebuggerOpen>& fields);
  static DebugSwitches& Switches() { return engine::State<DebugSwitches>(); }

  // The trusted clock, its offset and the time left to both ends of the festival window.
  static std::string GetDebugTime();

  void DebugOpen();
  void DebugClose();
  bool IsOpen() const;
  bool RunsWhileHeld() const override { return true; }

  engine::Ref<engine::Object> debugger;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Tolvane
