/*
 * Moves the porter back and forth between two points in a cycle of walking and standing. OnUpdate
 * notices the arrival, plans the departure, turns the destination round and pauses; Resume later
 * sets off for the other end. At the load point the departure is timed from the arrival, at the
 * unload point from the first item taken. The inventory events thus share
 * _isCurrentDestinationLoad and _hasUnloaded with OnUpdate.
 */
#include "game/store/staff/StorageEmployee.h"

#include "engine/core/Fields.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/actors/HumanoidAnimationManager.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"

namespace Tolvane::Brimwork::Workers {

void StorageEmployee::Describe(engine::Fields<StorageEmployee>& fields) {
  fields.Inherit<Worker>();
  ENGINE_FIELDS(fields, crate);
}

ENGINE_REGISTER(StorageEmployee);

void StorageEmployee::OnWake() {
  Worker::OnWake();
  _inventoryManager->OnAddPickable.Add(*this, &StorageEmployee::OnItemLoaded);
  _inventoryManager->OnTakePickable.Add(*this, &StorageEmployee::OnItemTaken);
}

void StorageEmployee::Initialize(engine::Vec3 loadPoint, engine::Vec3 unloadPoint, float loadTime, float unloadTime) {
  _loadPoint = loadPoint;
  _unloadPoint = unloadPoint;
  _loadTime = loadTime;
  _unloadTime = unloadTime;
  // Walking starts here, so the points and times must be set before.
  Resume();
}

void StorageEmployee::Resume() {
  SetEnabled(true);
  _navMeshAgent->SetDestination(Destination());
  _humanoidAnimationManager->PlayMove(1);
}

void StorageEmployee::Pause() {
  _navMeshAgent->ClearPath();
  _humanoidAnimationManager->PlayMove(0);
  SetEnabled(false);
}

void StorageEmployee::ResumeAfter(float seconds) {
  After(seconds, [this] { Resume(); });
}

void StorageEmployee::OnUpdate() {
  // The left side is squared, so an arrive distance of 0.1 stops the porter within about 0.32
  // units.
  if (engine::SquaredDistance(Position(), Destination()) >= arriveDistance) return;
  if (_isCurrentDestinationLoad) {
    // Clears both marks of the last round, so that the next first item loaded and first item taken
    // count again.
    _hasUnloaded = facesLoad = false;
    ResumeAfter(_loadTime);
  } else {
    FaceNearestStorage();
    // With goods it waits until a storage shelf has room; without, nothing would ever send it off again.
    if (_inventoryManager->IsEmpty()) ResumeAfter(_unloadTime);
  }
  // From here until the next arrival the flag names the end it will walk to next, not the one it
  // stands at. Resume and OnItemTaken rely on that.
  _isCurrentDestinationLoad = !_isCurrentDestinationLoad;
  // Disables the component, so it is the timer or an inventory event that gets the porter going
  // again.
  Pause();
}

void StorageEmployee::FaceNearestStorage() {
  const auto& storages = InstanceManager::Instance()->activeStorages;
  const auto nearest = std::ranges::min_element(storages, {}, [&](const StorageShelf* storage) {
    return engine::SquaredDistance(storage->GetPosition(), Position());
  });
  // With no active storage it keeps the direction it came in.
  if (nearest != storages.end()) Face((*nearest)->GetPosition());
}

void StorageEmployee::Face(engine::Vec3 point) {
  constexpr float kTurnSeconds = 0.25f;
  tween::Rotate(GetObject(), engine::ToEuler(engine::LookRotation(engine::Flat(point - Position()))), kTurnSeconds);
}

void StorageEmployee::OnItemLoaded(const Pickable& item) {
  // Only the first item of a stop turns the porter; later ones would restart the turn.
  if (!std::exchange(facesLoad, true)) Face(item.GetObject().Position());
}

void StorageEmployee::OnItemTaken() {
  // The destination was turned round on arrival, so a porter standing with the load point ahead is
  // at the unload point.
  const bool isAtUnloadPoint = _isCurrentDestinationLoad;
  // Later items find the mark set and plan no second departure.
  if (isAtUnloadPoint && !std::exchange(_hasUnloaded, true)) ResumeAfter(_unloadTime);
}

void StorageEmployee::ShowLoad() {
  Worker::ShowLoad();
  if (crate) crate->SetActive(!_inventoryManager->IsEmpty());
}

}  // namespace Tolvane::Brimwork::Workers
