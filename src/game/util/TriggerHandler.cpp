/*
 * Passes the engine's private trigger callbacks on as public signals, one for one and unfiltered,
 * so listeners that care who touched the volume must check the collider themselves.
 */
#include "game/util/TriggerHandler.h"

#include "engine/core/Fields.h"

namespace Tolvane {

ENGINE_REGISTER(TriggerHandler);

void TriggerHandler::OnTriggerEnter(engine::Collider& other) { OnPlayerEnterTrigger.Emit(other); }
void TriggerHandler::OnTriggerStay(engine::Collider& other) { OnPlayerStayTrigger.Emit(other); }
void TriggerHandler::OnTriggerExit(engine::Collider& other) { OnPlayerExitTrigger.Emit(other); }

}  // namespace Tolvane
