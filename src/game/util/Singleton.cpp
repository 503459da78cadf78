#include "game/util/Singleton.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Ovra::Util::detail {

void ReportDuplicate(const engine::Component& first, const engine::Component& duplicate) {
  engine::Log::Error(engine::Format("_instance: {0},{1}:, this._instance:{2},{3}", first.GetType().name,
                                    first.GetObject().Id(), duplicate.GetType().name, duplicate.GetObject().Id()));
}

void RejectDuplicate(engine::Component& duplicate) {
  // The object lasts until the end of the frame, and the duplicate must not start meanwhile.
  duplicate.SetEnabled(false);
  duplicate.GetObject().Destroy();
  throw engine::InvalidOperation("Instance of " + duplicate.GetType().name + " already exists, removing " +
                                 duplicate.ToString());
}

}  // namespace Ovra::Util::detail
