#pragma once

#include <string>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/persistence/DailyTaskData.h"

namespace Tolvane {

// Scenery that an unlock row switches through authored actions. All that share an ID share one saved flag.
class CustomUnlockSwitch : public engine::Component {
 public:
  static void Describe(engine::Fields<CustomUnlockSwitch>& fields);

  // Puts the scenery in its saved state.
  void Init() const;

  std::string ID;

 protected:
  void SwitchOn() const;

 private:
  engine::ActionList OnGameRunningUnlock;
  engine::ActionList OnGameStartHasUnlocked;
  engine::ActionList OnGameStartNotUnlockYet;
};

// What a row of its own ID opens, such as an area or a door.
class CustomUnlockEvent final : public CustomUnlockSwitch {
 public:
  static void Describe(engine::Fields<CustomUnlockEvent>& fields);

  void Unlock() const;
  engine::Vec3 GetUnlockerPos(float y) const;

  engine::Ref<engine::Object> CameraFocus;

 private:
  engine::Vec3 UnlockerPosition;
  std::string UnlockSoundName = "CommonUnlock";
};

// Something elsewhere in the store that changes along with the CustomUnlockEvent of the same ID.
class CustomUnlockEventSubEvent final : public CustomUnlockSwitch {
 public:
  static void Describe(engine::Fields<CustomUnlockEventSubEvent>& fields);

  void Unlock() const;

 private:
  Tolvane::DailyTaskType DailyTaskType = Tolvane::DailyTaskType::None;
};

}  // namespace Tolvane
