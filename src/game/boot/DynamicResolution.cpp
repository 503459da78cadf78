/*
 * Adjusts the render buffer scale from measured graphics frame times. On each update
 * DynamicResolution passes the latest valid timing to FrameBudget, asks it for a change and adds
 * that to the current factor. The factor runs from 0 to 1 and is mapped onto the range between the
 * minimum and maximum scale. The settings live in engine state, so the static methods work without
 * an instance.
 */
#include "game/boot/DynamicResolution.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "game/services/Platform.h"
#include "platform/Device.h"

namespace Ovra::Util {
namespace {

// At 10 a frame the limit takes 36 frames with falling times, at 3 a frame 120 calm ones.
constexpr unsigned kScaleRaiseCounterLimit = 360;
constexpr unsigned kScaleRaiseCounterSmallIncrement = 3;
constexpr unsigned kScaleRaiseCounterBigIncrement = 10;
constexpr double kHeadroomThreshold = 0.06;
constexpr double kDeltaThreshold = 0.035;
constexpr double kScaleIncreaseBasis = 0.035;
constexpr double kScaleIncreaseSmallFactor = 0.25;
constexpr double kScaleIncreaseBigFactor = 1;
constexpr double kScaleHeadroomClampMin = 0.1;
constexpr double kScaleHeadroomClampMax = 0.5;

// Headroom of 30% lies halfway between the clamps, so the raise is 0.035 * 0.625, about 0.022. At
// 10% or less it is 0.00875, and at 50% or more 0.035.
double RaiseFor(double headroomShare) {
  const double clamped = std::clamp(headroomShare, kScaleHeadroomClampMin, kScaleHeadroomClampMax);
  const double ease = (clamped - kScaleHeadroomClampMin) / (kScaleHeadroomClampMax - kScaleHeadroomClampMin);
  return kScaleIncreaseBasis * std::lerp(kScaleIncreaseSmallFactor, kScaleIncreaseBigFactor, ease);
}

void SetScaleFactor(float factor) {
  DynamicResolution::Scale& scale = DynamicResolution::Settings();
  scale.CurrentScaleFactor = std::clamp(factor, 0.f, 1.f);
  // With the default range of 0.6 to 0.8, a factor of 0.5 gives a buffer scale of 0.7.
  engine::State<engine::RenderSettings>().bufferScale =
      std::lerp(scale.MinScaleFactor, scale.MaxScaleFactor, scale.CurrentScaleFactor);
}

}  // namespace

void FrameBudget::Sample(double gpuFrameMs) {
  // Zero means no earlier sample, so the first one yields no delta.
  if (GPUFrameTime != 0) GPUTimeDelta = gpuFrameMs - GPUFrameTime;
  GPUFrameTime = gpuFrameMs;
}

float FrameBudget::Adjustment(double desiredFrameMs) {
  const double headroom = desiredFrameMs - GPUFrameTime;
  // For a 20 ms budget, a 22 ms frame returns -0.1. A rise from 15 to 18 ms returns -0.15, because
  // another such rise would exceed the 2 ms left.
  if (headroom < 0 || GPUTimeDelta > headroom) {
    ScaleRaiseCounter = 0;
    return static_cast<float>((headroom < 0 ? headroom : -GPUTimeDelta) / desiredFrameMs);
  }

  // Frames that meet neither condition leave the counter as it is, so calm frames need not be
  // consecutive.
  if (GPUTimeDelta < 0) {
    ScaleRaiseCounter += kScaleRaiseCounterBigIncrement;
  } else if (headroom > desiredFrameMs * kHeadroomThreshold && GPUTimeDelta < desiredFrameMs * kDeltaThreshold) {
    ScaleRaiseCounter += kScaleRaiseCounterSmallIncrement;
  }
  if (ScaleRaiseCounter < kScaleRaiseCounterLimit) return 0;
  ScaleRaiseCounter = 0;
  return static_cast<float>(RaiseFor(headroom / desiredFrameMs));
}

ENGINE_REGISTER(DynamicResolution);

void DynamicResolution::SetTargetFramerate(double target) {
  Settings().DesiredFrameRate = target;
  ResetScale();
}

// A factor of 1 means MaxScaleFactor, not necessarily full resolution.
void DynamicResolution::ResetScale() { SetScaleFactor(1); }

void DynamicResolution::Enable() {
  if (IsSupportedOnPlatform()) Settings().SystemEnabled = true;
}

void DynamicResolution::Disable() {
  if (!IsSupportedOnPlatform()) return;
  Settings().SystemEnabled = false;
  ResetScale();
}

void DynamicResolution::OnStart() {
  if (Tolvane::Platform().device.HasFrameTimers()) return;
  engine::Log::Info("Dynamic Resolution not supported on this platform.");
  Settings().SystemEnabled = false;
  // With this cleared as well, a later Enable has no effect.
  Settings().PlatformSupported = false;
}

void DynamicResolution::OnUpdate() {
  if (!IsEnabled()) return;
  // The exchange yields false on the first update, so no timing is read before a frame has
  // finished.
  if (std::exchange(hasFinishedAFrame, true)) {
    const auto timing = Tolvane::Platform().device.LatestFrameTiming();
    if (timing && timing->completedAt >= timing->presentedAt) budget.Sample(timing->gpuMs);
  }
  const float change = budget.Adjustment(Settings().DesiredFrameTime());
  if (change != 0) SetScaleFactor(Settings().CurrentScaleFactor + change);
}

void DynamicResolution::OnDestroy() {
  if (IsEnabled()) ResetScale();
}

}  // namespace Ovra::Util
