#pragma once

#include <vector>

#include "engine/ui/View.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace Tolvane::UI::Settings {
class SettingButton;
}

namespace Tolvane::Plyview {

// The switches for music, sound and haptics, the cloud sign-in, the version, and the way to delete everything.
class SettingsView final : public ui::View {
 public:
  static void Describe(engine::Fields<SettingsView>& fields);

  // Leaves the question about deleting, or else the settings. False when they are not open.
  bool StepBack();
  void OpenDeleteDataPanel();
  void OnCancelDelete();
  // Leaves for the transition scene, which deletes the save and opens a new game.
  void OnConfirmDelete();

 private:
  void OnWake() override;
  void OnSettingRequest();
  void OnCloseClick();

  engine::Ref<ui::Button> closeButton;
  engine::Ref<ui::Button> clipboardCopyButton;
  std::vector<engine::Ref<UI::Settings::SettingButton>> settingButtons;
  engine::Ref<ui::Text> versionText;
  engine::Ref<engine::Object> DeleteDataPanel;
};

}  // namespace Tolvane::Plyview

namespace Tolvane {
using Plyview::SettingsView;
}
