/*
 * Draws numbers, points and identifiers from one 64-bit state. Everything goes through Bits(), so
 * the same seed and the same order of calls repeat the same results.
 */
#include "engine/core/Random.h"

#include <fmt/core.h>

#include "engine/core/Registry.h"

namespace engine {

Random& Random::Instance() { return State<Random>(); }

// SplitMix64: any seed is a good one.
std::uint64_t Random::Bits() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// The top 24 bits over their largest value, so 1 can occur.
float Random::Value() { return static_cast<float>(Bits() >> 40) / 0xffffff; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because the span of two ints can exceed an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

Vec2 Random::InUnitDisc() {
  for (;;) {
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    // Points outside are drawn again, which keeps the spread even but makes the number of draws
    // vary.
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 Random::InUnitSphere() {
  for (;;) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (SquaredLength(point) <= 1) return point;
  }
}

std::string Random::Guid() {
  const std::uint64_t high = Bits();
  const std::uint64_t low = Bits();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                     0x8000 | low >> 50, low & 0xffffffffffff);
}

}  // namespace engine
