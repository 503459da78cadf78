#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/physics/Volume.h"

namespace Tolvane {

// Of the spots where the player's feet may stand, counts those where his body meets a zone when it should not, or
// does not when it should, and reports the first three in `says`, whose {0} and {1} are the spot's x and z.
inline int SpotsAgainst(const std::vector<engine::Vec3>& spots, const engine::Volume& zone, bool meets,
                        const std::function<engine::Volume(engine::Vec3)>& bodyAt, std::string_view says) {
  int against = 0;
  for (const engine::Vec3 feet : spots) {
    if (engine::Overlap(bodyAt(feet), zone) != meets && against++ < 3) {
      ADD_FAILURE() << fmt::format(fmt::runtime(says), feet.x, feet.z);
    }
  }
  return against;
}

}  // namespace Tolvane
