#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/particles/Particle.h"

namespace engine {

class Effect;
template <class T>
class Fields;

// Plays an effect at its object. Particles fly in world space and keep their size whatever the object's scale.
// An emitter that is inactive or disabled has none and makes none.
class ParticleEmitter final : public Component {
 public:
  static constexpr int kMostParticles = 300;

  static void Describe(Fields<ParticleEmitter>& fields);

  // A path under content/effects.
  void SetEffect(std::string_view path);

  // Throws the bursts and starts the rates.
  void Play();
  // Makes no more; those in flight go on.
  void Stop() { playedAt.reset(); }
  // Removes those in flight.
  void Clear() { particles.clear(); }
  // Throws this many of the effect's first stream at once.
  void Emit(int count);

  bool IsPlaying() const { return playedAt || !particles.empty(); }
  const std::vector<Particle>& Particles() const { return particles; }
  // The clock that the particles fly by.
  float Now() const { return now; }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  void Flow(float from, float to);
  void Throw(const ParticleStream& stream, int count);

  Ref<Effect> effect;
  bool playOnEnable = false;

  std::vector<Particle> particles;
  std::optional<float> playedAt;
  float now = 0;
  Random random;
};

}  // namespace engine
