#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Mesh.h"

namespace engine {

// A stable number for a name. The empty name, and no other, gives 0.
constexpr int32_t HashName(std::string_view name) {
  if (name.empty()) return 0;
  uint32_t hash = 2166136261u;
  for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
  return static_cast<int32_t>(hash | 1u);
}

// A hinge that carries some parts of a model. Parents come before their children.
struct Joint {
  int32_t name = 0;
  int parent = -1;
  glm::vec3 pivot{0};  // In the model's space.
};

// A colour that each placed copy of a model may change.
struct ColorSlot {
  std::string name;
  Rgba8 color{255};
};

// Everything that is built from one model file.
struct Geometry : std::enable_shared_from_this<Geometry> {
  // Small enough to be lit at its vertices alone.
  bool IsSmall() const { return glm::length(bounds.Size()) < 1; }
  // What casts this model's shadow: its own `shadow`, or the one that it shares with the other models of its base.
  const Geometry& Caster() const { return sharedCaster ? *sharedCaster : *this; }

  Mesh solid;
  Mesh glass;   // The see-through parts.
  Mesh shadow;  // A coarse stand-in without the small and the flat parts. Empty when the shadow is shared.
  std::shared_ptr<const Geometry> sharedCaster;
  Bounds bounds;
  std::vector<Bounds> slabs;  // The wide, plain, upright boxes, which hide whatever ground runs through them.
  std::vector<Joint> joints{{HashName("root")}};
  std::vector<ColorSlot> slots;
};

}  // namespace engine
