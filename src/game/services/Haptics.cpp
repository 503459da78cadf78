/*
 * Forwards the tap to the platform's haptics without checking any setting itself.
 */
#include "game/services/Haptics.h"

#include "game/services/Platform.h"
#include "platform/Device.h"

namespace Tolvane {

void LightHaptic() { Platform().haptics.LightImpact(); }

}  // namespace Tolvane
