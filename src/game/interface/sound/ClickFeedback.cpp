/*
 * Plays the common click sound if there is a sound manager, and gives the haptic tap either way.
 */
#include "game/interface/sound/ClickFeedback.h"

#include "game/interface/sound/SoundManager.h"
#include "game/services/Haptics.h"

namespace Tolvane {

void PlayClickFeedback() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play2DRandomSound("CommonClick", true);
  LightHaptic();
}

}  // namespace Tolvane
