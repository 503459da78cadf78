/*
 * Builds the ids under which the store reports its progress to the tutorial, and tags objects so
 * that it can find them.
 */
#include "game/tutorial/TutorialIds.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/tutorial/IdentityTransform.h"
#include "game/tutorial/TutorialCommonTrigger.h"

namespace Tolvane {

// Store 2 gives "first_money_2".
std::string FirstMoneyTakenId(int store) { return engine::Format("first_money_{0}", store); }

std::string StoreLevelReachedId(int store, int level) { return engine::Format("Store_{0}_Level_{1}", store, level); }

std::string TutorialIdInStore(const std::string& id) {
  // In store 3, "couch_wake_up" becomes "couch_wake_up_3".
  return id + "_" + std::to_string(ConfigManager::CurrentStoreIndex());
}

void PublishAndSaveInStore(const std::string& id) {
  // The plain id is sent only the first time in whichever store; the second id still goes out once
  // for each store.
  TutorialCommonTrigger::PublishAndSave(id);
  TutorialCommonTrigger::PublishAndSave(TutorialIdInStore(id));
}

void MarkForTutorial(engine::Object& object, const std::string& id) {
  // An existing tag is reused, so marking again replaces the object's id.
  auto* marker = object.Get<IdentityTransform>();
  (marker ? *marker : object.Add<IdentityTransform>()).SetID(id);
}

}  // namespace Tolvane
