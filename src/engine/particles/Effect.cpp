/*
 * Names the fields of effects and their streams, and refuses loaded values that playing them could
 * not cope with.
 */
#include "engine/particles/Effect.h"

#include "engine/assets/ModelAsset.h"

namespace engine {

void ParticleStream::Describe(Fields<ParticleStream>& fields) {
  ENGINE_FIELDS(fields, model, burst, rate, seconds, life, speed, size, spread, offset, radius);
  ENGINE_FIELDS(fields, gravity, drag, spin, grow, facing, colors);
}

void ParticleStream::OnLoaded() const {
  if (!model) throw ArgumentError("expected a model");
  // Particle::MatrixAt divides by the life.
  if (life.x <= 0 || life.y <= 0) throw ArgumentError("expected a life above 0");
}

void Effect::Describe(Fields<Effect>& fields) { ENGINE_FIELDS(fields, streams); }

void Effect::OnLoaded() {
  // ParticleEmitter::Emit takes the first stream without checking for one.
  if (streams.empty()) throw ArgumentError("expected at least one stream");
}

}  // namespace engine
