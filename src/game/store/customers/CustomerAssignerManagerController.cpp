/*
 * Builds a spawner for each configured customer area from a shared set of normal and VIP
 * templates, then passes unlocks, cap upgrades and counts on to those spawners. Waking publishes
 * the live instance, settles the template lists and resets the guest pools behind them; starting
 * creates the spawners and subscribes to unlock updates. The pools belong to the templates'
 * managers, so the search for a sleeper walks the templates, while sums and updates walk the
 * areas.
 */
#include "game/store/customers/CustomerAssignerManagerController.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/customers/CouchCustomer.h"
#include "game/store/customers/CustomerAssigner.h"
#include "game/store/customers/CustomerAssignerManager.h"
#include "game/store/customers/CustomerManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/util/Singleton.h"

namespace Tolvane {

ENGINE_REGISTER(CustomerAssignerManagerController);

void CustomerAssignerManagerController::Describe(engine::Fields<CustomerAssignerManagerController>& fields) {
  ENGINE_FIELDS(fields, normalCustomerAssigners, vipCustomerAssigners, customerAreaConfigAsset);
}

engine::Ref<CustomerAssignerManagerController> CustomerAssignerManagerController::Instance() {
  return LiveInstance<CustomerAssignerManagerController>();
}

void CustomerAssignerManagerController::OnWake() {
  LiveInstance<CustomerAssignerManagerController>() = this;
  // The search among the children runs only when both lists are empty; filling just one by hand
  // leaves the other empty.
  if (normalCustomerAssigners.empty() && vipCustomerAssigners.empty()) GatherTemplates();
  // Pools are reset ahead of OnStart, where the areas receive the templates. Two templates that
  // share a manager just clear it twice.
  for (const auto& original : normalCustomerAssigners) original->_CustomerManager->OnGameStartInit();
  for (const auto& original : vipCustomerAssigners) original->_CustomerManager->OnGameStartInit();
}

void CustomerAssignerManagerController::GatherTemplates() {
  for (auto* original : GetObject().GetAllInChildren<CustomerAssigner>()) {
    // A kind counts as VIP when its prototype carries a CouchCustomer, so the sorting needs no
    // separate flag.
    const bool isVIP = original->_CustomerManager->CustomerTemplate.Prototype().Get<CouchCustomer>();
    (isVIP ? vipCustomerAssigners : normalCustomerAssigners).push_back(original);
  }
}

void CustomerAssignerManagerController::OnStart() {
  for (const CustomerAssignArea& area : customerAreaConfigAsset->customerAssignAreas) {
    const std::string name = "CustomerAssignerManager " + std::to_string(customerAssignerManagers.size());
    auto& spawner = engine::Object::Create(name, &GetObject()).Add<CustomerAssignerManager>();
    customerAssignerManagers.push_back(spawner);
    spawner.Init(area, normalCustomerAssigners, vipCustomerAssigners);
  }
  // Templates are switched off after the last area has been initialised from them. They stay in
  // the lists because GetEarliestSleepingCustomer still reaches the guests through them.
  for (const auto& original : normalCustomerAssigners) original->GetObject().SetActive(false);
  for (const auto& original : vipCustomerAssigners) original->GetObject().SetActive(false);
  InstanceManager::Instance()->unlockManager->OnUnlockUpdateAfter.Add(*this,
                                                                      &CustomerAssignerManagerController::OnUnlock);
}

void CustomerAssignerManagerController::OnUnlock() const {
  for (const auto& area : customerAssignerManagers) area->OnUnlockNewShelf();
}

void CustomerAssignerManagerController::UpgradeCustomerMaxCount() const {
  for (const auto& area : customerAssignerManagers) area->UpdatevMaxCustomerCount();
}

int CustomerAssignerManagerController::GetCurrentCustomerCountBeforeCheckout() const {
  int count = 0;
  for (const auto& area : customerAssignerManagers) count += area->GetCurrentCustomerCountBeforeCheckout();
  return count;
}

CouchCustomer* CustomerAssignerManagerController::GetEarliestSleepingCustomer() const {
  CouchCustomer* earliest = nullptr;
  for (const auto& original : vipCustomerAssigners) {
    for (const auto& customer : original->_CustomerManager->ActiveCustomers()) {
      // The cast throws on a guest that is no CouchCustomer, so a VIP list filled by hand must
      // hold such kinds only.
      auto& guest = dynamic_cast<CouchCustomer&>(*customer);
      if (!guest.IsSleeping() || guest.CanWakeUp()) continue;
      // The strict comparison keeps the first one found on a tie: with start times 12, 9 and 9,
      // the second guest is returned.
      if (!earliest || guest.SleepStartTimeStamp() < earliest->SleepStartTimeStamp()) earliest = &guest;
    }
  }
  return earliest;
}

void CustomerAssignerManagerController::AssginCustomer() const {
  if (!customerAssignerManagers.empty()) engine::Random::Instance().Pick(customerAssignerManagers)->AssginCustomer();
}

void CustomerAssignerManagerController::SetDebugVIPRate(float rate) const {
  CustomerAssignerManager::SetDebugVIPRate(rate);
}

}  // namespace Tolvane
