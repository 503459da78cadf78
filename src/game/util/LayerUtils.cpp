#include "game/util/LayerUtils.h"

#include <map>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Registry.h"
#include "engine/physics/CollisionLayer.h"

namespace Tolvane::Utils::LayerUtils {
namespace {

struct KnownLayers {
  std::map<std::string, int, std::less<>> _layerNameToLayerIndex;
};

int AskEngine(std::string_view layerName) {
  try {
    return engine::CollisionLayer::Named(layerName).index;
  } catch (const engine::KeyNotFound&) {
    return -1;
  }
}

}  // namespace

int GetLayerIndex(std::string_view layerName) {
  auto& known = engine::State<KnownLayers>()._layerNameToLayerIndex;
  const auto entry = known.find(layerName);
  return entry != known.end() ? entry->second : known.emplace(layerName, AskEngine(layerName)).first->second;
}

}  // namespace Tolvane::Utils::LayerUtils
