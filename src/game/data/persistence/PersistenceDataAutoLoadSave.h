#pragma once

#include "engine/core/Component.h"
#include "game/data/persistence/PersistenceData.h"

namespace Tolvane {

struct AndroidBackButtonPayload {};

// Saves every minute and whenever the player leaves, and winds the two play clocks for as long as he is playing.
class PersistenceDataAutoLoadSave final : public engine::Component {
 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFocus(bool focus) override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  static void TimerSave();
  bool IsAway() const { return !_hasFocus || _hasPause; }
  void SaveOnLeaving(PersistenceData::OnSaveState reason) const;

  bool _hasFocus = true;
  bool _hasPause = false;
};

}  // namespace Tolvane
