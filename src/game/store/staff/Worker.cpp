/*
 * Gives store workers their collision layer and keeps the carrying pose in step with the
 * inventory, whose add and take events both lead to ShowLoad.
 */
#include "game/store/staff/Worker.h"

#include "engine/core/Fields.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/TagsAndLayers.h"
#include "game/gameplay/actors/HumanoidAnimationManager.h"
#include "game/gameplay/inventory/InventoryManager.h"

namespace Tolvane::Brimwork::Workers {

void Worker::Describe(engine::Fields<Worker>& fields) {
  ENGINE_FIELDS(fields, _navMeshAgent, _humanoidAnimationManager, _inventoryManager, arriveDistance);
}

engine::Vec3 Worker::Position() const { return GetObject().Position(); }

// An override must call this, or the pose stops following the inventory.
void Worker::OnWake() {
  engine::SetCollisionLayer(GetObject(), kCustomerLayer);
  // ShowLoad is virtual, so a derived version, such as the porter's with its crate, runs on these
  // events too.
  _inventoryManager->OnAddPickable.Add(*this, &Worker::ShowLoad);
  _inventoryManager->OnTakePickable.Add(*this, &Worker::ShowLoad);
}

void Worker::ShowLoad() { _humanoidAnimationManager->PlayHandHold(!_inventoryManager->IsEmpty()); }

}  // namespace Tolvane::Brimwork::Workers
