/*
 * Writes a picture to a PNG file through an SDL surface and throws when either step fails.
 */
#include "engine/render/Picture.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace engine {

void Picture::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels without copying them; the cast merely suits SDL's signature.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels.data()), size.x, size.y, 32, size.x * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace engine
