/*
 * Keeps the list of actors that a zone serves, each with its task, and looks up the station roles
 * for the zones built on it. A derived zone gets the actor from MatchingActor, asks IsServing, and
 * then passes a routine to Serve. An entry can outlast its routine, so queries test the task as
 * well.
 */
#include "game/gameplay/zones/InventoryZone.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/util/Debug.h"

namespace Tolvane::Brimwork {

void InventoryZone::Describe(engine::Fields<InventoryZone>& fields) { ENGINE_FIELDS(fields, _canInteractorType); }

int InventoryZone::GetRunningInventoryCount() const {
  return static_cast<int>(std::ranges::count_if(services, &engine::Task::Running, &Service::task));
}

InventoryManager* InventoryZone::MatchingActor(const engine::Collider& collider) const {
  auto* actor = collider.GetObject().Get<InventoryManager>();
  return actor && Matches(actor->CanInteractorType(), _canInteractorType) ? actor : nullptr;
}

bool InventoryZone::IsServing(const InventoryManager& actor) const {
  return std::ranges::any_of(services, [&](const Service& s) { return s.actor == &actor && s.task.Running(); });
}

// The caller must ask IsServing first, as nothing here stops a second routine. Finished entries go
// before the new one is added, because StopServing takes the first entry with the actor and would
// otherwise find the dead one.
void InventoryZone::Serve(InventoryManager& actor, engine::Routine routine) {
  std::erase_if(services, [](const Service& service) { return !service.task.Running(); });
  const engine::Task task = StartRoutine(std::move(routine));
  services.push_back({actor, task});
}

bool InventoryZone::StopServing(const InventoryManager& actor) {
  const auto service = std::ranges::find_if(services, [&](const Service& s) { return s.actor == &actor; });
  if (service == services.end()) return false;
  service->task.Stop();
  services.erase(service);
  return true;
}

void InventoryZone::StopServingAll() {
  // The list is emptied before any task stops, so the loop runs over a copy that nobody else
  // changes.
  for (Service& service : std::exchange(services, {})) service.task.Stop();
}

IPickableProvider* InventoryZone::ConnectProvider(const engine::Object* station) {
  auto* provider = station ? station->Get<IPickableProvider>() : nullptr;
  if (provider) {
    provider->SetStockpilePoint(GetObject());
  } else {
    // With no station, the message names the zone itself.
    Debug::LogError((station ? *station : GetObject()).Name() +
                        " doesn't have any ICollectable implementations. PLease attach a component that has "
                        "ICollectable.",
                    &GetObject());
  }
  return provider;
}

IInventoryCollector* InventoryZone::ConnectCollector(const engine::Object* station) const {
  auto* collector = station ? station->Get<IInventoryCollector>() : nullptr;
  if (!collector) Debug::LogError("Inventory Collector not found.", &GetObject());
  return collector;
}

}  // namespace Tolvane::Brimwork
