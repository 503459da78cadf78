#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/store/customers/Workers.h"

namespace Tolvane {

class CustomerAreaConfigAsset;
class CustomerAssignerManager;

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
  CouchCustomer* GetEarliestSleepingCustomer() const;

  // A guest for any one area, whatever its countdown and its cap.
  void AssginCustomer() const;
  void SetDebugVIPRate(float rate) const;

  // Templates, which the areas copy. Left empty, they are found among the children.
  std::vector<engine::Ref<CustomerAssigner>> normalCustomerAssigners;
  std::vector<engine::Ref<CustomerAssigner>> vipCustomerAssigners;
  engine::Ref<CustomerAreaConfigAsset> customerAreaConfigAsset;
  std::vector<engine::Ref<CustomerAssignerManager>> customerAssignerManagers;

 private:
  void OnWake() override;
  void OnStart() override;
  void GatherTemplates();
};

}  // namespace Tolvane
