#include "engine/core/Fields.h"
#include "game/gameplay/inventory/IInteractor.h"

// Components that mark an object for a scene's author, and do nothing.
namespace Tolvane {

class CustomerBase final : public engine::Component {};

class CustomerTargetUpdateTrigger final : public engine::Component {
 public:
  static void Describe(engine::Fields<CustomerTargetUpdateTrigger>& fields) { ENGINE_FIELDS(fields, _interactorType); }

  InteractorType _interactorType = InteractorType::All;
};

ENGINE_REGISTER(CustomerBase);
ENGINE_REGISTER(CustomerTargetUpdateTrigger);

}  // namespace Tolvane
