#pragma once

#include "game/util/Singleton.h"

namespace Ovra::Util {

// Works out, from the graphics card's frame times, how the render scale should move: down at once when a frame is
// over budget or heading there, up a little after many calm ones.
class FrameBudget {
 public:
  void Sample(double gpuFrameMs);
  // The change to a scale factor that runs from 0 to 1.
  float Adjustment(double desiredFrameMs);

 private:
  double GPUFrameTime = 0;
  double GPUTimeDelta = 0;
  unsigned ScaleRaiseCounter = 0;
};

// Trades resolution for frame rate. It stays off on a device without frame timers.
class DynamicResolution final : public DontDestroySingleton<DynamicResolution> {
 public:
  struct Scale {
    double DesiredFrameTime() const { return 1000 / DesiredFrameRate; }

    double DesiredFrameRate = 60;
    float MinScaleFactor = 0.6f;
    float MaxScaleFactor = 0.8f;
    float CurrentScaleFactor = 1;  // Its place between the two.
    bool SystemEnabled = true;
    bool PlatformSupported = true;
  };

  static Scale& Settings() { return engine::State<Scale>(); }

  static void SetTargetFramerate(double target);
  static double GetTargetFramerate() { return Settings().DesiredFrameRate; }
  static void ResetScale();
  static void Enable();
  static void Disable();
  static bool IsSupportedOnPlatform() { return Settings().PlatformSupported; }
  static bool IsEnabled() { return Settings().SystemEnabled; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  FrameBudget budget;
  bool hasFinishedAFrame = false;
};

}  // namespace Ovra::Util
