/*
 * Ties tutorial ids to the current store and to objects, so that a step can be published both in
 * general and for one store.
 */
#include "game/store/StoreTutorial.h"

#include "engine/core/Fields.h"
#include "game/data/config/ConfigManager.h"
#include "game/tutorial/IdentityTransform.h"
#include "game/tutorial/TutorialCommonTrigger.h"

namespace Tolvane {

// In store 2 the id "Wake" becomes "Wake_2".
std::string TutorialIdInStore(const std::string& id) {
  return id + "_" + std::to_string(ConfigManager::CurrentStoreIndex());
}

void PublishAndSaveInStore(const std::string& id) {
  TutorialCommonTrigger::PublishAndSave(id);
  TutorialCommonTrigger::PublishAndSave(TutorialIdInStore(id));
}

void MarkForTutorial(engine::Object& object, const std::string& id) {
  // A marker already there is reused, so marking again replaces its id.
  auto* marker = object.Get<IdentityTransform>();
  (marker ? *marker : object.Add<IdentityTransform>()).SetID(id);
}

}  // namespace Tolvane
