/*
 * Loads the chosen scene when Space is pressed, and registers EnemyAI, which has no behaviour of
 * its own.
 */
#include "game/gameplay/helpers/Experimental.h"

#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"

namespace Tolvane::Brimwork::Experimental {

void SceneRestart::Describe(engine::Fields<SceneRestart>& fields) { ENGINE_FIELDS(fields, scene); }
ENGINE_REGISTER(SceneRestart);
ENGINE_REGISTER(EnemyAI);

void SceneRestart::OnUpdate() {
  // The scene is found by name, "Store0" unless the field is set otherwise.
  if (engine::Input::Instance().KeyDown(engine::Key::Space)) engine::World::Instance().LoadScene(scene);
}

}  // namespace Tolvane::Brimwork::Experimental
