/*
 * Gives the zones shared ways to recognise the player and to answer him with hints, sounds and
 * haptics, keeping no state of their own.
 */
#include "game/gameplay/zones/ZoneHelpers.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/actors/MarlowMover.h"
#include "game/interface/sound/SoundManager.h"
#include "game/progression/unlocks/OnEnterHint.h"
#include "game/services/Haptics.h"

namespace Tolvane::Brimwork {

// Zones may pass a null hint. The player is known here by his interactor type, not by the mover
// that IsPlayerMover looks for.
void HintAtPlayer(OnEnterHint* hint, const engine::Collider& visitor, bool entering) {
  if (!hint || !hint->GetObject().IsActive()) return;
  const auto* actor = visitor.GetObject().Get<IInteractor>();
  if (!actor || actor->CanInteractorType() != InteractorType::Player) return;
  if (entering) {
    hint->Play();
  } else {
    hint->Reset();
  }
}

bool IsPlayerMover(const engine::Collider& collider) { return collider.GetObject().Get<MarlowMover>() != nullptr; }

// The haptic tap comes even when there is no sound manager.
void PlaySwapFeedback() {
  if (const auto sound = SoundManager::Instance()) sound->Play2DRandomSound("SwapProduct", true);
  LightHaptic();
}

void PlayCashFeedback(std::string_view soundName) {
  if (const auto sound = SoundManager::Instance()) sound->PlayRandomSoundWithPitch(soundName, false);
  LightHaptic();
}

}  // namespace Tolvane::Brimwork
