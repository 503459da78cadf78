#pragma once

#include <string>

namespace engine {
class Object;
}

namespace Tolvane {

inline constexpr char kCouchCanWakeUp[] = "couch_can_wake_up";
inline constexpr char kCouchWakeUp[] = "couch_wake_up";

std::string FirstMoneyTakenId(int store);
std::string StoreLevelReachedId(int store, int level);

// The store tells the tutorial of each step under two ids: the plain one, and the same for this store alone.
std::string TutorialIdInStore(const std::string& id);
void PublishAndSaveInStore(const std::string& id);

// Lets the tutorial find an object by that id.
void MarkForTutorial(engine::Object& object, const std::string& id);

}  // namespace Tolvane
