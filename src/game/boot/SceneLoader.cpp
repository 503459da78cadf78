/*
 * Ends the boot by opening a store's scene. The saved store index is turned into a scene address,
 * and the world's answer becomes this step's success or failure.
 */
#include "game/boot/SceneLoader.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/LevelMapperConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/util/Debug.h"

namespace Tolvane {

ENGINE_REGISTER(SceneLoader);

void SceneLoader::OnLoadStart() {
  PersistenceData::Instance().HoldToTheRules();
  LoadStore(Account().LastVisitStoreIndex);
}

void SceneLoader::LoadStore(int levelID) {
  const std::string address =
      GlobalConfigManager::Instance()->LevelMapperConfigDatabase().GetSceneAddressByLevelID(levelID);
  // Copies address and levelID, because the answer may come after LoadStore has returned and its
  // locals are gone.
  const auto report = [=, this](bool loaded) {
    if (loaded) return SetLoadSuccess();
    Debug::LogErrorFormat("The scene \"{0}\" of store {1} could not be loaded.", address, levelID);
    SetLoadFail();
  };
  engine::World::Instance().LoadScene(address, engine::WhileAlive(*this, report));
}

}  // namespace Tolvane
