#pragma once

#include "game/gameplay/pickables/ObjectPool.h"
#include "game/gameplay/pickables/Pickable.h"

namespace Tolvane::Brimwork {

class PickablePool final : public ObjectPool<Pickable> {
 public:
  PickableDefinition& GetPickableDefinition() const { return Behaviour.Prototype().Require<Pickable>().Definition(); }

  // An item standing unturned at that point of the world.
  Pickable& TakeAt(engine::Vec3 position);
};

}  // namespace Tolvane::Brimwork
