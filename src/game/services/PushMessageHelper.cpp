/*
 * Registers for push messages and remembers the newest token. Until Init is called and a token
 * arrives, the placeholder text stays.
 */
#include "game/services/PushMessageHelper.h"

#include "engine/core/Fields.h"
#include "game/services/Platform.h"
#include "platform/AppServices.h"

namespace Tolvane {

ENGINE_REGISTER(PushMessageHelper);

void PushMessageHelper::Init() {
  const auto keepToken = [this](const std::string& token) {
    // A later token replaces the earlier one. The log notes only its arrival, not its value.
    cachedToken = token;
    engine::Log::Info("Received a registration token.");
  };
  const auto logMessage = [](const std::string& sender) {
    engine::Log::Info("Received a new message from: " + sender);
  };
  Platform().appServices.ListenForPush(Answer(*this, keepToken), Answer(*this, logMessage));
}

}  // namespace Tolvane
