#pragma once

#include "engine/core/Template.h"
#include "game/boot/LoadableBehaviourBase.h"

namespace Tolvane {

// Holds the boot until it is settled whether the device's or the cloud's progress is played.
class CloudSaveLoader final : public LoadableBehaviourBase {
 public:
  static void Describe(engine::Fields<CloudSaveLoader>& fields);

 private:
  void OnLoadStart() override { StartLoadRoutine(AwaitDecision()); }
  engine::Routine AwaitDecision();

  engine::Template cloudSaveManagerReference;
};

// In the first store of a run, tries a download that failed at boot once more.
class CloudSaveRetry final : public engine::Component {
  void OnStart() override;
};

}  // namespace Tolvane
