#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/store/customers/Workers.h"

namespace Tolvane {

// The queue at a counter or a couch. Those beyond its last standing point crowd loosely round that point, each
// in a spot of its own while there is room.
class WaitingLine final : public engine::Component {
 public:
  static void Describe(engine::Fields<WaitingLine>& fields);

  void Enqueue(Customer& customer);
  Customer& Dequeue();
  bool IsEmpty() const { return Customers.empty(); }
  int GetWaitingCustomersCount() const { return static_cast<int>(Customers.size()); }

  engine::Vec3 GetWaitingPoint(const Customer& customer) const;
  // Null for the head.
  Customer* GetBeforeCustomer(const Customer& customer) const;
  Customer* GetLastCustomer() const;
  engine::Vec3 GetLookAtPoint() const;
  void SnapPointsToNavMesh();

  engine::Vec3 FirstOneLookAt;
  // Local, head first.
  std::vector<engine::Vec3> WaitingPoints;
  std::vector<engine::Ref<Customer>> Customers;
  float randomRange = 2;

 private:
  void Validate() const override;
  std::size_t PlaceOf(const Customer& customer) const;
  engine::Vec3 PlaceInCrowd(const Customer& customer) const;
  bool IsTakenAhead(engine::Vec3 point, std::size_t place) const;
};

}  // namespace Tolvane
