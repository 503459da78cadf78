/*
 * Exposes the click handler by name; a click asks the unlock manager to show the next unlocks with
 * the camera and then gives the click feedback.
 */
#include "game/interface/hud/CompassButton.h"

#include "engine/core/Fields.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/InstanceManager.h"

namespace Tolvane::TopUI {

void CompassButton::Describe(engine::Fields<CompassButton>& fields) {
  fields.Operation<&CompassButton::OnClick>("OnClick");
}
ENGINE_REGISTER(CompassButton);

void CompassButton::OnClick() {
  InstanceManager::Instance()->unlockManager->CameraViewAllNextUnlock(1);
  PlayClickFeedback();
}

}  // namespace Tolvane::TopUI
