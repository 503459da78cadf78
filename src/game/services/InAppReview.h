#pragma once

#include <string>

#include "game/tutorial/TutorialUnlockerPayload.h"
#include "game/util/Singleton.h"

namespace Tolvane {

// Asks the player for a rating once, when a chosen pad is paid.
class InAppReview final : public Ovra::Util::DontDestroySingleton<InAppReview> {
 public:
  static void Describe(engine::Fields<InAppReview>& fields);

  // Whatever the trigger and the saved flag say.
  void RequestReview();

 private:
  void OnStart() override;
  void ProcessUnlocker(const TutorialUnlockerPayload& paid);
  void Launch();

  int storeIndex = 0;
  int branch = 0;
  int order = 0;
  std::string Id;
};

}  // namespace Tolvane
