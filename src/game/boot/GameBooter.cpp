/*
 * Waits for the saved level variable to change, then opens the store for that level and fills the
 * progress bar. The subscription lasts while the component is enabled.
 */
#include "game/boot/GameBooter.h"

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "game/data/variables/IntVariable.h"

namespace Tolvane::Brimwork::Booting {

void GameBooter::Describe(engine::Fields<GameBooter>& fields) {
  ENGINE_FIELDS(fields, _currentLevel, _progressBarImage);
  fields.Inherit<LoadableBehaviourBase>();
}
ENGINE_REGISTER(GameBooter);

void GameBooter::OnEnable() {
  // The flag remembers a change that comes before the load routine starts, so the routine doesn't
  // wait for another.
  _currentLevel->ValueChanged.Add(*this, [this] { _saveFileRestored = true; });
}

void GameBooter::OnDisable() { _currentLevel->ValueChanged.Remove(*this); }

engine::Routine GameBooter::LoadSavedLevel() {
  co_await engine::Until([this] { return _saveFileRestored; });
  // Zero stands for no saved level here, and becomes the first one.
  if (_currentLevel->RuntimeValue() == 0) _currentLevel->SetRuntimeValue(1);
  LoadStore(_currentLevel->RuntimeValue());
  // A scene loads between two frames, so this is all the progress there is to see.
  if (_progressBarImage) _progressBarImage->SetFill(1);
}

void FrameRateUnlocker::Describe(engine::Fields<FrameRateUnlocker>& fields) { ENGINE_FIELDS(fields, _targetFrameRate); }
ENGINE_REGISTER(FrameRateUnlocker);

}  // namespace Tolvane::Brimwork::Booting
