/*
 * Fits a shadow projection to the ground a camera can see. The four corners of the screen become
 * rays, each ray is cut at the lowest and the highest receiving level, and the box around those
 * points, as seen from the sun, gives the bounds.
 */
#include "engine/render/Sun.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/glm.hpp>

#include "engine/assets/Bounds.h"

namespace engine {
namespace {

constexpr float kLowestReceiver = -0.3f;
constexpr float kHighestReceiver = 2.5f;
constexpr float kCasterReach = 12;
constexpr float kLongestSight = 250;

glm::vec3 Unproject(const glm::mat4& inverse, glm::vec3 clip) {
  const glm::vec4 point = inverse * glm::vec4(clip, 1);
  return glm::vec3(point) / point.w;
}

}  // namespace

glm::mat4 FitSunTo(const glm::mat4& cameraViewProjection, int mapSize) {
  const glm::mat4 view = glm::lookAtLH(glm::vec3(0), -kTowardsSun, glm::vec3(0, 0, 1));
  const glm::mat4 inverse = glm::inverse(cameraViewProjection);
  Bounds seen;
  for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
    const glm::vec3 eye = Unproject(inverse, {corner, -1});
    const glm::vec3 sight = glm::normalize(Unproject(inverse, {corner, 0.9f}) - eye);
    for (const float height : {kLowestReceiver, kHighestReceiver}) {
      // Level or rising rays count as falling by 0.01 and stop at 250. From a height of 10, a
      // sight.y of -0.5 meets the level 2.5 after 15.
      const float distance = std::clamp((height - eye.y) / std::min(sight.y, -0.01f), 0.f, kLongestSight);
      seen.Add(glm::vec3(view * glm::vec4(eye + sight * distance, 1)));
    }
  }
  // Whole units keep the texel size steady through small changes of view; otherwise the grid that
  // `low` snaps to would itself shift from frame to frame.
  const glm::vec2 size = glm::ceil(glm::vec2(seen.Size()) + 0.1f);
  const glm::vec2 texel = size / static_cast<float>(mapSize);
  const glm::vec2 low = glm::floor(glm::vec2(seen.min) / texel) * texel;
  return glm::orthoLH_NO(low.x, low.x + size.x, low.y, low.y + size.y, seen.min.z - kCasterReach, seen.max.z + 1) *
         view;
}

}  // namespace engine
