/*
 * Keeps a pool of guests of one kind: a guest is created when no retired one is waiting, and is
 * switched off and kept when its visit ends. AssignCustomer puts it on the active list and
 * subscribes to its end signal, which brings it back through OnCustomerDestroy. Both methods
 * change the active list, so code that loops over that list must not trigger either.
 */
#include "game/store/customers/CustomerManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/gameplay/pickables/PickableDefinition.h"
#include "game/store/customers/Customer.h"

namespace Tolvane::Brimwork::Workers {

void CustomerManager::Describe(engine::Fields<CustomerManager>& fields) {
  ENGINE_FIELDS(fields, CustomerTemplate, pickableDefinition);
}

void CustomerManager::OnGameStartInit() {
  count = 0;
  _activeCustomers.clear();
  _deactiveCustomers.clear();
}

Customer& CustomerManager::AssignCustomer(const Visit& visit) {
  Customer& customer = TakeFromPool(visit.storeEntryPoint);
  engine::Object& body = customer.GetObject();
  body.SetPosition(visit.storeEntryPoint + engine::Flat(engine::Random::Instance().InUnitSphere()));
  // Position and visit are set while a pooled guest is still switched off, so it becomes active
  // with its new visit in place.
  customer.Initialize(visit, *this);
  // The number rises with each visit, so a reused guest gets a new name.
  body.SetName(GetName() + " " + std::to_string(count++));
  customer.OnDestroySelf.Add(*this, &CustomerManager::OnCustomerDestroy);
  _activeCustomers.push_back(customer);
  body.SetActive(true);
  return customer;
}

Customer& CustomerManager::TakeFromPool(engine::Vec3 position) {
  if (_deactiveCustomers.empty()) return CustomerTemplate.Instantiate(position, {}).Require<Customer>();
  Customer& customer = *_deactiveCustomers.front();
  _deactiveCustomers.erase(_deactiveCustomers.begin());
  return customer;
}

void CustomerManager::OnCustomerDestroy(Customer& customer) {
  customer.GetObject().SetActive(false);
  std::erase(_activeCustomers, &customer);
  _deactiveCustomers.push_back(customer);
}

void CustomerManager::PauseAll() const {
  for (const auto& customer : _activeCustomers) customer->Pause();
}

void CustomerManager::ResumeAll() const {
  for (const auto& customer : _activeCustomers) {
    customer->SetEnabled(true);
    customer->Resume();
  }
}

}  // namespace Tolvane::Brimwork::Workers
