/*
 * Draws an index by weight, going through the list with a fresh roll against the weight still
 * left.
 */
#include "game/util/WeightRandom.h"

#include <numeric>

#include "engine/core/Random.h"

namespace Tolvane::WeightRandom {

int GetRandomWeightedIndex(std::span<const float> weights) {
  float remaining = std::accumulate(weights.begin(), weights.end(), 0.0f);
  int index = 0;
  // The last index needs no roll. Weights 1, 1, 2 give 1/4, then 3/4 of 1/3, and the last takes
  // the remaining half.
  for (; index + 1 < std::ssize(weights); ++index) {
    if (engine::Random::Instance().Range(0.0f, remaining) < weights[index]) break;
    remaining -= weights[index];
  }
  return index;
}

}  // namespace Tolvane::WeightRandom
