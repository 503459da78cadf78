/*
 * Copies kinds from the front of a list into the caller's buffer, stopping at the shorter of the
 * two.
 */
#include "game/gameplay/stations/StationRoles.h"

#include <algorithm>

namespace Tolvane::Brimwork {

int WriteKinds(KindBuffer results, std::span<const engine::Ref<PickableDefinition>> kinds) {
  const size_t count = std::min(results.size(), kinds.size());
  std::ranges::copy(kinds.first(count), results.begin());
  return static_cast<int>(count);
}

}  // namespace Tolvane::Brimwork
