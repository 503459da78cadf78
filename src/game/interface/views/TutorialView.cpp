/*
 * Shows a translated line of advice on a TutorialPayload and hides it on a TutorialHidePayload.
 */
#include "game/interface/views/TutorialView.h"

#include "engine/core/EventBus.h"
#include "engine/ui/Text.h"

namespace Tolvane::Plyview {

void TutorialView::Describe(engine::Fields<TutorialView>& fields) {
  fields.Inherit<ui::View>();
  ENGINE_FIELDS(fields, info);
}
ENGINE_REGISTER(TutorialView);

void TutorialView::OnWake() {
  View::OnWake();
  engine::EventBus::Subscribe<TutorialPayload>(*this, &TutorialView::OnTutorialRequest);
  engine::EventBus::Subscribe<TutorialHidePayload>(*this, [this] { Hide(); });
}

void TutorialView::OnTutorialRequest(const TutorialPayload& payload) {
  info->SetKey(payload.infoKey);
  // A new line replaces the old one in place; Show is not run again on a view that is already
  // visible.
  if (!IsVisible()) Show();
}

}  // namespace Tolvane::Plyview
