/*
 * Registers the console commands that trade picture quality for speed, so that settings can be
 * compared on a running device. The values end up in different places: the shared render settings,
 * the screen, the dynamic resolution and the camera's post-processing. Each function that takes a
 * value checks it first and throws without changing anything when it does not fit.
 */
#include "engine/core/Errors.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "game/boot/CameraPostProcessManager.h"
#include "game/boot/DynamicResolution.h"
#include "game/debug/Console.h"
#include "game/util/FindShaderKeyword.h"
#include "game/util/RendererFeatureUtils.h"

namespace Tolvane {
namespace {

using engine::RenderSettings;
using Misc::CameraPostProcessManager;

// Returns the action instead of performing it, since it is called while the commands are being
// registered. The switch itself happens when the returned function runs, which is why it keeps its
// own copy of the flag.
auto SwitchOcclusion(bool on) {
  return [on] { RendererFeatureUtils::SetRendererFeatureActive(RenderSettings::kAmbientOcclusion, on); };
}

// Must agree with the ranges written out in the error message and in the command's help.
constexpr int kHighestQuality = 5;

void SetQualityLevel(int level) {
  if (level < 0 || level > kHighestQuality) throw engine::ArgumentError("The quality level lies from 0 to 5");
  engine::State<RenderSettings>().qualityLevel = level;
}

void SetRenderScale(float scale) {
  // There is no upper limit, so a scale above 1 is accepted; NaN fails the comparison and is
  // refused.
  if (!(scale > 0)) throw engine::ArgumentError("The render scale is above 0");
  CameraPostProcessManager::SetRenderScale(scale);
}

void SetLeastDynamicScale(float scale) {
  // As a least scale, 1 leaves no room to shrink, and 0 would leave no picture at all.
  if (!(scale > 0 && scale <= 1)) throw engine::ArgumentError("The least scale lies above 0 and up to 1");
  Ovra::Util::DynamicResolution::Settings().MinScaleFactor = scale;
}

void UseProfile(int index) {
  // Inactive cameras count too, so a profile can be set on one that is switched off at the time.
  const auto* camera = engine::World::Instance().FindFirst<CameraPostProcessManager>(engine::Inactive::Include);
  if (!camera) throw engine::InvalidOperation("No camera here has profiles to try");
  // With 3 profiles the indices 0 to 2 pass, and 3 is refused with the message "0 to 2".
  if (index < 0 || index >= camera->DebugProfileCount()) {
    throw engine::ArgumentError(engine::Format("The camera has profiles 0 to {0}", camera->DebugProfileCount() - 1));
  }
  camera->SetDebugProfiles(index);
}

}  // namespace

CONSOLE_COMMANDS(console) {
  console.Add("SetQualityLevel", "Sets the quality level, 0 to 5", {"qualityLevel"}, &SetQualityLevel);
  for (const int rate : {30, 45, 60, 90, 120}) {
    // Makes one command per rate, such as SetTargetFrameRateTo60. The rate is captured by value
    // because the command runs long after the loop has ended.
    console.Add(engine::Format("SetTargetFrameRateTo{0}", rate), "Sets the frame rate",
                [rate] { engine::Screen::Instance().targetFrameRate = rate; });
  }
  console.Add("SetRenderScale", "Scales the world's resolution", {"scale"}, &SetRenderScale);
  console.Add("SetDRMinScale", "Sets the least scale of the dynamic resolution", {"scale"}, &SetLeastDynamicScale);
  console.Add("PostProcess", "Tries one of the camera's debug profiles", {"index"}, &UseProfile);
  console.Add("DisableSSAO", "Turns ambient occlusion off", SwitchOcclusion(false));
  console.Add("EnableSSAO", "Turns ambient occlusion on", SwitchOcclusion(true));
  console.Add("FindAllShaderKeywords", "Writes the shader variants in use to shader.txt",
              &Utils::FindShaderKeyword::FindAllShaderKeywords);
}

}  // namespace Tolvane
