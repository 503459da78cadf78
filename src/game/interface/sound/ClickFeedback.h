#pragma once

namespace Tolvane {

// The sound and the light tap with which a button answers. Outside a store there is only the tap.
void PlayClickFeedback();

}  // namespace Tolvane
