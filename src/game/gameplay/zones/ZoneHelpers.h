#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "game/gameplay/inventory/IInteractor.h"

namespace Tolvane {
class OnEnterHint;
}

namespace Tolvane::Brimwork {

// Swells a zone's hint when the player steps in, and lets it settle when the player leaves.
void HintAtPlayer(OnEnterHint* hint, const engine::Collider& visitor, bool entering);

// Whether the collider belongs to the character that the joystick moves.
bool IsPlayerMover(const engine::Collider& collider);

// The sound and the tap with which an item enters or leaves the player's hands.
void PlaySwapFeedback();
// The same for a stream of notes: the pitch climbs while it lasts.
void PlayCashFeedback(std::string_view soundName);

}  // namespace Tolvane::Brimwork
