#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeInfo.h"

namespace Quenby::TUTORIAL_SYSTEM {

struct TutorialCommonPayload {
  std::string eventID;
};

// Where the game tells the tutorial that something has happened, and asks whether it has. A stage's own trigger waits
// for one such id.
class TutorialCommonTrigger : public engine::Tracked {
 public:
  static void Describe(engine::Fields<TutorialCommonTrigger>& fields);

  // Once for good.
  static void PublishAndSave(const std::string& id);
  // Remembered until the game quits.
  static void PublishNotSave(const std::string& id);
  // Heard only by those already waiting.
  static void PublishNotSaveInSession(const std::string& id);

  static bool IsPublished(const std::string& id);
  static void DeletePublishSave(const std::string& id);
  // Forgets the ids of this run; saved ones stay.
  static void ClearPublishId();

  void RegisterUnlockerTrigger();
  void UnRegisterUnlockerTrigger();
  bool CheckIsUnlocked() const { return IsPublished(ID); }
  // Whether an object carries the id as its tag.
  bool CheckIsDynamicIDExists() const;
  void Check(const TutorialCommonPayload& payload);

  std::string ID;
  bool _isCompleted = false;
  // Set when the end depends on the object tagged with `ID`: once that is gone, the end has come.
  std::string dynamicID;
  engine::Signal<> OnApproached;
};

}  // namespace Quenby::TUTORIAL_SYSTEM

namespace Tolvane {
using Quenby::TUTORIAL_SYSTEM::TutorialCommonTrigger;
}
