#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// A seeded source of chance. The rules of the game draw from Instance(); whatever runs only while the game is drawn or
// heard keeps a source of its own, so that a run is the same with and without a window.
class Random {
 public:
  static Random& Instance();

  explicit Random(std::uint64_t seed = 1) : state(seed) {}

  std::uint64_t Bits();
  // From 0 to 1, both included.
  float Value();
  // Includes `max`.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // Excludes `max`; an empty range gives `min`.
  int Range(int min, int max);
  Vec2 InUnitDisc();
  Vec3 InUnitSphere();
  // In the form 8-4-4-4-12.
  std::string Guid();

  // Any item of a list that is not empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
  }

 private:
  std::uint64_t state;
};

}  // namespace engine
