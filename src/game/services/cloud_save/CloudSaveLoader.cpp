/*
 * Creates the cloud save manager during boot, starts it, and reports the load as done once the
 * manager lets loading go on; a second component retries a failed boot download from a store.
 */
#include "game/services/cloud_save/CloudSaveLoader.h"

#include "engine/core/Fields.h"
#include "game/services/cloud_save/CloudSaveManager.h"

namespace Tolvane {
namespace {

struct Retry {
  bool hasTryInThisSession = false;
};

}  // namespace

void CloudSaveLoader::Describe(engine::Fields<CloudSaveLoader>& fields) {
  ENGINE_FIELDS(fields, cloudSaveManagerReference);
  fields.Inherit<LoadableBehaviourBase>();
}
ENGINE_REGISTER(CloudSaveLoader);
ENGINE_REGISTER(CloudSaveRetry);

engine::Routine CloudSaveLoader::AwaitDecision() {
  cloudSaveManagerReference.Instantiate();
  CloudSaveManager::Instance()->Init();
  co_await engine::Until([] { return CloudSaveManager::Instance()->LoadingCanContinue; });
  SetLoadSuccess();
}

void CloudSaveRetry::OnStart() {
  // The mark is set before the failure flag is looked at, so later stores of the same run return
  // here.
  if (std::exchange(engine::State<Retry>().hasTryInThisSession, true)) return;
  CloudSaveManager* manager = CloudSaveManager::Instance();
  if (manager && manager->hasLoadGameFailedOnBooting) manager->OnAutoLoadFailedReload();
}

}  // namespace Tolvane
