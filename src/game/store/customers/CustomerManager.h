#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Template.h"
#include "game/gameplay/Brimwork.h"
#include "game/store/customers/Workers.h"

namespace Tolvane::Brimwork::Workers {

struct Visit;

// One kind of guest, and the pool of its guests for all areas of the live store.
class CustomerManager final : public engine::Asset {
 public:
  static void Describe(engine::Fields<CustomerManager>& fields);

  // Forgets the guests of the last store.
  void OnGameStartInit();
  Customer& AssignCustomer(const Visit& visit);
  void PauseAll() const;
  void ResumeAll() const;

  // Also the kind's id in the table of VIP prices.
  const std::string& GetName() const { return CustomerTemplate.Name(); }
  const std::vector<engine::Ref<Customer>>& ActiveCustomers() const { return _activeCustomers; }

  engine::Template CustomerTemplate;
  // What a VIP of this kind fetches before it takes a seat; may be none.
  engine::Ref<PickableDefinition> pickableDefinition;

 private:
  Customer& TakeFromPool(engine::Vec3 position);
  void OnCustomerDestroy(Customer& customer);

  std::vector<engine::Ref<Customer>> _activeCustomers;
  std::vector<engine::Ref<Customer>> _deactiveCustomers;
  int count = 0;
};

}  // namespace Tolvane::Brimwork::Workers
