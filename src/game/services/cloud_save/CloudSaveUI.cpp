/*
 * Shows the device's and the cloud's progress on two cards and runs the player's choice after a
 * second confirmation. Fill gives a card its data and a click handler; a click stores the choice
 * in callback and opens the confirm panel, where Yes runs it and No goes back to the cards. One
 * canvas holds the main, confirm and developer panels, and ShowPanel keeps at most one of them
 * active. An enabled canvas counts as open, and CloudSaveManager holds automatic uploads back
 * while it is.
 */
#include "game/services/cloud_save/CloudSaveUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/ConfigStores.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/hud/LevelProgress.h"
#include "game/progression/map/StoreNames.h"
#include "game/services/cloud_save/CloudSaveManager.h"
#include "game/util/Debug.h"
#include "game/util/Lookup.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane {
namespace {

using engine::ToText;
using TranslateUtil::GetTranslationByKey;

struct DebugAction {
  const char* label;
  void (*run)(CloudSaveManager&);
};

// In the order of the panel's buttons.
constexpr DebugAction kDebugActions[] = {
    {"X",
     [](CloudSaveManager& manager) {
       // With enableDebug set, Init stops at ShowDebug, so this button has to start the real boot
       // sequence.
       manager.cloudSaveUI->Hide();
       manager.Init2();
     }},
    {"Create", [](CloudSaveManager& manager) { manager.DebugCreateGameServices(); }},
    {"Init", [](CloudSaveManager& manager) { manager.DebugInit(); }},
    {"Login", [](CloudSaveManager& manager) { manager.DebugLogin(); }},
    {"Load", [](CloudSaveManager& manager) { manager.DebugLoadGame(); }},
    {"LogSaveData", [](CloudSaveManager& manager) { manager.DebugLogSaveData(); }},
    {"WriteToLocal", [](CloudSaveManager& manager) { manager.DebugWriteCombineDataIntoLocal(); }},
    {"Skip", [](CloudSaveManager& manager) { manager.Skip(); }},
    {"Save", [](CloudSaveManager& manager) { manager.DebugSaveGame(); }},
    {"Create Local Data 1", [](CloudSaveManager&) { CloudSaveManager::CreateNormalNewbieLocalData(0, 1); }},
    {"Create Local Data 2", [](CloudSaveManager&) { CloudSaveManager::CreateNormalNewbieLocalData(0, 2); }},
    {"Create Local Data 3", [](CloudSaveManager&) { CloudSaveManager::CreateNormalNewbieLocalData(1000, 2); }},
    {"Save Local Data To Cloud", [](CloudSaveManager& manager) { manager.SaveLocalDataToCloud(); }},
    {"Delete Save", [](CloudSaveManager& manager) { manager.DeleteSave(); }},
};

}  // namespace

void CloudSaveUIItem::Describe(engine::Fields<CloudSaveUIItem>& fields) {
  ENGINE_FIELDS(fields, storeImage, storeName, storeLevel, StoreExpBar, storeExp, playerLevel, gem, date, time, button,
                storeSprites);
}
ENGINE_REGISTER(CloudSaveUIItem);

void CloudSaveUIItem::Set(const globalData& record, const engine::DateTime& savedAt) {
  // A record from a later version, or a developer's, may have opened stores that this game does not have.
  const int lastStore = static_cast<int>(ConfigManager::configStores().size()) - 1;
  // With ten configured stores lastStore is 9, and a record that reached store 12 is shown as
  // store 9.
  const int store = std::min(PersistenceData::GetMaxSceneUnLocked(record), lastStore);
  ShowStoreLevel(record, store);
  ShowStorePicture(store);
  storeName->SetText(StoreName(store));
  playerLevel->SetText(GetTranslationByKey("Level") + " " + ToText(record.PlayerLevelPersistData.PlayerLevel));
  gem->SetText(ToText(CloudSaveUI::GetGlobalPlayerItem(record, PersistenceData::DIAMOND)));
  date->SetText(savedAt.ToString("dd-MM-yyyy"));
  time->SetText(savedAt.ToString("HH:mm:ss"));
}

void CloudSaveUIItem::ShowStoreLevel(const globalData& record, int store) {
  // A store that is unlocked has no record until it is entered.
  const auto entry = record.GlobalStoreDatas.find(store);
  const bool entered = entry != record.GlobalStoreDatas.end();
  const int stars = entered ? entry->second.Star : 0;
  const int rebirths = entered ? entry->second.RebirthLevel : 0;

  LevelProgress{*storeLevel, *storeExp, *StoreExpBar}.Show(store, stars, rebirths);
}

