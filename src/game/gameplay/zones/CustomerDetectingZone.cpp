/*
 * Keeps a list of the customers inside the zone and signals their coming and going. Enter and exit
 * go through the same filter, MatchingCustomer, so other colliders and customers of the wrong
 * interactor type are ignored.
 */
#include "game/gameplay/zones/CustomerDetectingZone.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/TagsAndLayers.h"
#include "game/store/customers/Customer.h"

namespace Tolvane::Brimwork {

void CustomerDetectingZone::Describe(engine::Fields<CustomerDetectingZone>& fields) {
  ENGINE_FIELDS(fields, _interactorType);
}
ENGINE_REGISTER(CustomerDetectingZone);

void CustomerDetectingZone::OnWake() { engine::SetCollisionLayer(GetObject(), kDetectZoneLayer); }

bool CustomerDetectingZone::Contains(const Customer& customer) const {
  return std::ranges::count(_customers, &customer, &engine::Ref<Customer>::Get) > 0;
}

Customer* CustomerDetectingZone::MatchingCustomer(const engine::Collider& collider) const {
  auto* customer = collider.GetObject().Get<Customer>();
  return customer && Matches(customer->CanInteractorType(), _interactorType) ? customer : nullptr;
}

void CustomerDetectingZone::OnTriggerEnter(engine::Collider& other) {
  Customer* customer = MatchingCustomer(other);
  if (!customer) return;
  // Duplicates are wanted: a customer with two colliders is listed twice and signalled twice.
  _customers.emplace_back(customer);
  OnCustomerEnter.Emit(*customer);
}

void CustomerDetectingZone::OnTriggerExit(engine::Collider& other) {
  Customer* customer = MatchingCustomer(other);
  if (!customer) return;
  const auto listed = std::ranges::find(_customers, customer, &engine::Ref<Customer>::Get);
  // Removes one entry only, so that customer still counts as inside until his second collider
  // leaves. Erasing keeps the others in order of arrival.
  if (listed != _customers.end()) _customers.erase(listed);
  OnCustomerExit.Emit(*customer);
}

}  // namespace Tolvane::Brimwork
