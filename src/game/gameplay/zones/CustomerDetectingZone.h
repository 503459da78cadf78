#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/gameplay/inventory/IInteractor.h"
#include "game/store/customers/Workers.h"

namespace Tolvane::Brimwork {

// Keeps the customers standing at a counter or a couch, in order of arrival and once for each of their colliders.
class CustomerDetectingZone final : public engine::Component, public IInteractor {
 public:
  static void Describe(engine::Fields<CustomerDetectingZone>& fields);

  bool Contains(const Customer& customer) const;

  bool IsInteractable() const override { return false; }
  InteractorType CanInteractorType() const override { return _interactorType; }

  engine::Signal<Customer&> OnCustomerEnter;
  engine::Signal<Customer&> OnCustomerExit;

 private:
  void OnWake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  Customer* MatchingCustomer(const engine::Collider& collider) const;

  InteractorType _interactorType = InteractorType::Customer;
  std::vector<engine::Ref<Customer>> _customers;
};

}  // namespace Tolvane::Brimwork
