#pragma once

#include <string>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"

namespace Tolvane {

// A store's way out. Standing in it unveils the next store the first time, and opens the map ever after. It asks no
// questions, so its actions must keep its collider off while that store is locked.
class OpenChoseSceneCanvasTrigger final : public engine::Component {
 public:
  static void Describe(engine::Fields<OpenChoseSceneCanvasTrigger>& fields);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnTriggerStay(engine::Collider& visitor) override;
  void OnTriggerExit(engine::Collider& visitor) override;

  void OnUnlockNewStore() const;

  engine::ActionList OnGameRunningUnlock;
  engine::ActionList OnGameStartHasUnlocked;
  engine::ActionList OnGameStartNotUnlockYet;
  // How long the player must stay.
  float DelayTime = 0.5f;
  std::string SoundName = "CarEngine";
  float _3DSoundMinDistance = 1;
  float _3DSoundMaxDistance = 5;

  float _delayTime = 0;
  // It fires once a stay.
  bool isTrigger = false;
};

}  // namespace Tolvane
