/*
 * Settles which store is loaded next, in a scene that runs between two stores. The static methods
 * leave a request in engine::State and load this scene; OnStart then takes it up through
 * PrepareNextStore, which carries out a pending cloud restore or deletion first, and loads the
 * scene of the resulting store.
 */
#include "game/services/cloud_save/OnSwitchSceneLoad.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/views/SettingsView.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/cloud_save/CloudSaveManager.h"
#include "game/util/Debug.h"
#include "game/util/StoreIndexSwitchObjects.h"
#include "platform/SaveFileStore.h"

namespace Tolvane {
namespace {

struct Request {
  bool IsDeleteSave = false;
  std::optional<LevelMapperConfig> ToLoadConfig;
};

}  // namespace

void OnSwitchSceneLoad::Describe(engine::Fields<OnSwitchSceneLoad>& fields) {
  ENGINE_FIELDS(fields, _storeIndexSwitchObjects);
}
ENGINE_REGISTER(OnSwitchSceneLoad);

void OnSwitchSceneLoad::SwitchTo(const LevelMapperConfig& store) {
  engine::State<Request>().ToLoadConfig = store;
  engine::World::Instance().LoadScene(kSceneName);
}

void OnSwitchSceneLoad::SaveAndSwitchTo(const LevelMapperConfig& store) {
  // Saving comes first, before the scene of the store being left is replaced.
  PersistenceData::Instance().Save(PersistenceData::OnSaveState::OnSwitchScene);
  tween::KillAll();
  SwitchTo(store);
}

void OnSwitchSceneLoad::SwitchToDeleteSave() {
  engine::State<Request>().IsDeleteSave = true;
  engine::World::Instance().LoadScene(kSceneName);
}

void OnSwitchSceneLoad::OnStart() {
  AdManager::SetBannerVisibility(false);
  const int store = PrepareNextStore();
  _storeIndexSwitchObjects->SetStoreIndexObjectsEnable(store);
  if (auto* settings = ui::Views::Find<SettingsView>()) {
    settings->Hide(false);
    settings->OnCancelDelete();
  }
  engine::World::Instance().LoadScene(ConfigManager::LevelMapperConfigDatabase().GetSceneAddressByLevelID(store));
}

int OnSwitchSceneLoad::PrepareNextStore() {
  CloudSaveManager* cloud = CloudSaveManager::Instance();
  // A pending cloud pick goes before the other requests and leaves them untouched. The index is
  // read after the restore, so a cloud save left in store 2 leads to store 2; if its files cannot
  // be written, the old account's store is loaded.
  if (cloud && cloud->IsManualLoginLoadingCloudSave) {
    cloud->OnSwitchSceneSuccessSetData();
    return Account().LastVisitStoreIndex;
  }

  Request& request = engine::State<Request>();
  // The request is cleared as it is read, or the next pass through this scene would delete again.
  if (std::exchange(request.IsDeleteSave, false)) {
    if (cloud) cloud->DeleteSave();
    DeleteLocalSave();
    return 0;
  }

  if (!request.ToLoadConfig) throw engine::InvalidOperation("No scene to load");
  return std::exchange(request.ToLoadConfig, std::nullopt)->levelID;
}

// Storage that refuses must not strand the player between two stores.
void OnSwitchSceneLoad::DeleteLocalSave() {
  try {
    CloudSaveManager::CreateNewbieLocalDataForDeletePlayerAccount();
  } catch (const platform::SaveFileError& error) {
    Debug::LogException(error);
  }
}

}  // namespace Tolvane
