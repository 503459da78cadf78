#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/gameplay/Brimwork.h"
#include "game/store/customers/CustomerAreaConfigAsset.h"
#include "game/store/customers/Workers.h"

namespace Tolvane {

class Couch;
class Shelf;
class Unlockable;

// Decides for one area when the next guest comes, of what kind, and to which place at which shelf.
class CustomerAssignerManager final : public engine::Component {
 public:
  using Assigners = std::vector<engine::Ref<CustomerAssigner>>;

  static constexpr float BigSpawnInterval = CustomerAssignArea::BigSpawnInterval;
  // Added to the chance of a VIP in every area, until the next store.
  static void SetDebugVIPRate(float rate);

  // Takes copies of the templates that the area has use for.
  void Init(const CustomerAssignArea& area, const Assigners& normalTemplates, const Assigners& vipTemplates);
  // Follows an unlock, and restarts the countdown.
  void UpdateConfig();
  void UpdatevMaxCustomerCount();
  // Takes in newly opened shelves, and frees the places of guests that have their product.
  void UpdateShelfServingPointDic();
  void OnUnlockNewShelf();

  bool IsVIP() const;
  // Brings nobody when there is no place for such a guest.
  void AssginCustomer(bool isVIP);
  void AssginCustomer() { AssginCustomer(IsVIP()); }

  bool hasAnyUnlock() const;
  int GetCurrentCustomerCountBeforeCheckout() const;
  bool HasReachMaxCustomerCountBeforeCheckout() const;
  int GetVIPCount() const;
  int GetCurrentVipCustomerQueueCountBeforeCheckout() const { return GetVIPCount(); }
  // The VIPs that have no seat yet.
  int GetWaitingVipCount() const;

 private:
  // Who has each serving point of an open shelf.
  struct ShelfPlaces {
    int FirstFreePlace() const;
    bool HasFreePlace() const { return FirstFreePlace() < std::ssize(guests); }

    engine::Ref<Shelf> shelf;
    std::vector<engine::Ref<Customer>> guests;
  };

  void OnStart() override { OnUnlockNewShelf(); }
  void OnUpdate() override;
  void OnCustomerFinishCheckout();

  void FindUnlockables();
  void CopyVIPTemplates(const Assigners& vipTemplates);
  CustomerAssigner& Copy(const CustomerAssigner& original);

  bool HasOpenCouchFor(const CustomerAssigner& kind) const;
  bool CanHost(const CustomerAssigner& kind) const;
  // Null while the shelf is locked.
  ShelfPlaces* PlacesAt(const Shelf& shelf);
  // The first open shelf that sells the product and has a free place.
  ShelfPlaces* FindPlacesSelling(const PickableDefinition* product);
  void AssignNormalCustomer();
  void AssignVIP();
  void Admit(CustomerAssigner& kind, ShelfPlaces* places);

  CustomerAssignArea customerAssignArea;
  Assigners normalCustomerAssigners;
  Assigners vipCustomerAssigners;
  std::vector<engine::Ref<Unlockable>> allUnlockables;
  std::vector<engine::Ref<Shelf>> shelves;
  std::vector<engine::Ref<Couch>> couches;
  std::vector<ShelfPlaces> activeShelfServingCustomers;

  int currentMaxCustomerCountBeforeCheckout = 0;
  float currentSpwanInterval = 5;
  float vipRate = 0.1f;
  int vipMax = 10;
  float timer = BigSpawnInterval;
};

}  // namespace Tolvane