void CloudSaveUIItem::ShowStorePicture(int store) {
  const int last = static_cast<int>(storeSprites.size()) - 1;
  // With four sprites last is 3: store 5 logs the error and shows sprite 3, and a negative store
  // shows sprite 0. The list needs at least one sprite, or at() throws.
  if (store > last) Debug::LogError("CloudSaveUI: storeIndex >= item.storeSprites.Length, 云存档界面商店图片数量不足");
  storeImage->SetSprite(storeSprites.at(std::min(std::max(store, 0), last)));
}

void CloudSaveUI::Describe(engine::Fields<CloudSaveUI>& fields) {
  ENGINE_FIELDS(fields, canvas, mainPanel, device, cloud, secondConfirmPanel, yesButton, noButton, debugPanel);
}
ENGINE_REGISTER(CloudSaveUI);

void CloudSaveUI::SetDeviceUI(const globalData& record, const engine::DateTime& time, std::function<void()> onSelect) {
  Fill(*device, record, time, std::move(onSelect));
}

void CloudSaveUI::SetCloudUI(const globalData& record, const engine::DateTime& time, std::function<void()> onSelect) {
  Fill(*cloud, record, time, std::move(onSelect));
}

void CloudSaveUI::Show() {
  canvas->SetEnabled(true);
  UIJoystick::Flags().EnableForCloudSave = false;
  // Drops a choice left from an earlier round, so Yes can only run what was clicked since this
  // opening.
  callback = nullptr;
  ShowPanel(mainPanel);
}

void CloudSaveUI::Hide() {
  canvas->SetEnabled(false);
  UIJoystick::Flags().EnableForCloudSave = true;
}

void CloudSaveUI::ShowDebug() {
  canvas->SetEnabled(true);
  ShowPanel(debugPanel);
}

// The canvas decides, not the panels: after Confirm no panel is active, yet this stays true until
// Hide.
bool CloudSaveUI::IsOpening() const { return canvas->Enabled(); }

int CloudSaveUI::GetGlobalPlayerItem(const globalData& record, const std::string& id) {
  return ValueOr(record.IDtoGlobalPlayerItem, id);
}

void CloudSaveUI::OnWake() {
  yesButton->onClick.Add(*this, &CloudSaveUI::Confirm);
  noButton->onClick.Add(*this, [this] { ShowPanel(mainPanel); });

  // Buttons are matched to kDebugActions by position, inactive ones included, because the panel
  // may be hidden at this point. Fewer buttons than actions makes at() throw; extra buttons get no
  // action.
  const auto buttons = debugPanel->GetAllInChildren<ui::Button>(engine::Inactive::Include);
  for (std::size_t i = 0; const DebugAction& action : kDebugActions) {
    ui::Button& button = *buttons.at(i++);
    button.GetObject().GetInChildren<ui::Text>()->SetText(action.label);
    button.onClick.Add(*this, [&action] { action.run(*CloudSaveManager::Instance()); });
  }
}

void CloudSaveUI::Fill(CloudSaveUIItem& card, const globalData& record, const engine::DateTime& time,
                       std::function<void()> onSelect) {
  card.Set(record, time);
  // The cards are filled anew for each offer; without the removal a click would also run the
  // previous offer's handler.
  card.button->onClick.Remove(*this);
  card.button->onClick.Add(*this, [this, onSelect = std::move(onSelect)] {
    // Copied, not moved, so the card still works when the player answers No and clicks it again.
    callback = onSelect;
    ShowPanel(secondConfirmPanel);
  });
}

void CloudSaveUI::ShowPanel(const engine::Object* panel) {
  for (engine::Object* each : {mainPanel.Get(), secondConfirmPanel.Get(), debugPanel.Get()}) {
    each->SetActive(each == panel);
  }
}

void CloudSaveUI::Confirm() {
  ShowPanel(nullptr);
  // callback is emptied before the choice runs, so a second click on Yes does nothing. The canvas
  // stays on until the choice leads to Hide: through EndDecision, which for a cloud pick in a
  // store comes only after the scene change.
  if (const auto choice = std::exchange(callback, nullptr)) choice();
}

}  // namespace Tolvane
