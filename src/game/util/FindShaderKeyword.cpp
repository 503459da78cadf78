/*
 * Gathers shader names and keywords from the models and interface graphics in the world into
 * shared state, then writes that state out as text.
 */
#include "game/util/FindShaderKeyword.h"

#include <map>
#include <set>

#include "engine/assets/Model.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "game/services/Platform.h"
#include "platform/SaveFileStore.h"

namespace Tolvane::Utils::FindShaderKeyword {
namespace {

// Ordered containers drop repeats and keep the text in alphabetical order, whatever the order of
// the search.
struct Found {
  std::map<std::string, std::set<std::string>> shaderKeywords;
};

void AddKeywords(const engine::Model& model, std::set<std::string>& keywords) {
  if (model.castShadows) keywords.insert("SHADOW_CASTER");
  if (model.tint.a < 1) keywords.insert("TRANSLUCENT");
  if (model.overlay.a > 0) keywords.insert("OVERLAY");
}

}  // namespace

void FindAllShaderKeywords() {
  auto& shaders = engine::State<Found>().shaderKeywords;
  const engine::World& world = engine::World::Instance();
  for (const auto* model : world.FindAll<engine::Model>(engine::Inactive::Include))
    AddKeywords(*model, shaders["Model"]);
  // One graphic is enough, as this entry carries no keywords; try_emplace leaves an existing one
  // alone.
  if (world.FindFirst<ui::Graphic>(engine::Inactive::Include)) shaders.try_emplace("Interface");
  Platform().saveFiles.WriteDocument("shader.txt", ShaderKeywordsToString());
}

std::string ShaderKeywordsToString() {
  std::string text;
  for (const auto& [shader, keywords] : engine::State<Found>().shaderKeywords) {
    text += shader + ":";
    // Each keyword brings its own comma, giving for example "Model:,OVERLAY,TRANSLUCENT".
    for (const std::string& keyword : keywords) text += "," + keyword;
    text += "\n";
  }
  return text;
}

}  // namespace Tolvane::Utils::FindShaderKeyword
