#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/gameplay/Brimwork.h"
#include "game/store/customers/Workers.h"

namespace Tolvane {
class Shelf;
}
namespace Tolvane::Brimwork::Workers {

// The door through which one kind of guest comes to one area.
class CustomerAssigner final : public engine::Component {
 public:
  static void Describe(engine::Fields<CustomerAssigner>& fields);

  void Init() { activeCustomers.clear(); }
  Customer& Assign(Shelf* shelf, engine::Vec3 servingPoint);
  // Those that came through here and have not left.
  const std::vector<engine::Ref<Customer>>& GetCustomers() const { return activeCustomers; }
  PickableDefinition* GetPickableDefinition() const;

  engine::Ref<CustomerManager> _CustomerManager;
  engine::Vec3 _storeEntryPoint;
  engine::Vec3 _storeExitPoint;
  float _atShelfTime = 2;
  float _atCounterTime = 2;
  // The weight of this kind among the VIP kinds.
  float _vipPossibility = 1;

 private:
  std::vector<engine::Ref<Customer>> activeCustomers;
};

}  // namespace Tolvane::Brimwork::Workers
