/*
 * Shows the settings when a SettingPayload arrives and holds the joystick off until the view is
 * hidden. Each request refreshes the switches and the version text, even if the view is already
 * open. The sound settings are reported on opening and on closing by the button. Confirming the
 * deletion shuts everything down in a fixed order and ends by leaving for the scene that deletes
 * the save.
 */
#include "game/interface/views/SettingsView.h"

#include <filesystem>

#include "engine/core/EventBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/interface/views/Payloads.h"
#include "game/interface/views/SettingButtons.h"
#include "game/services/Platform.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/TrackingSdkHelper.h"
#include "game/services/cloud_save/CloudSaveManager.h"
#include "game/services/cloud_save/OnSwitchSceneLoad.h"
#include "game/util/VersionGetter.h"
#include "platform/Device.h"

namespace Tolvane::Plyview {
namespace {

constexpr char kPurchaseFolder[] = "purchases";

struct SettingsReports {
  bool _isSoundSettingReported = false;
};

void ReportSoundSettings() {
  const globalData& account = Account();
  Analytics::CreateEvent("sound_setting")
      .Record("b_music_state", account.IsMusicOn)
      .Record("b_sfx_state", account.IsSoundOn)
      .Send(Analytics::ReportPlatform::EventAnalytics);
}

// Empty until the tracking service has started.
std::string UserId() {
  const TrackingSdkHelper* tracking = TrackingSdkHelper::Instance();
  return tracking ? tracking->UserId() : "";
}

void CopyUserId() {
  // With no id yet the clipboard keeps what it held.
  if (const std::string id = UserId(); !id.empty()) Platform().shell.CopyToClipboard(id);
}

void DeletePurchaseFolder() {
  const std::filesystem::path& dataFolder = Platform().device.Info().dataFolder;
  std::error_code ignored;
  // An empty data folder would turn this into the relative path "purchases" and delete from the
  // working directory. The error code overload keeps a file system failure from throwing, so the
  // deletion of the save still goes on.
  if (!dataFolder.empty()) std::filesystem::remove_all(dataFolder / kPurchaseFolder, ignored);
}

}  // namespace

void SettingsView::Describe(engine::Fields<SettingsView>& fields) {
  fields.Inherit<ui::View>();
  ENGINE_FIELDS(fields, closeButton, clipboardCopyButton, settingButtons, versionText, DeleteDataPanel);
  fields.Operation<&SettingsView::OpenDeleteDataPanel>("OpenDeleteDataPanel");
  fields.Operation<&SettingsView::OnCancelDelete>("OnCancelDelete");
  fields.Operation<&SettingsView::OnConfirmDelete>("OnConfirmDelete");
}
ENGINE_REGISTER(SettingsView);

void SettingsView::OnWake() {
  View::OnWake();
  engine::EventBus::Subscribe<SettingPayload>(*this, &SettingsView::OnSettingRequest);
  closeButton->onClick.Add(*this, &SettingsView::OnCloseClick);
  clipboardCopyButton->onClick.Add(*this, CopyUserId);
  // Hung on the hiding rather than on the close button, so that other ways of hiding the view can
  // give the joystick back too.
  onHidden.Add(*this, [] { Brimwork::UIJoystick::Flags().EnableForSetting = true; });
  // The exchange marks the report as sent while testing it, so a view that wakes later with the
  // same state sends nothing here.
  if (!std::exchange(engine::State<SettingsReports>()._isSoundSettingReported, true)) ReportSoundSettings();
}

void SettingsView::OnSettingRequest() {
  Brimwork::UIJoystick::Flags().EnableForSetting = false;
  DeleteDataPanel->SetActive(false);
  const std::string id = UserId(), version = Utils::VersionGetter::GetVersionDotVersionCode();
  versionText->SetText(id.empty() ? version : id + "\n" + version);
  for (const auto& settingButton : settingButtons) settingButton->UpdateUI();
  // A request while the view is open has by now refreshed the texts and put away the question
  // about deleting, but it is not reported as another opening.
  if (IsVisible()) return;
  ReportSoundSettings();
  Show();
}

void SettingsView::OnCloseClick() {
  PlayClickFeedback();
  ReportSoundSettings();
  Hide();
}

bool SettingsView::StepBack() {
  if (!IsVisible()) return false;
  // One step back closes one layer: the question first, the settings with the next step.
  DeleteDataPanel->ActiveSelf() ? OnCancelDelete() : OnCloseClick();
  return true;
}

void SettingsView::OpenDeleteDataPanel() { DeleteDataPanel->SetActive(true); }

void SettingsView::OnCancelDelete() { DeleteDataPanel->SetActive(false); }

void SettingsView::OnConfirmDelete() {
  // The cloud save is turned off before anything is deleted, and the scene switch comes last, once
  // the panels are closed and the save's callbacks are cleared.
  CloudSaveManager::DisableCloudSave();
  DeleteDataPanel->SetActive(false);
  Hide(false);
  PopPanelManager::Instance()->CloseAll();
  PersistenceData::Instance().ClearCallBack();
  DeletePurchaseFolder();
  OnSwitchSceneLoad::SwitchToDeleteSave();
}

}  // namespace Tolvane::Plyview
