/*
 * Holds a single slot for an interactor and signals when it is taken or freed. The first matching
 * arrival takes it, and later ones are ignored until it is empty. The entry hint runs apart from
 * the slot, for whatever collider comes or goes.
 */
#include "game/gameplay/zones/DetectingZone.h"

#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/TagsAndLayers.h"
#include "game/progression/unlocks/OnEnterHint.h"

namespace Tolvane::Brimwork {

void DetectingZone::Describe(engine::Fields<DetectingZone>& fields) {
  ENGINE_FIELDS(fields, _interactorType, onEnterHint);
}
ENGINE_REGISTER(DetectingZone);

void DetectingZone::OnWake() { engine::SetCollisionLayer(GetObject(), kDetectZoneLayer); }

InteractorType DetectingZone::InZoneInteractorType() const {
  return _interactor ? _interactor->CanInteractorType() : InteractorType::None;
}

void DetectingZone::OnTriggerEnter(engine::Collider& other) {
  auto* actor = other.GetObject().Get<IInteractor>();
  if (actor && !_interactor && Matches(actor->CanInteractorType(), _interactorType)) {
    _interactor = actor;
    OnInteractableChanged.Emit(true);
  }
  HintAtPlayer(onEnterHint, other, true);
}

void DetectingZone::OnTriggerExit(engine::Collider& other) {
  // The first test matters: a collider without an interactor gives null, which would equal an
  // empty slot and send a false signal.
  if (_interactor && _interactor == other.GetObject().Get<IInteractor>()) {
    _interactor = nullptr;
    OnInteractableChanged.Emit(false);
  }
  HintAtPlayer(onEnterHint, other, false);
}

}  // namespace Tolvane::Brimwork
