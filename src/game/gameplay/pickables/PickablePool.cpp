/*
 * Takes an item from the pool and resets its position and rotation, which a reused one may still
 * have from before.
 */
#include "game/gameplay/pickables/PickablePool.h"

namespace Tolvane::Brimwork {

Pickable& PickablePool::TakeAt(engine::Vec3 position) {
  Pickable& item = TakeFromPool();
  item.GetObject().SetPosition(position);
  item.GetObject().SetEuler({0, 0, 0});
  return item;
}

}  // namespace Tolvane::Brimwork
