/*
 * Lists the two fields that are loaded into a trash bin and registers the component type.
 */
#include "game/gameplay/stations/TrashBin.h"

#include "engine/core/Fields.h"

namespace Tolvane::Brimwork::Processors::Sellers {

void TrashBin::Describe(engine::Fields<TrashBin>& fields) { ENGINE_FIELDS(fields, _definition, GarbageThrowTime); }
ENGINE_REGISTER(TrashBin);

}  // namespace Tolvane::Brimwork::Processors::Sellers
