/*
 * Reads the table of layers and answers questions about it by name or index. Loading folds the
 * lists of partners into one bit mask per layer, so that whether two colliders meet is a single
 * AND. Layers are known by their position in the table.
 */
#include "engine/physics/CollisionLayer.h"

#include <algorithm>
#include <limits>

#include "engine/core/Content.h"

namespace engine {
namespace {

struct LayerTable final : Asset {
  static void Describe(Fields<LayerTable>& fields) { ENGINE_FIELDS(fields, layers, meet); }

  int IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) throw KeyNotFound("there is no layer \"" + std::string(name) + "\"");
    return static_cast<int>(found - layers.begin());
  }

  void OnLoaded() override {
    // A layer's index is also its bit in a 32-bit LayerMask.
    if (layers.empty() || layers.size() > masks.size()) throw ArgumentError("expected 1 to 32 layers");
    for (const auto& [name, partners] : meet) {
      for (const std::string& partner : partners) {
        // IndexOf is asked directly, since Named goes through the table that is still being
        // loaded.
        const CollisionLayer a{IndexOf(name)};
        const CollisionLayer b{IndexOf(partner)};
        // Meeting is mutual, so the table need name a pair only once. If layer 0 lists layer 2,
        // mask 0 gains 4 and mask 2 gains 1. A layer meets itself only if it lists itself.
        masks[a.index] |= b.Mask();
        masks[b.index] |= a.Mask();
      }
    }
  }

  std::vector<std::string> layers;
  std::map<std::string, std::vector<std::string>> meet;
  std::array<LayerMask, std::numeric_limits<LayerMask>::digits> masks{};
};

struct LoadedLayers {
  const LayerTable& table = Content::Load<LayerTable>("layers");
};

}  // namespace

std::optional<CollisionLayer> CollisionLayer::Find(std::string_view name) {
  if (std::ranges::count(State<LoadedLayers>().table.layers, name) == 0) return std::nullopt;
  return Named(name);
}

CollisionLayer CollisionLayer::Named(std::string_view name) { return {State<LoadedLayers>().table.IndexOf(name)}; }

LayerMask CollisionLayer::Meets() const { return State<LoadedLayers>().table.masks.at(index); }

void Codec<CollisionLayer>::Read(const Reader& from, CollisionLayer& layer) {
  // Uses Find, not Named, so that an unknown name is reported through the reader.
  const auto found = CollisionLayer::Find(from.Text());
  if (!found) from.Expected("a layer of tables/layers.json");
  layer = *found;
}

}  // namespace engine
