#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Tolvane {

class PatrolAssigner;

namespace Brimwork::Workers {
class CleanerAssigner;
class ShelfEmployeeAssigner;
class StorageEmployeeAssigner;
class ThiefAssigner;
}  // namespace Brimwork::Workers

// The one way from the rest of a store to those who hire its staff and send its thieves.
class StaffManager final : public engine::Component {
 public:
  // When the patrol house stands and thieves come: from the start, or once an unlock row is done.
  struct PatrolAndThiefShowCondition {
    static void Describe(engine::Fields<PatrolAndThiefShowCondition>& fields);

    bool IsUnlocked() const;
    bool Holds() const { return showOnGameStart || IsUnlocked(); }

    bool showOnGameStart = true;
    int branch = 0;
    int order = 0;
    std::string id;
    bool spawnThiefImmediately = false;
  };

  static void Describe(engine::Fields<StaffManager>& fields);

  // A scene without one is given an empty one, whose assigners are null.
  static StaffManager& Instance();

  bool HasAnyStorageEmployeeDoingUnloading() const;

  engine::Ref<Brimwork::Workers::StorageEmployeeAssigner> storageEmployeeAssigner;
  engine::Ref<Brimwork::Workers::ShelfEmployeeAssigner> shelfEmployeeAssigner;
  engine::Ref<Brimwork::Workers::CleanerAssigner> cleanerAssigner;
  engine::Ref<Brimwork::Workers::ThiefAssigner> thiefAssigner;
  engine::Ref<PatrolAssigner> patrolAssigner;
  PatrolAndThiefShowCondition patrolAndThiefShowCondition;

 private:
  void OnWake() override;
};

}  // namespace Tolvane
