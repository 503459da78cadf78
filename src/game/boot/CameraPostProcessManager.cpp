/*
 * Switches render features by named profile when a camera is enabled, and offers the debug
 * profiles and render scale for manual change.
 */
#include "game/boot/CameraPostProcessManager.h"

#include "engine/core/Fields.h"
#include "engine/render/RenderSettings.h"
#include "game/boot/GlobalInstanceManager.h"
#include "game/boot/PerformanceManager.h"
#include "game/util/RendererFeatureUtils.h"

namespace Tolvane::Misc {
namespace {

// Features that the profile doesn't name keep their state, so profiles applied in turn add up.
void Apply(const std::map<std::string, bool>& profile) {
  for (const auto& [feature, active] : profile) RendererFeatureUtils::SetRendererFeatureActive(feature, active);
}

}  // namespace

void CameraPostProcessManager::Describe(engine::Fields<CameraPostProcessManager>& fields) {
  ENGINE_FIELDS(fields, defaultProfile, alternateProfile, debugProfiles);
}
ENGINE_REGISTER(CameraPostProcessManager);
ENGINE_REGISTER(LanguageInitialize);

// An index outside the list, negative ones included, makes at() throw.
void CameraPostProcessManager::SetDebugProfiles(int index) const { Apply(debugProfiles.at(index)); }

void CameraPostProcessManager::SetRenderScale(float scale) {
  engine::State<engine::RenderSettings>().renderScale = scale;
}

void CameraPostProcessManager::OnEnable() {
  // Low-tier devices leave here, which keeps the reduced settings that PerformanceOptimize gave
  // them.
  if (!PerformanceManager::IsMiddleOrHigh()) return;
  Apply(defaultProfile);
  GlobalInstanceManager::UseFullQuality();
}

}  // namespace Tolvane::Misc
