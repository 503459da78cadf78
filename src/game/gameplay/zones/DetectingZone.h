#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/gameplay/zones/ZoneHelpers.h"

namespace Tolvane::Brimwork {

// Tells a facility whether someone stands ready to serve. It remembers the first to arrive and nobody else: when that
// one leaves it is empty until the next entry.
class DetectingZone final : public engine::Component, public IInteractor {
 public:
  static void Describe(engine::Fields<DetectingZone>& fields);

  bool IsInteractable() const override { return _interactor && _interactor->IsInteractable(); }
  InteractorType CanInteractorType() const override { return _interactorType; }
  InteractorType InZoneInteractorType() const;
  IInteractor* Interactor() const { return _interactor; }

  engine::Signal<bool> OnInteractableChanged;

 private:
  void OnWake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  InteractorType _interactorType = InteractorType::All;
  engine::Ref<OnEnterHint> onEnterHint;
  engine::Ref<IInteractor> _interactor;
};

}  // namespace Tolvane::Brimwork
