#pragma once

#include <string>

#include "engine/core/Component.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace Tolvane::UI::Settings {

// A switch for one flag of the account. The flag reaches the disk with the next save.
class SettingButton : public engine::Component {
 public:
  static void Describe(engine::Fields<SettingButton>& fields);

  virtual bool GetButtonStatus() const = 0;
  virtual void SetButtonStatus(bool status) = 0;
  void UpdateUI() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnClick();

  engine::Ref<engine::Object> settingButtonOn;
  engine::Ref<engine::Object> settingButtonOff;
  engine::Ref<ui::Button> button;
};

class SettingMusicButton final : public SettingButton {
 public:
  bool GetButtonStatus() const override;
  void SetButtonStatus(bool status) override;
};

class SettingSoundButton final : public SettingButton {
 public:
  bool GetButtonStatus() const override;
  void SetButtonStatus(bool status) override;
};

class SettingHapticButton final : public SettingButton {
 public:
  bool GetButtonStatus() const override;
  void SetButtonStatus(bool status) override;

 private:
  void OnWake() override;
  void OnStart() override { Apply(); }
  void Apply() const;
};

class OpenURL final : public engine::Component {
 public:
  static void Describe(engine::Fields<OpenURL>& fields);

  void OnClick();

 private:
  std::string url;
};

// Asks the app store for the purchases made before, and says how it went. Says nothing while the store is not ready.
class RestoreIAPButton final : public engine::Component {
 public:
  static void Describe(engine::Fields<RestoreIAPButton>& fields);

  void OnClick();
};

}  // namespace Tolvane::UI::Settings

namespace Tolvane::UI {

class OpenSettingButton final : public engine::Component {
 public:
  static void Describe(engine::Fields<OpenSettingButton>& fields);

  void OnClick();
};

}  // namespace Tolvane::UI

namespace Tolvane {

// Signs in to the cloud save, and says so once that is done.
class SettingCloudSaveButton final : public engine::Component {
 public:
  static void Describe(engine::Fields<SettingCloudSaveButton>& fields);

 private:
  void OnStart() override;
  void Refresh() const;
  void OnClick() const;

  engine::Ref<ui::Button> button;
  engine::Ref<ui::Text> buttonText;
};

}  // namespace Tolvane
