/*
 * Lets content switch objects by delay, by list or by platform. The fields named in the Describe
 * functions are the settings, and the engine's enable and start hooks act on them through
 * SetActive.
 */
#include "game/util/ObjectSwitches.h"

#include "engine/core/Fields.h"
#include "game/services/Platform.h"
#include "platform/Device.h"

namespace Tolvane {

void AutoSetActiveAfterSeconds::Describe(engine::Fields<AutoSetActiveAfterSeconds>& fields) {
  ENGINE_FIELDS(fields, target, seconds, active);
}
ENGINE_REGISTER(AutoSetActiveAfterSeconds);

void AutoSetActiveAfterSeconds::OnEnable() {
  // Target and state are read when this runs, not when it is scheduled, so a target that has gone
  // by then is skipped.
  const auto act = [this] {
    if (target) target->SetActive(active);
  };
  // A delay this short acts within OnEnable itself, without a timer.
  if (seconds <= 0.01f) return act();
  After(seconds, act);
}

void ToggleObjects::Describe(engine::Fields<ToggleObjects>& fields) {
  ENGINE_FIELDS(fields, objects, showWhenEnabled);
  fields.Operation<&ToggleObjects::Toggle>("Toggle");
}
ENGINE_REGISTER(ToggleObjects);

void ToggleObjects::Toggle(bool show) {
  for (engine::Object* object : objects) {
    if (object) object->SetActive(show);
  }
}

namespace UIUtils {

// Reflection knows just the enumerators listed here, so a new one has to be added to this line
// too.
BOOST_DESCRIBE_ENUM(EnableByPlatform::RuntimePlatform, Android, Desktop)

void EnableByPlatform::Describe(engine::Fields<EnableByPlatform>& fields) { ENGINE_FIELDS(fields, platform); }
ENGINE_REGISTER(EnableByPlatform);

void EnableByPlatform::OnStart() {
  // Whatever is not Android counts as Desktop. A Desktop object on Android compares true with
  // false and is switched off.
  GetObject().SetActive(Platform().device.Info().isAndroid == (platform == RuntimePlatform::Android));
}

}  // namespace UIUtils
}  // namespace Tolvane
