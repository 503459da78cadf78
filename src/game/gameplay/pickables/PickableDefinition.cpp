/*
 * Names the fields a kind of item has in its data, and rejects a kind without a Pool as it loads.
 */
#include "game/gameplay/pickables/PickableDefinition.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "game/data/variables/IntVariable.h"
#include "game/gameplay/pickables/PickablePool.h"

namespace Tolvane::Brimwork {

void PickableDefinition::Describe(engine::Fields<PickableDefinition>& fields) {
  ENGINE_FIELDS(fields, Pool, Variable, Visible, Sellable, SellValue, HasSprite, Sprite, IsCash, CashValue, IsGarbash);
}

void PickableDefinition::OnLoaded() {
  // Pickable::ReleaseToPool and TakeAt's callers use Pool without a check.
  if (!Pool) throw engine::ArgumentError("a kind of item needs a Pool");
}

}  // namespace Tolvane::Brimwork
