/*
 * Registers the console commands that jump between stores. All three go through GoToShop, which
 * turns a store's index into a scene address and loads it, so the neighbouring stores are checked
 * like a typed index.
 */
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "game/data/config/ConfigManager.h"
#include "game/debug/Console.h"

namespace Tolvane {
namespace {

void GoToShop(int index) {
  // Leaving the boot scene early would leave the game half loaded.
  if (!ConfigManager::LastStoreIndex()) throw engine::InvalidOperation("No store has been entered yet");
  const std::string scene = ConfigManager::LevelMapperConfigDatabase().GetSceneAddressByLevelID(index);
  // Catches steps past either end: from store 0, GoToLastScene asks for -1, and an index without
  // an address is refused before any scene is loaded.
  if (scene.empty()) throw engine::ArgumentError(engine::Format("There is no store {0}", index));
  engine::World::Instance().LoadScene(scene);
}

}  // namespace

CONSOLE_COMMANDS(console) {
  console.Add("GoToShop", "Loads a store, counted from 0, without saving first", {"index"}, &GoToShop);
  console.Add("GoToNextScene", "Loads the store after this one",
              [] { GoToShop(ConfigManager::CurrentStoreIndex() + 1); });
  console.Add("GoToLastScene", "Loads the store before this one",
              [] { GoToShop(ConfigManager::CurrentStoreIndex() - 1); });
}

}  // namespace Tolvane
