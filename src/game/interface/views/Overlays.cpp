/*
 * Two overlays: one removes itself when a scene reports that it has loaded, the other is switched
 * on and off by its callers.
 */
#include "game/interface/views/Overlays.h"

#include "engine/core/EventBus.h"
#include "engine/ui/Canvas.h"
#include "game/progression/unlocks/SceneEventManager.h"

namespace Tolvane::UI::Misc {

ENGINE_REGISTER(LoadingCanvas);

void LoadingCanvas::OnWake() {
  // Otherwise the scene change would destroy the canvas before the payload below arrives.
  GetObject().KeepAcrossScenes();
  engine::EventBus::Subscribe<SceneEventManager::SceneLoadDonePayload>(*this, [this] { GetObject().Destroy(); });
}

void AdBackgroundCanvas::Describe(engine::Fields<AdBackgroundCanvas>& fields) { ENGINE_FIELDS(fields, canvas); }
ENGINE_REGISTER(AdBackgroundCanvas);

void AdBackgroundCanvas::SetCanvasActive(bool active) const { canvas->GetObject().SetActive(active); }

}  // namespace Tolvane::UI::Misc
