/*
 * Sells a tool against the wallet: Buy checks, takes the price, records the tool and then runs
 * _buyCompleted. Ownership is read from _toolList each time, so the seller keeps no state of its
 * own.
 */
#include "game/gameplay/gathering/GatheringToolSeller.h"

#include "engine/camera/Camera.h"
#include "engine/core/Fields.h"
#include "game/data/variables/IntVariable.h"
#include "game/gameplay/economy/FloatingTextResourceAnimator.h"

namespace Tolvane::Brimwork::Interactables {

void GatheringToolSeller::Describe(engine::Fields<GatheringToolSeller>& fields) {
  ENGINE_FIELDS(fields, _money, _floatingTextResourceAnimator, _toolList, _gatheringToolDefinition, _price,
                _buyCompleted);
  fields.Operation<&GatheringToolSeller::Buy>("Buy");
}
ENGINE_REGISTER(GatheringToolSeller);

void GatheringToolSeller::OnStart() {
  if (IsOwned()) _buyCompleted.Invoke();
}

void GatheringToolSeller::Buy() {
  // The exact price is enough: at a price of 50, 50 buys and 49 does not.
  if (IsOwned() || _money->RuntimeValue() < _price) return;
  _floatingTextResourceAnimator->Play(GetObject(), engine::Camera::Main()->GetObject(), _price);
  _money->SetRuntimeValue(_money->RuntimeValue() - _price);
  // Recorded before _buyCompleted runs, so its actions already find the tool owned.
  _toolList->AddElement(_gatheringToolDefinition->DatabaseIndex);
  _buyCompleted.Invoke();
}

}  // namespace Tolvane::Brimwork::Interactables
