#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The sun stands high on the left, a little behind the viewer.
inline constexpr glm::vec3 kTowardsSun{-0.47f, 0.85f, -0.238f};

// The sun's view-projection for a square shadow map that covers the ground a camera sees. It moves by whole texels,
// so the edges of shadows hold still while the camera glides.
glm::mat4 FitSunTo(const glm::mat4& cameraViewProjection, int mapSize);

}  // namespace engine
