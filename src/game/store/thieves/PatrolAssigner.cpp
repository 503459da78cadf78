#include "game/store/thieves/PatrolAssigner.h"

#include "engine/core/Fields.h"
#include "game/data/persistence/RealTimer.h"
#include "game/store/thieves/PatrolHouse.h"

namespace Tolvane {

ENGINE_REGISTER(PatrolAssigner);

int PatrolAssigner::HireMethod() const {
  constexpr int kBought = 3;
  if (PatrolHouse::IsCurrentStorePatrolHasPurchase()) return kBought;
  return static_cast<int>(Misc::RealTimer::IsSecurityBufferOn() ? lastAdBuffPayType : LastAdBuffPayType::None);
}

}  // namespace Tolvane
