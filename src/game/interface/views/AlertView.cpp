/*
 * Shows an AlertPayload from the event bus and runs the action that the player, or the countdown,
 * picks. Taps, the countdown and OnCancelOrOKClose all go through Answer, which closes the box
 * before it acts. The joystick flag is off from the request until Close.
 */
#include "game/interface/views/AlertView.h"

#include "engine/core/EventBus.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/gameplay/actors/UIJoystick.h"

namespace Tolvane::Plyview {

void AlertView::Describe(engine::Fields<AlertView>& fields) {
  fields.Inherit<ui::View>();
  ENGINE_FIELDS(fields, Title, Message, OKButton, CancelButton);
}
ENGINE_REGISTER(AlertView);

void AlertView::OnWake() {
  View::OnWake();
  engine::EventBus::Subscribe<AlertPayload>(*this, &AlertView::OnAlertRequest);
  OKButton->onClick.Add(*this, [this] { Answer(OnOK); });
  CancelButton->onClick.Add(*this, [this] { Answer(OnCancel); });
}

void AlertView::OnAlertRequest(const AlertPayload& payload) {
  // An earlier alert's countdown would otherwise go on and answer this one.
  countDownRoutine.Stop();
  OnOK = payload.OnOK;
  OnCancel = payload.OnCancel;
  CancelButton->GetObject().SetActive(OnCancel != nullptr);
  Title->SetKey(payload.Title);
  Message->SetKey(payload.Description);
  if (payload.CountDownSeconds > 0) {
    // Reads the text after SetKey, so the countdown fills in the localised message. From 3 it
    // shows 3, 2 and 1, a second each, and then answers.
    countDownRoutine = StartRoutine(CountDown(Message->GetText(), payload.CountDownSeconds));
  }
  Brimwork::UIJoystick::Flags().EnableForAlert = false;
  if (!IsVisible()) Show();
}

engine::Routine AlertView::CountDown(std::string descriptionTemplate, int seconds) {
  for (; seconds > 0; --seconds) {
    Message->SetText(engine::Format(descriptionTemplate, seconds));
    co_await engine::Seconds(1);
  }
  OnCancelOrOKClose();
}

void AlertView::OnCancelOrOKClose() {
  if (OnCancel || OnOK) Answer(OnCancel ? OnCancel : OnOK);
}

// It closes first, so that an action may raise another alert, or fail, without stranding the player.
void AlertView::Answer(std::function<void()> action) {
  // The action is a copy because Close empties OnOK and OnCancel; a reference to either would be
  // null by the next line.
  Close();
  if (action) action();
}

void AlertView::Close() {
  countDownRoutine.Stop();
  Brimwork::UIJoystick::Flags().EnableForAlert = true;
  Hide();
  OnOK = OnCancel = nullptr;
}

}  // namespace Tolvane::Plyview
