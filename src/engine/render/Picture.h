#pragma once

#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/Mesh.h"

namespace engine {

// Pixels in rows from the top.
struct Picture {
  explicit Picture(glm::ivec2 size, Rgba8 fill = Rgba8(255)) : size(size), pixels(size.x * size.y, fill) {}

  Rgba8& At(int x, int y) { return pixels[y * size.x + x]; }
  const Rgba8& At(int x, int y) const { return pixels[y * size.x + x]; }

  // Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  glm::ivec2 size;
  std::vector<Rgba8> pixels;
};

}  // namespace engine
