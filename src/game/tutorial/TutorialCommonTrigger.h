#pragma once

#include <string>

namespace Quenby::TUTORIAL_SYSTEM {

struct TutorialCommonPayload {
  std::string eventID;
};

// Where the game tells the tutorial that something has happened, and asks whether it has.
class TutorialCommonTrigger {
 public:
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
};

}  // namespace Quenby::TUTORIAL_SYSTEM

namespace Tolvane {
using Quenby::TUTORIAL_SYSTEM::TutorialCommonTrigger;
}
