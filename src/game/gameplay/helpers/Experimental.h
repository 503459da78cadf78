#pragma once

#include <string>

#include "engine/core/Component.h"

// For prototypes; no store uses them.
namespace Tolvane::Brimwork::Experimental {

// Space starts the level over.
class SceneRestart final : public engine::Component {
 public:
  static void Describe(engine::Fields<SceneRestart>& fields);

 private:
  void OnUpdate() override;

  std::string scene = "Store0";
};

class EnemyAI final : public engine::Component {};

}  // namespace Tolvane::Brimwork::Experimental
