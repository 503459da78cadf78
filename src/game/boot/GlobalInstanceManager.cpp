/*
 * Fits frame rate, screen size, physics and render quality to the device tier as soon as the
 * manager is enabled. Middle and high tiers take the short path through UseFullQuality. Low tiers
 * get reduced settings at once, except for the narrower screen, which a routine applies at the end
 * of the frame.
 */
#include "game/boot/GlobalInstanceManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "game/boot/DynamicResolution.h"
#include "game/boot/PerformanceManager.h"
#include "game/services/Platform.h"
#include "game/tutorial/IdentityTransformManager.h"
#include "game/util/RendererFeatureUtils.h"
#include "platform/Device.h"

namespace Tolvane::Misc {
namespace {

using engine::RenderSettings;
using Ovra::Util::DynamicResolution;

constexpr int kFullFrameRate = 60;
constexpr int kLowFrameRate = 30;
constexpr int kLowQuality = 1;
constexpr int kLowWidth = 360;
constexpr float kUsualMinScale = 0.6f;
constexpr float kLowGravityScale = 0.3f;
constexpr float kLowFixedStep = 0.05f;

engine::Routine NarrowScreenAtEndOfFrame() {
  co_await engine::EndOfFrame();
  engine::Screen& screen = engine::Screen::Instance();
  screen.fixedWidth = kLowWidth;
  // Fit is called after fixedWidth is set so that the new width takes effect, and the log shows
  // the result.
  screen.Fit(screen.width, screen.height);
  engine::Log::Info(engine::Format("After Resolution={0},{1}", screen.width, screen.height));
}

}  // namespace

ENGINE_REGISTER(GlobalInstanceManager);

void GlobalInstanceManager::PerformanceOptimize() {
  const platform::DeviceInfo& device = Platform().device.Info();
  engine::Log::Info(engine::Format("Performance Optimize,{0},{1}", device.systemMemoryMb, device.graphicsMemoryMb));
  if (PerformanceManager::IsMiddleOrHigh()) return UseFullQuality();

  // Raises the frame budget to 1000 / 30, about 33.3 ms, and puts the scale factor back to 1.
  DynamicResolution::SetTargetFramerate(kLowFrameRate);
  engine::Screen::Instance().targetFrameRate = kLowFrameRate;
  // Goes through the instance because the screen change runs as a routine of that component.
  Instance()->ReduceScreen();
  engine::Physics::Instance().gravityScale = kLowGravityScale;
  engine::Time::SetFixedDelta(kLowFixedStep);
  engine::State<RenderSettings>().qualityLevel = kLowQuality;
  RendererFeatureUtils::SetRendererFeatureActive(RenderSettings::kAmbientOcclusion, false);
}

// Sets only quality level and frame rate. Gravity, fixed step and screen width stay as they are,
// so this doesn't undo the low-tier path.
void GlobalInstanceManager::UseFullQuality() {
  engine::State<RenderSettings>().qualityLevel = RenderSettings::kBestQuality;
  engine::Screen::Instance().targetFrameRate = kFullFrameRate;
}

UI::Misc::IdentityTransformManager& GlobalInstanceManager::IdentityTransformManager() {
  return UI::Misc::IdentityTransformManager::Instance();
}

void GlobalInstanceManager::ReduceScreen() {
  const engine::Screen& screen = engine::Screen::Instance();
  // Keeps the aspect ratio: 1080 by 2400 gives 2400 * 360 / 1080 = 800.
  const int height = screen.height * kLowWidth / screen.width;
  engine::Log::Info(engine::Format("MinResolution={0},{1}", kLowWidth, height));
  lowScreenWidth = kLowWidth;
  lowScreenHeight = static_cast<float>(height);
  lowScreenScale = lowScreenWidth / screen.Size().x;
  // A scale of 360 / 1080, about 0.33, lowers the minimum to that value. On a screen 500 wide the
  // scale is 0.72, so the minimum stays 0.6.
  DynamicResolution::Settings().MinScaleFactor = std::min(lowScreenScale, kUsualMinScale);
  StartRoutine(NarrowScreenAtEndOfFrame());
}

}  // namespace Tolvane::Misc
