#include "game/data/variables/AutomaticSaveLoad.h"

#include "engine/core/Fields.h"
#include "game/data/variables/SaveManager.h"

namespace Tolvane::Brimwork::Data {

void AutomaticSaveLoad::Describe(engine::Fields<AutomaticSaveLoad>& fields) {
  ENGINE_FIELDS(fields, _saveManager, _saveAutomatically);
  fields.Inherit<LoadableBehaviourBase>();
}

ENGINE_REGISTER(AutomaticSaveLoad);

void AutomaticSaveLoad::OnLoadStart() {
  _saveManager->RestoreAll();
  isRestored = true;
  GetObject().KeepAcrossScenes();
  SetLoadSuccess();
}

void AutomaticSaveLoad::OnPause(bool paused) {
  if (paused) SaveIfAutomatic();
}

void AutomaticSaveLoad::SaveIfAutomatic() const {
  // Before the restore the variables hold their initial values, which must not replace the saved ones.
  if (_saveAutomatically && isRestored) _saveManager->SaveAll();
}

}  // namespace Tolvane::Brimwork::Data
