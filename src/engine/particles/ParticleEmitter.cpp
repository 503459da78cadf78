/*
 * Throws particles and ages them on a clock of its own. Play notes the time and throws the bursts;
 * each update then advances the clock, drops particles whose life is over and lets Flow throw what
 * the rates owe. The clock stands still while nothing plays. Bursts, rates and Emit all end in
 * Throw, which keeps to the limit.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/core/Content.h"
#include "engine/core/Time.h"
#include "engine/particles/Effect.h"

namespace engine {

ENGINE_REGISTER(ParticleEmitter);

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
  ENGINE_FIELDS(fields, effect, playOnEnable);
  fields.Operation<&ParticleEmitter::Play>("Play");
  fields.Operation<&ParticleEmitter::Stop>("Stop");
}

void ParticleEmitter::SetEffect(std::string_view path) { effect = Content::Load<Effect>(path); }

void ParticleEmitter::Play() {
  if (!effect || !GetObject().IsActive() || !Enabled()) return;
  playedAt = now;
  for (const ParticleStream& stream : effect->streams) Throw(stream, stream.burst);
}

void ParticleEmitter::Emit(int count) {
  if (effect && GetObject().IsActive() && Enabled()) Throw(effect->streams.front(), count);
}

void ParticleEmitter::OnEnable() {
  // Mixing in the object's id sets apart emitters whose generators start out alike.
  random = Random(random.Bits() + GetObject().Id());
  if (playOnEnable) Play();
}

void ParticleEmitter::OnUpdate() {
  if (!IsPlaying()) return;
  const float before = std::exchange(now, now + Time::Delta());
  std::erase_if(particles, [&](const Particle& particle) { return now - particle.born >= particle.life; });
  if (playedAt) Flow(before - *playedAt, now - *playedAt);
}

void ParticleEmitter::OnDisable() {
  Stop();
  Clear();
  // The clock may go back to 0 only because no particle and no playedAt still holds a time from
  // it.
  now = 0;
}

void ParticleEmitter::Flow(float from, float to) {
  bool flowing = false;
  for (const ParticleStream& stream : effect->streams) {
    if (stream.rate <= 0 || (stream.seconds > 0 && from >= stream.seconds)) continue;
    flowing = true;
    // Subtracting rounded totals loses no fractions. At a rate of 10 and frames of 0.04 seconds
    // the totals go 0, 1, 1, 2, so the frames throw 1, 0 and 1.
    Throw(stream, CeilToInt(to * stream.rate) - CeilToInt(from * stream.rate));
  }
  if (!flowing) Stop();
}

void ParticleEmitter::Throw(const ParticleStream& stream, int count) {
  const Object& object = GetObject();
  const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
  // Equal ends, such as 30 and 30, become 0 to 30, which fills the cone instead of only its rim.
  const Vec2 spread(stream.spread.x == stream.spread.y ? 0 : stream.spread.x, stream.spread.y);
  // With 290 in flight, a burst of 50 throws 10.
  for (count = std::min(count, kMostParticles - static_cast<int>(particles.size())); count > 0; --count) {
    const Quat heading = object.Rotation() * FromEuler({0, random.Range(0.f, 360.f), 0});
    // The root spreads particles evenly over the disc; without it they would crowd the middle.
    const Vec3 outward = heading * kForward * (stream.radius * std::sqrt(random.Value()));
    particles.push_back({.stream = &stream,
                         .born = now,
                         .life = within(stream.life),
                         .size = within(stream.size),
                         .spin = random.Range(-stream.spin, stream.spin),
                         .origin = object.Position() + object.Rotation() * stream.offset + outward,
                         .velocity = heading * FromEuler({within(spread), 0, 0}) * kUp * within(stream.speed),
                         .axis = glm::normalize(random.InUnitSphere() + kUp * 1e-3f),
                         .color = stream.colors.empty() ? kWhite : random.Pick(stream.colors)});
  }
}

}  // namespace engine
