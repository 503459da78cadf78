/*
 * Looks up physics layer indices by name and remembers each answer for later calls.
 */
#include "game/util/LayerUtils.h"

#include <map>
#include <string>

#include "engine/core/Registry.h"
#include "engine/physics/CollisionLayer.h"

namespace Tolvane::Utils::LayerUtils {
namespace {

struct KnownLayers {
  // std::less<> lets find take a string_view without building a string.
  std::map<std::string, int, std::less<>> _layerNameToLayerIndex;
};

int IndexOf(std::string_view layerName) {
  const auto layer = engine::CollisionLayer::Find(layerName);
  return layer ? layer->index : -1;
}

}  // namespace

int GetLayerIndex(std::string_view layerName) {
  auto& known = engine::State<KnownLayers>()._layerNameToLayerIndex;
  const auto entry = known.find(layerName);
  // A miss is stored as -1 too, so the same name is not searched for again.
  return entry != known.end() ? entry->second : known.emplace(layerName, IndexOf(layerName)).first->second;
}

}  // namespace Tolvane::Utils::LayerUtils
