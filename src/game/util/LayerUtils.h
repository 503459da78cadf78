#pragma once

#include <string_view>

namespace Tolvane::Utils::LayerUtils {

// The index of a physics layer, or -1 when no layer has that name.
int GetLayerIndex(std::string_view layerName);

}  // namespace Tolvane::Utils::LayerUtils
