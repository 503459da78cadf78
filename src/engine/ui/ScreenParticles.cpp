/*
 * Plays bursts of icons without storing anything for a single icon. Play adds a burst, the Age
 * routine advances them all and drops those that are over, and Paint works out each icon's place
 * and scale from its index and the burst's age.
 */
#include "engine/ui/ScreenParticles.h"

#include "engine/core/Time.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"

namespace ui {
namespace {

using engine::Clamp01;
using engine::Vec2;

// Shares of an icon's life.
constexpr float kScatterShare = 0.4f;
constexpr float kPopShare = 0.15f;
constexpr float kSizeOnArrival = 0.6f;
constexpr float kGoldenAngle = 2.39996f;

// Like the seeds of a sunflower: even, yet with no pattern that the eye picks out.
Vec2 Scatter(int particle, int count) {
  const float angle = 1 + kGoldenAngle * static_cast<float>(particle);
  // The square root gives each icon an equal share of the disc's area. For 12 icons the radius
  // runs from about 0.2 to 0.98.
  return Vec2(std::cos(angle), std::sin(angle)) *
         std::sqrt((static_cast<float>(particle) + 0.5f) / static_cast<float>(count));
}

float OutCubic(float t) { return 1 - std::pow(1 - Clamp01(t), 3.f); }

}  // namespace

void ScreenParticles::Describe(engine::Fields<ScreenParticles>& fields) {
  ENGINE_FIELDS(fields, sprite, count, size, attractor, spread, lifetime, stagger, color, colors, playOnEnable);
}
ENGINE_REGISTER(ScreenParticles);

void ScreenParticles::OnEnable() {
  if (playOnEnable) Play();
}

void ScreenParticles::Play() {
  if (count <= 0 || !ActiveAndEnabled()) return;
  // The origin is taken once, so the burst stays where it began on screen even if the element
  // moves.
  bursts.push_back({ScreenPoint(GetObject()), std::min(count, kMostParticles)});
  // One routine serves all bursts; a second would age them twice as fast.
  if (!ageing.Running()) ageing = StartLastingRoutine(Age());
}

engine::Routine ScreenParticles::Age() {
  while (IsPlaying()) {
    co_await engine::NextFrame();
    // Counted now and emitted once the bursts have been walked, since a listener may call Play or
    // Stop, which change the vector.
    int landed = 0;
    for (Burst& burst : bursts) {
      burst.age += engine::Time::Delta();
      if (burst.age >= lifetime && !std::exchange(burst.firstFinished, true)) ++landed;
    }
    std::erase_if(bursts,
                  [&](const Burst& burst) { return burst.age >= lifetime + Departure(burst, burst.count - 1); });
    while (landed-- > 0) onFirstParticleFinished.Emit();
  }
}

float ScreenParticles::Departure(const Burst& burst, int particle) const {
  // With a stagger of 0.4, the last of 12 icons leaves 0.4 s after the first, but the second of
  // two only 0.1 s after. The least divisor of 4 also covers a single icon.
  return stagger * static_cast<float>(particle) / static_cast<float>(std::max(burst.count - 1, 4));
}

void ScreenParticles::Paint(Painter& painter, Vec2) const {
  if (!sprite || bursts.empty()) return;
  const Placement place = PlacementOf(GetObject());
  const std::optional<Vec2> target = attractor ? place.LocalPoint(ScreenPoint(*attractor)) : std::nullopt;
  // The longer side becomes `size`: a 200 by 100 sprite at size 100 is drawn 100 by 50.
  const Vec2 fullSize = sprite.Size() * size / std::max(sprite.Size().x, sprite.Size().y);

  for (const Burst& burst : bursts) {
    const Vec2 origin = place.LocalPoint(burst.screenOrigin).value_or(Vec2(0));
    const float life = burst.age / lifetime;
    for (int i = burst.count - 1; i >= 0; --i) {
      const float flight =
          Clamp01(((burst.age - Departure(burst, i)) / lifetime - kScatterShare) / (1 - kScatterShare));
      if (flight >= 1) continue;
      const float pull = flight * flight;
      // This uses the burst's age without the departure delay, so the icons scatter together and
      // then wait their turn to fly.
      const Vec2 scattered = origin + Scatter(i, burst.count) * spread * OutCubic(life / kScatterShare);
      // With no target, icons sink by a third of `spread` while their scale goes to zero.
      const Vec2 centre = glm::mix(scattered, target.value_or(scattered - Vec2(0, spread / 3)), pull);
      const float scale = OutCubic(life / kPopShare) * engine::Lerp(1.f, target ? kSizeOnArrival : 0, pull);
      const engine::Color tint = colors.empty() ? color : colors[i % colors.size()];
      painter.PaintSprite(sprite, Box::Around(centre, fullSize * scale), Channels(tint));
    }
  }
}

}  // namespace ui
