/*
 * Fills a fresh instance of the dialog's template with its texts and one button for each choice,
 * and wires every button to close the dialog.
 */
#include "engine/ui/Dialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ui {

void Dialog::Describe(engine::Fields<Dialog>& fields) { ENGINE_FIELDS(fields, title, body, buttons, button); }
ENGINE_REGISTER(Dialog);

Dialog& Dialog::Open(std::string title, std::string body, std::vector<Choice> choices) {
  engine::Object& object = engine::Template::Load("ui/dialog").Instantiate();
  object.KeepAcrossScenes();
  Dialog& dialog = object.Require<Dialog>();
  dialog.title->SetText(std::move(title));
  dialog.body->SetText(std::move(body));
  for (Choice& choice : choices) dialog.AddButton(std::move(choice));
  return dialog;
}

void Dialog::Close() { GetObject().Destroy(); }

void Dialog::AddButton(Choice choice) {
  engine::Object& added = button.Instantiate(buttons);
  added.SetName(choice.label);
  added.GetInChildren<Text>()->SetText(choice.label);
  // Close comes before the action, and the action may be empty: a choice without one only
  // dismisses the dialog.
  added.Require<Button>().onClick.Add(*this, [this, action = std::move(choice.action)] {
    Close();
    if (action) action();
  });
}

}  // namespace ui
