#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/gameplay/inventory/IInteractor.h"

namespace engine {
class NavAgent;
}

namespace Tolvane::Brimwork::Workers {

// Someone who walks about the store carrying things. The zones move the items; a worker only decides where to stand.
class Worker : public engine::Component, public IInteractor {
 public:
  static void Describe(engine::Fields<Worker>& fields);

  engine::Vec3 Position() const;
  float ArriveDistance() const { return arriveDistance; }

 protected:
  explicit Worker(float arriveDistance) : arriveDistance(arriveDistance) {}

  void OnWake() override;
  // Takes up or drops the carrying pose to suit what it holds.
  virtual void ShowLoad();

  engine::Ref<engine::NavAgent> _navMeshAgent;
  engine::Ref<HumanoidAnimationManager> _humanoidAnimationManager;
  engine::Ref<InventoryManager> _inventoryManager;
  float arriveDistance;
};

}  // namespace Tolvane::Brimwork::Workers
