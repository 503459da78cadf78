#pragma once

namespace Tolvane {

// The light tap that goes with clicks and pick-ups. Silent while the player has haptics off.
void LightHaptic();

}  // namespace Tolvane
