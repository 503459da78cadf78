#pragma once

#include <string>

#include "game/util/Singleton.h"

namespace Tolvane {

// Keeps the latest push registration token for the debug console.
class PushMessageHelper final : public Ovra::Util::DontDestroySingleton<PushMessageHelper> {
 public:
  void Init();

  std::string cachedToken = "Not Inited";
};

}  // namespace Tolvane
