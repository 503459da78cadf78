/*
 * Reads a drawing's own size from its text and renders it through SDL_image into a bitmap with
 * premultiplied alpha.
 */
#include "engine/ui/Svg.h"

#include <memory>
#include <sstream>
#include <string>

#include <SDL_image.h>

namespace ui {

glm::vec2 SvgSize(std::string_view svg) {
  constexpr std::string_view kAttribute = "viewBox=\"";
  const std::size_t start = svg.find(kAttribute);
  if (start == svg.npos) return {0, 0};
  std::istringstream numbers(std::string(svg.substr(start + kAttribute.size(), 64)));
  glm::vec2 corner, size;
  // The corner is read only to get past it: "0 0 24 32" gives (24, 32). Numbers parted by commas
  // stop the stream and give zero.
  return numbers >> corner.x >> corner.y >> size.x >> size.y ? size : glm::vec2(0);
}

Bitmap RasteriseSvg(std::string_view svg, int width) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
  // A height of 0 lets SDL_image keep the drawing's proportions.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(source.get(), width, 0),
                                                                         SDL_FreeSurface);
  if (!surface) return {};

  Bitmap bitmap{.size = {surface->w, surface->h}, .pixels = {}};
  bitmap.pixels.reserve(surface->w * surface->h);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const glm::u8vec4*>(surface->pixels) + y * surface->pitch / 4;
    for (const glm::u8vec4 pixel : std::span(row, surface->w)) {
      // Adding 127 rounds to the nearest: a channel of 200 at alpha 128 becomes 100.
      bitmap.pixels.emplace_back((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
    }
  }
  return bitmap;
}

}  // namespace ui
