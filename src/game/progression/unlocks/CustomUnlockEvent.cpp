/*
 * Keeps unlock switches whose state is one saved flag per ID in the scene's data. Init reports the
 * saved state through one of two start events, while SwitchOn sets the flag and fires the running
 * event. The two subclasses wrap SwitchOn, one with a sound and the other with a daily-task count.
 */
#include "game/progression/unlocks/CustomUnlockEvent.h"

#include "engine/core/Fields.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/sound/SoundManager.h"
#include "game/progression/unlocks/Unlockable.h"

namespace Tolvane {
namespace {

// Returns a reference so that SwitchOn can write through it. An ID looked up for the first time
// gets an entry that is false.
bool& SavedFlag(const std::string& id) {
  return PersistenceData::Instance().SceneData.CustomeUnlockEventIDtoUnlockStateDic[id];
}

}  // namespace

void CustomUnlockSwitch::Describe(engine::Fields<CustomUnlockSwitch>& fields) {
  ENGINE_FIELDS(fields, ID, OnGameRunningUnlock, OnGameStartHasUnlocked, OnGameStartNotUnlockYet);
}

void CustomUnlockSwitch::Init() const { (SavedFlag(ID) ? OnGameStartHasUnlocked : OnGameStartNotUnlockYet).Invoke(); }

void CustomUnlockSwitch::SwitchOn() const {
  // Set before the event fires, so listeners already find the switch on.
  SavedFlag(ID) = true;
  OnGameRunningUnlock.Invoke();
}

void CustomUnlockEvent::Describe(engine::Fields<CustomUnlockEvent>& fields) {
  fields.Inherit<CustomUnlockSwitch>();
  ENGINE_FIELDS(fields, UnlockerPosition, CameraFocus, UnlockSoundName);
}
ENGINE_REGISTER(CustomUnlockEvent);

void CustomUnlockEvent::Unlock() const {
  SoundManager::Instance()->Play2DRandomSound(UnlockSoundName);
  SwitchOn();
}

engine::Vec3 CustomUnlockEvent::GetUnlockerPos(float y) const { return PadPosition(GetObject(), UnlockerPosition, y); }

void CustomUnlockEventSubEvent::Describe(engine::Fields<CustomUnlockEventSubEvent>& fields) {
  fields.Inherit<CustomUnlockSwitch>();
  ENGINE_FIELDS(fields, DailyTaskType);
}
ENGINE_REGISTER(CustomUnlockEventSubEvent);

void CustomUnlockEventSubEvent::Unlock() const {
  SwitchOn();
  CountForDailyTask(DailyTaskType);
}

}  // namespace Tolvane
