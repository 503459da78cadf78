/*
 * Shows and hides a canvas with the panels beneath it, gathered once on waking; later additions
 * are not included.
 */
#include "game/util/CanvasPanel.h"

#include "engine/core/Fields.h"
#include "engine/ui/Canvas.h"

namespace Pendrel::Util {

ENGINE_REGISTER(CanvasPanel);

void CanvasPanel::OnWake() {
  canvas = GetObject().Require<ui::Canvas>();
  for (IPanel* panel : GetObject().GetAllInChildren<IPanel>()) {
    // A panel listed as its own child would call itself without end.
    if (panel != this) _childCanvasPanels.emplace_back(panel);
  }
}

void CanvasPanel::Show() {
  canvas->SetEnabled(true);
  for (IPanel* panel : _childCanvasPanels) {
    if (panel) panel->Show();
  }
}

void CanvasPanel::Hide() {
  canvas->SetEnabled(false);
  for (IPanel* panel : _childCanvasPanels) {
    if (panel) panel->Hide();
  }
  // Listeners run once the child panels are hidden too.
  OnHide.Emit();
}

bool CanvasPanel::IsShowing() const { return canvas->Enabled(); }

}  // namespace Pendrel::Util
