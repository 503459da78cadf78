#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Tolvane {

class CustomerAreaConfigAsset;
class CustomerAssignerManager;

namespace Brimwork::Workers {
class CouchCustomer;
class CustomerAssigner;
}  // namespace Brimwork::Workers

// Sets up a spawner for each customer area of the store, and keeps them in step with what is unlocked.
class CustomerAssignerManagerController final : public engine::Component {
 public:
  static void Describe(engine::Fields<CustomerAssignerManagerController>& fields);

  // Null unless a store scene is live.
  static engine::Ref<CustomerAssignerManagerController> Instance();

  void OnUnlock() const;
  void UpgradeCustomerMaxCount() const;
  int GetCurrentCustomerCountBeforeCheckout() const;
  // Of the sleepers that nobody is there to wake, the one that dozed off first; null when there is none.
  Brimwork::Workers::CouchCustomer* GetEarliestSleepingCustomer() const;

  // A guest for any one area, whatever its countdown and its cap.
  void AssginCustomer() const;
  void SetDebugVIPRate(float rate) const;

  // Templates, which the areas copy.
  std::vector<engine::Ref<Brimwork::Workers::CustomerAssigner>> normalCustomerAssigners;
  std::vector<engine::Ref<Brimwork::Workers::CustomerAssigner>> vipCustomerAssigners;
  engine::Ref<CustomerAreaConfigAsset> customerAreaConfigAsset;
  std::vector<engine::Ref<CustomerAssignerManager>> customerAssignerManagers;

 private:
  void OnWake() override;
  void OnStart() override;
};

}  // namespace Tolvane
