#pragma once

#include "engine/core/Fields.h"

namespace Tolvane {

// Keeps a player's log to errors. The console opens it up on a developer's device.
class LogManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<LogManager>&) {}

  static void SetDefaultLog();
  static void OpenAllLog();

 private:
  void OnWake() override { SetDefaultLog(); }
};

}  // namespace Tolvane
