#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/gameplay/inventory/IInteractor.h"
#include "game/gameplay/stations/StationRoles.h"

namespace Tolvane::Brimwork {

// A trigger that moves items for the actors inside it, with one routine for each.
class InventoryZone : public engine::Component {
 public:
  static void Describe(engine::Fields<InventoryZone>& fields);

  int GetRunningInventoryCount() const;

 protected:
  using Actor = engine::Ref<InventoryManager>;

  // The inventory behind a collider, when this zone serves its kind.
  InventoryManager* MatchingActor(const engine::Collider& collider) const;

  bool IsServing(const InventoryManager& actor) const;
  void Serve(InventoryManager& actor, engine::Routine routine);
  // Whether the actor had a routine.
  bool StopServing(const InventoryManager& actor);
  void StopServingAll();

  // These log when the station lacks the role. The provider is given this zone as its pivot.
  IPickableProvider* ConnectProvider(const engine::Object* station);
  IInventoryCollector* ConnectCollector(const engine::Object* station) const;

 private:
  struct Service {
    Actor actor;
    engine::Task task;
  };

  InteractorType _canInteractorType = InteractorType::All;
  // Deactivating the zone ends its routines, so only those still running count.
  std::vector<Service> services;
};

}  // namespace Tolvane::Brimwork
