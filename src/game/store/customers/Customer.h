#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/gameplay/Brimwork.h"
#include "game/gameplay/inventory/IInteractor.h"
#include "game/store/customers/Workers.h"

namespace engine {
class NavAgent;
}

namespace Tolvane {
class Counter;
class Shelf;
}  // namespace Tolvane

namespace Tolvane::Brimwork::Workers {

// What a guest is told at the door.
struct Visit {
  engine::Vec3 storeEntryPoint;
  engine::Vec3 storeExitPoint;
  float atShelfTime = 0;
  float atCounterTime = 0;
  // None for a guest that buys nothing.
  engine::Ref<Shelf> shelf;
  engine::Vec3 shelfServingPoint;
};

// A guest: takes one product from its place at a shelf, queues at the least busy counter, pays and walks out.
class Customer : public engine::Component, public IInteractor {
 public:
  static void Describe(engine::Fields<Customer>& fields);

  // While it stands where it was sent.
  bool IsInteractable() const override { return _isInteractable; }
  InteractorType CanInteractorType() const override { return InteractorType::Customer; }

  virtual void Initialize(const Visit& newVisit, CustomerManager& customerManager);
  // Sends the guest to where its visit has got to.
  virtual void Resume();
  void Pause();
  void UpdateParameters();

  void SetDestination(engine::Vec3 destination);
  engine::Vec3 Destination() const { return _destination; }
  void SetLookAt(engine::Vec3 newLookAt) { _lookAtPoint = newLookAt; }
  void DisableLookAt() { _lookAtPoint.reset(); }

  void GotoCounter();
  void FindCounter();
  void ChangeNewPosInCounterLine(engine::Vec3 pos, engine::Vec3 lookAt);
  void LeaveCounterLineAndGoToCounter();
  void OnFinishCounter();

  bool IsFinishShelf() const { return _isFinishShelf; }
  bool IsFinishCounter() const { return _isFinishCounter; }
  InventoryManager& GetInventoryManager() const { return *_inventoryManager; }

  // Both are emptied when the guest has left, so that the next visit starts with no listeners.
  engine::Signal<Customer&> OnFinishCheckout;
  engine::Signal<Customer&> OnDestroySelf;

 protected:
  void OnWake() override;
  void OnUpdate() override;
  // The guest has its product.
  virtual void LeaveShelf() { GotoCounter(); }
  void WalkToShelf();

  engine::Ref<engine::NavAgent> _navMeshAgent;
  engine::Ref<HumanoidAnimationManager> _humanoidAnimationManager;
  engine::Ref<InventoryManager> _inventoryManager;
  engine::Ref<CustomerManager> _customerManager;
  Visit visit;
  bool _isFinishShelf = false;
  bool _isFinishWaitCounter = false;
  bool _isFinishCounter = false;

 private:
  void OnAddPickable();
  void TurnToLookAt();
  void OnFinishAllDestroySelf();

  engine::Ref<Counter> _counter;
  // None until a counter has given one.
  std::optional<engine::Vec3> _storeCounterWaitingPoint;
  std::optional<engine::Vec3> _lookAtPoint;
  engine::Vec3 _destination;
  bool _isInteractable = false;
};

}  // namespace Tolvane::Brimwork::Workers
