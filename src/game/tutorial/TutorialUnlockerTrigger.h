#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/tutorial/TutorialUnlockerPayload.h"
#include "game/tutorial/TutorialUnlockerShowerPayload.h"

namespace Quenby::TUTORIAL_SYSTEM {

// Waits for a pad of the unlock graph to come into view, or for its row to be bought. Its static part is the
// tutorial's own record of the rows bought in every store, which outlasts a rebirth.
class TutorialUnlockerTrigger : public engine::Tracked {
 public:
  static void Describe(engine::Fields<TutorialUnlockerTrigger>& fields);

  static bool IsUnlocked(int storeIdx, int branch, int order, const std::string& ID);
  static void SetUnlocked(int storeIdx, int branch, int order, const std::string& ID);

  void RegisterUnlockerTrigger();
  void UnRegisterUnlockerTrigger();
  void RegisterUnlockerShownTrigger();
  void UnRegisterUnlockerShownTrigger();
  // Bought in the current store.
  bool CheckIsUnlocked() const;
  // Its pad stands grown enough to be seen; `target` is then the pad.
  bool CheckUnlockerIsShown();
  void CheckUnlocker(const TutorialUnlockerPayload& payload);
  void CheckUnlockerIsShown(const TutorialUnlockerShowerPayload& payload);

  int branch = 0;
  int order = 0;
  std::string ID;
  engine::Ref<engine::Object> target;
  bool _isCompleted = false;
  engine::Signal<> OnApproached;

 private:
  bool IsThisRow(int otherBranch, int otherOrder, const std::string& otherID) const {
    return otherBranch == branch && otherOrder == order && otherID == ID;
  }
};

}  // namespace Quenby::TUTORIAL_SYSTEM

namespace Tolvane {
using Quenby::TUTORIAL_SYSTEM::TutorialUnlockerTrigger;
}
