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
  int& lastVisit = Account().LastVisitStoreIndex;
  const LevelMapperConfigDatabase& catalogue = GlobalConfigManager::Instance()->LevelMapperConfigDatabase();
  // Only a main store is ever recorded here. Anything else came from outside the game, and the player starts at home.
  if (!catalogue.IsMainStore(lastVisit)) {
    const int home = catalogue.GetLevelIDByOrderID(LevelMapperConfigDatabase::LevelMode::Main, 0);
    engine::Log::Warning(
        engine::Format("The save names store {0} as the last visited, which is no main store: store "
                       "{1} opens instead",
                       lastVisit, home));
    lastVisit = home;
  }
  LoadStore(lastVisit);
}

void SceneLoader::LoadStore(int levelID) {
  const std::string address =
      GlobalConfigManager::Instance()->LevelMapperConfigDatabase().GetSceneAddressByLevelID(levelID);
  const auto report = [=, this](bool loaded) {
    if (loaded) return SetLoadSuccess();
    Debug::LogErrorFormat("The scene \"{0}\" of store {1} could not be loaded.", address, levelID);
    SetLoadFail();
  };
  engine::World::Instance().LoadScene(address, engine::WhileAlive(*this, report));
}

}  // namespace Tolvane
