/*
 * Works out where a particle is, and how large and how turned, straight from the way it was thrown
 * and the time asked for. Both methods read the stream through its pointer, so that must outlive
 * the particle.
 */
#include "engine/particles/Particle.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/particles/Effect.h"

namespace engine {
namespace {

// The shares of its life that a particle spends popping in and shrinking away.
constexpr float kPopIn = 0.12f;
constexpr float kShrink = 0.35f;

}  // namespace

Vec3 Particle::PositionAt(float now) const {
  const float age = now - born, drag = stream->drag;
  const Vec3 pull = -kUp * stream->gravity;
  // Without drag this is a plain fall; the formula below would divide by zero.
  if (drag <= 0) return origin + velocity * age + pull * (age * age / 2);
  const Vec3 terminal = pull / drag;
  // The velocity fades exponentially into the terminal one: gravity 10 and drag 2 settle at 5
  // downwards.
  return origin + terminal * age + (velocity - terminal) * ((1 - std::exp(-drag * age)) / drag);
}

Mat4 Particle::MatrixAt(float now, Quat facingViewer) const {
  using Facing = ParticleStream::Facing;
  const float age = now - born, spent = age / life;
  const float shrink = stream->facing == Facing::Up ? 1 : Clamp01((1 - spent) / kShrink);
  // The root makes the pop quick: at 3% of its life, 0.03 / 0.12 is 0.25, which already gives half
  // the size.
  const float scale = size * Lerp(1.f, stream->grow, spent) * std::sqrt(Clamp01(spent / kPopIn) * shrink);
  const float angle = spin * age * kDegreesToRadians;
  const Quat rotation = stream->facing == Facing::Camera ? facingViewer * glm::angleAxis(angle, kForward)
                        : stream->facing == Facing::Up   ? glm::angleAxis(angle, kUp)
                                                         : glm::angleAxis(angle + axis.x * kPi, axis);
  return glm::scale(glm::translate(Mat4(1), PositionAt(now)) * glm::mat4_cast(rotation), Vec3(scale));
}

}  // namespace engine
