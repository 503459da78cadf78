#pragma once

#include <string_view>

namespace engine {
struct RenderFeature;
}

// Each of these means the first render feature whose name contains `typeName`.
namespace RendererFeatureUtils {

// Null when there is none.
engine::RenderFeature* GetRendererFeature(std::string_view typeName);
bool IsRendererFeatureActive(std::string_view typeName, bool defaultValue);
void SetRendererFeatureActive(std::string_view typeName, bool active);

}  // namespace RendererFeatureUtils
