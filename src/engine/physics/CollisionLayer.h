#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Reader.h"

namespace engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// One of the layers in tables/layers.json. The first, which a collider is on unless it says otherwise, is the scenery.
struct CollisionLayer {
  static std::optional<CollisionLayer> Find(std::string_view name);
  // Throws KeyNotFound for a name that the table lacks.
  static CollisionLayer Named(std::string_view name);

  LayerMask Mask() const { return LayerMask{1} << index; }
  // The layers whose colliders block or notice those of this one.
  LayerMask Meets() const;
  bool operator==(const CollisionLayer&) const = default;

  int index = 0;
};

template <>
struct Codec<CollisionLayer> {
  static void Read(const Reader& from, CollisionLayer& layer);
};

}  // namespace engine
