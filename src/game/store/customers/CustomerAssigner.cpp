/*
 * Sends guests into the store through one door and keeps a list of those still inside. Assign
 * builds the visit from the door's settings, and the guest's own leaving signal takes it off the
 * list.
 */
#include "game/store/customers/CustomerAssigner.h"

#include "engine/core/Fields.h"
#include "game/store/customers/Customer.h"
#include "game/store/customers/CustomerManager.h"
#include "game/store/facilities/Shelf.h"

namespace Tolvane::Brimwork::Workers {

ENGINE_REGISTER(CustomerAssigner);

void CustomerAssigner::Describe(engine::Fields<CustomerAssigner>& fields) {
  ENGINE_FIELDS(fields, _CustomerManager, _storeEntryPoint, _storeExitPoint, _atShelfTime, _atCounterTime,
                _vipPossibility);
}

Customer& CustomerAssigner::Assign(Shelf* shelf, engine::Vec3 servingPoint) {
  Customer& customer = _CustomerManager->AssignCustomer(
      {_storeEntryPoint, _storeExitPoint, _atShelfTime, _atCounterTime, shelf, servingPoint});
  // Added on every visit, because the guest empties its signals when it leaves. A null shelf is
  // passed on as a visit without one.
  customer.OnDestroySelf.Add(*this, [this](Customer& gone) { std::erase(activeCustomers, &gone); });
  activeCustomers.push_back(customer);
  return customer;
}

PickableDefinition* CustomerAssigner::GetPickableDefinition() const { return _CustomerManager->pickableDefinition; }

}  // namespace Tolvane::Brimwork::Workers
