#pragma once

#include <span>

namespace Tolvane::WeightRandom {

// Each index comes up in proportion to its weight. An empty list gives 0.
int GetRandomWeightedIndex(std::span<const float> weights);

}  // namespace Tolvane::WeightRandom
