#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

struct ParticleStream;

// How one particle was thrown. Its flight follows from that, so nothing is stepped while nobody looks.
struct Particle {
  Vec3 PositionAt(float now) const;
  // `facingViewer` is the rotation of something that lies flat on the screen.
  Mat4 MatrixAt(float now, Quat facingViewer) const;

  const ParticleStream* stream = nullptr;
  float born = 0;
  float life = 1;
  float size = 1;
  float spin = 0;
  Vec3 origin{0};
  Vec3 velocity{0};
  Vec3 axis = kUp;
  Color color;
};

}  // namespace engine
