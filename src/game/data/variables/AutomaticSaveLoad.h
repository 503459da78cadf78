#pragma once

#include "game/boot/LoadableBehaviourBase.h"

namespace Tolvane::Brimwork::Data {

class SaveManager;

// The start-up step that restores the saved variables. It stays on to store them when the game pauses or quits.
class AutomaticSaveLoad final : public LoadableBehaviourBase {
 public:
  static void Describe(engine::Fields<AutomaticSaveLoad>& fields);

 private:
  void OnLoadStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override { SaveIfAutomatic(); }
  void SaveIfAutomatic() const;

  engine::Ref<SaveManager> _saveManager;
  bool _saveAutomatically = true;
  bool isRestored = false;  // outlasts IsLoaded, which ends with the boot scene
};

}  // namespace Tolvane::Brimwork::Data
