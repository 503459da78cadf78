/*
 * Finds render features by part of their name in the engine's shared render settings, and reads or
 * changes their active flag there. The search runs anew on every call, and the first match in list
 * order is used.
 */
#include "game/util/RendererFeatureUtils.h"

#include "engine/core/Registry.h"
#include "engine/core/Text.h"
#include "engine/render/RenderSettings.h"

namespace RendererFeatureUtils {

engine::RenderFeature* GetRendererFeature(std::string_view typeName) {
  // Iterates by reference because the caller gets a pointer into the live list: a copy would make
  // SetRendererFeatureActive change nothing.
  for (engine::RenderFeature& feature : engine::State<engine::RenderSettings>().features) {
    if (engine::Contains(feature.name, typeName)) return &feature;
  }
  return nullptr;
}

bool IsRendererFeatureActive(std::string_view typeName, bool defaultValue) {
  const engine::RenderFeature* feature = GetRendererFeature(typeName);
  return feature ? feature->active : defaultValue;
}

void SetRendererFeatureActive(std::string_view typeName, bool active) {
  // Without a match this does nothing, and the caller is not told.
  if (engine::RenderFeature* feature = GetRendererFeature(typeName)) feature->active = active;
}

}  // namespace RendererFeatureUtils
