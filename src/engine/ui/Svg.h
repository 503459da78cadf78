#pragma once

#include <string_view>

#include "engine/ui/Atlas.h"

namespace ui {

// The size that the drawing gives itself; zero when it cannot be read.
glm::vec2 SvgSize(std::string_view svg);
Bitmap RasteriseSvg(std::string_view svg, int width);

}  // namespace ui
