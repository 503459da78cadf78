/*
 * Runs the controls of the settings panel. A click on a switch flips its flag in the account
 * through the virtual getter and setter, and the setter passes the new value on to sound or
 * haptics at once, so no setting waits for a restart. The pictures are then redrawn from the flag
 * itself. The plain buttons open a web address, ask for earlier purchases, publish the request
 * that opens the settings, or sign in to the cloud save.
 */
#include "game/interface/views/SettingButtons.h"

#include "engine/core/EventBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/interface/sound/SoundManager.h"
#include "game/interface/views/Payloads.h"
#include "game/progression/unlocks/SceneEventManager.h"
#include "game/services/Platform.h"
#include "game/services/cloud_save/CloudSaveManager.h"
#include "game/shop/IAPManager.h"
#include "platform/Device.h"

namespace Tolvane::UI::Settings {

void SettingButton::Describe(engine::Fields<SettingButton>& fields) {
  ENGINE_FIELDS(fields, settingButtonOn, settingButtonOff, button);
}

// Paired with the Clear in OnDisable. Were the listener added twice, one press would flip the flag
// twice and leave it as it was.
void SettingButton::OnEnable() { button->onClick.Add(*this, &SettingButton::OnClick); }

void SettingButton::OnDisable() { button->onClick.Clear(); }

// Both pictures follow the same getter, so one is shown and the other hidden. Enabling the button
// does not call this; whoever opens the panel has to.
void SettingButton::UpdateUI() const {
  settingButtonOn->SetActive(GetButtonStatus());
  settingButtonOff->SetActive(!GetButtonStatus());
}

void SettingButton::OnClick() {
  // The flag changes first because UpdateUI reads it back.
  SetButtonStatus(!GetButtonStatus());
  UpdateUI();
  PlayClickFeedback();
}

ENGINE_REGISTER(SettingMusicButton);

bool SettingMusicButton::GetButtonStatus() const { return Account().IsMusicOn; }

void SettingMusicButton::SetButtonStatus(bool status) {
  Account().IsMusicOn = status;
  // The sound manager takes the opposite of the flag: music on passes false. Without a manager
  // only the flag changes.
  if (SoundManager* sound = SoundManager::Instance()) sound->SetBGM(!status);
}

ENGINE_REGISTER(SettingSoundButton);

bool SettingSoundButton::GetButtonStatus() const { return Account().IsSoundOn; }

void SettingSoundButton::SetButtonStatus(bool status) {
  Account().IsSoundOn = status;
  if (SoundManager* sound = SoundManager::Instance()) sound->SetSound(!status);
}

ENGINE_REGISTER(SettingHapticButton);

// Every store may open on another save than the last: one from the cloud, or a new one.
void SettingHapticButton::OnWake() {
  engine::EventBus::Subscribe<SceneEventManager::SceneLoadDonePayload>(*this, &SettingHapticButton::Apply);
}

bool SettingHapticButton::GetButtonStatus() const { return Account().IsHapticOn; }

void SettingHapticButton::SetButtonStatus(bool status) {
  Account().IsHapticOn = status;
  Apply();
}

// Runs at start, after each scene load and after a switch, and reads the account afresh, so the
// device follows whichever save is now loaded.
void SettingHapticButton::Apply() const { Platform().haptics.SetEnabled(GetButtonStatus()); }

void OpenURL::Describe(engine::Fields<OpenURL>& fields) {
  ENGINE_FIELDS(fields, url);
  fields.Operation<&OpenURL::OnClick>("OnClick");
}
ENGINE_REGISTER(OpenURL);

void OpenURL::OnClick() { Platform().shell.OpenUrl(url); }

void RestoreIAPButton::Describe(engine::Fields<RestoreIAPButton>& fields) {
  fields.Operation<&RestoreIAPButton::OnClick>("OnClick");
}
ENGINE_REGISTER(RestoreIAPButton);

void RestoreIAPButton::OnClick() {
  const auto purchases = IAPManager::Instance();
  if (!purchases) return;
  // Captured by value in both callbacks below, since either may run after OnClick has returned.
  const auto tell = [](const char* description) {
    engine::EventBus::Publish(AlertPayload{"Setting_RestorePurchase", description, [] {}});
  };
  purchases->RestoreIAP([tell] { tell("Setting_RestorePurchaseAlertDesc"); },
                        [tell] { tell("Setting_RestorePurchaseFailAlertDesc"); });
}

}  // namespace Tolvane::UI::Settings

namespace Tolvane::UI {

void OpenSettingButton::Describe(engine::Fields<OpenSettingButton>& fields) {
  fields.Operation<&OpenSettingButton::OnClick>("OnClick");
}
ENGINE_REGISTER(OpenSettingButton);

void OpenSettingButton::OnClick() {
  engine::EventBus::Publish<SettingPayload>();
  PlayClickFeedback();
}

}  // namespace Tolvane::UI

namespace Tolvane {

void SettingCloudSaveButton::Describe(engine::Fields<SettingCloudSaveButton>& fields) {
  ENGINE_FIELDS(fields, button, buttonText);
}
ENGINE_REGISTER(SettingCloudSaveButton);

void SettingCloudSaveButton::OnStart() {
  button->onClick.Add(*this, &SettingCloudSaveButton::OnClick);
  // The sign-in is polled, so a login that finishes elsewhere shows here without any callback.
  Every(1, 1, [this] { Refresh(); });
}

void SettingCloudSaveButton::Refresh() const {
  const bool signedIn = CloudSaveManager::Instance()->IsLoggedIn();
  buttonText->SetKey(signedIn ? "setting_connected" : "setting_connect");
  button->interactable = !signedIn;
}

void SettingCloudSaveButton::OnClick() const {
  Refresh();
  CloudSaveManager& cloud = *CloudSaveManager::Instance();
  if (!cloud.IsGameServicesAvailable()) {
    return engine::EventBus::Publish(AlertPayload{.Title = "Alert", .Description = "Alert_GameServicesNotAvaiable"});
  }
  cloud.ManualLogin();
  // Blocks a second press while the login is under way. If it fails, the next Refresh finds the
  // player still signed out and makes the button usable again.
  button->interactable = false;
}

}  // namespace Tolvane
