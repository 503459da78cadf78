/*
 * Keeps developer switches as integers in the preferences, where 1 means on, and turns strong
 * shakes of the device into ToggleDebug. Each frame compares the acceleration with its own slow
 * average, so steady gravity cancels out and sudden movement remains.
 */
#include "game/services/adverts/DebugController.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/data/service/ReportService.h"
#include "game/services/Platform.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace Tolvane {

using Ovra::DataBase::ReportService;

namespace {

constexpr char kSkipAdKey[] = "debug:skip_ad";
constexpr char kUseLocalTimeKey[] = "debug:use_local_time";
constexpr float kLowPassFactor = 1.f / 60;
constexpr float kShakeThreshold = 2;

// Held in engine::State rather than in the component, so the static DebugEnable can read it
// without an instance.
struct Tools {
  bool shown = true;
};

engine::Vec3 Acceleration() {
  const auto [x, y, z] = Platform().device.Acceleration();
  return {x, y, z};
}

}  // namespace

void DebugController::Describe(engine::Fields<DebugController>& fields) {
  fields.Operation<&DebugController::ToggleDebug>("ToggleDebug");
}
ENGINE_REGISTER(DebugController);

bool DebugController::SkipAd() { return Platform().preferences.GetInt(kSkipAdKey) == 1; }

void DebugController::SetSkipAd(bool skip) { Platform().preferences.SetInt(kSkipAdKey, skip); }

bool DebugController::UseLocalTime() { return Platform().preferences.GetInt(kUseLocalTimeKey) == 1; }

void DebugController::SetUseLocalTime(bool use) { Platform().preferences.SetInt(kUseLocalTimeKey, use); }

// Shaking can hide the tools but cannot grant them: ReportService has to allow them as well.
bool DebugController::DebugEnable() { return ReportService::Instance().DebugEnable() && engine::State<Tools>().shown; }

void DebugController::ToggleDebug() { engine::State<Tools>().shown ^= true; }

// Starting from a real reading keeps gravity from looking like a shake in the first frames.
void DebugController::OnStart() { lowPassValue = Acceleration(); }

void DebugController::OnUpdate() {
  const engine::Vec3 acceleration = Acceleration();
  // The average moves a sixtieth of the way each frame. A reading 3 away from it pulls it by 0.05
  // and leaves 2.95, which is over the threshold of 2.
  lowPassValue = glm::mix(lowPassValue, acceleration, kLowPassFactor);
  if (glm::distance(acceleration, lowPassValue) < kShakeThreshold) return;
  engine::Log::Info(engine::Format("Shake event detected at time {0}", engine::Time::Now()));
  ToggleDebug();
}

}  // namespace Tolvane
