#pragma once

#include "engine/ui/View.h"
#include "game/interface/views/Payloads.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace Tolvane::Plyview {

// The game's one message box. A new alert takes the place of the one that is showing, actions and all.
class AlertView final : public ui::View {
 public:
  static void Describe(engine::Fields<AlertView>& fields);

  // Cancels if it can, and else confirms. An alert without actions stays until its OK button is tapped.
  void OnCancelOrOKClose();

 private:
  void OnWake() override;
  void OnAlertRequest(const AlertPayload& payload);
  engine::Routine CountDown(std::string descriptionTemplate, int seconds);
  void Answer(std::function<void()> action);
  void Close();

  engine::Ref<ui::Text> Title;
  engine::Ref<ui::Text> Message;
  engine::Ref<ui::Button> OKButton;
  engine::Ref<ui::Button> CancelButton;

  std::function<void()> OnOK;
  std::function<void()> OnCancel;
  engine::Task countDownRoutine;
};

}  // namespace Tolvane::Plyview

namespace Tolvane {
using Plyview::AlertView;
}
