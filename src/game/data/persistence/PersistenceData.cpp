/*
 * Loads, holds and writes the account record and the floor of the store being played. Save filters
 * out calls that come too close together, lets listeners make last changes, then has WriteRecords
 * encode the records into one batch of files. Routine saves are written in the background and
 * others at once. Both outcomes pass through Attempt, which remembers the current trouble and
 * signals when it changes. SaveTogether and SaveRebirth build on Save, and the remaining methods
 * clear records or look up the account's data for one store.
 */
#include "game/data/persistence/PersistenceData.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/UnlockConfigDatabase.h"
#include "game/data/persistence/RecordFile.h"
#include "game/progression/map/Rebirth.h"
#include "game/progression/map/StoreChain.h"
#include "game/services/ServerTimeLoader.h"
#include "game/services/cloud_save/CloudSaveManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/tutorial/TutorialIds.h"
#include "game/util/Debug.h"
#include "platform/AppStore.h"
#include "platform/Preferences.h"

namespace Tolvane {
namespace {

using OnSaveState = PersistenceData::OnSaveState;

constexpr float kSaveGuardSeconds = 0.5f;
constexpr int kTutorialLevelIds = 100;

// No later save can be counted on to make up for one of these.
bool MustBeWritten(OnSaveState reason, std::optional<OnSaveState> previous) {
  switch (reason) {
    case OnSaveState::OnGameQuit:
    case OnSaveState::OnSwitchScene:
    case OnSaveState::AfterInteractiveWithShop:
    case OnSaveState::OnReBirth:
    case OnSaveState::OnProcessingCloudSave:
    case OnSaveState::OnClaim:
      return true;
    case OnSaveState::OnGamePause:
      // Losing focus and pausing come together, and one save serves both.
      return previous != OnSaveState::OnGamePause;
    default:
      return false;
  }
}

}  // namespace

struct PersistenceData::BackgroundSave {
  std::shared_future<void> outcome;
};

void BranchOrderID::Describe(engine::Fields<BranchOrderID>& fields) {
  ENGINE_FIELDS(fields, storeIdx, branch, order, ID);
}

PersistenceData& PersistenceData::Instance() { return engine::State<PersistenceData>(); }

PersistenceData::PersistenceData() = default;
// Defaulted here, where BackgroundSave is a complete type, because the unique_ptr holding it must
// be able to delete it.
PersistenceData::~PersistenceData() = default;

void PersistenceData::LoadGlobalData() {
  if (hasLoadGlobalData) return;
  auto stored = RecordFile::Read<globalData>(GetGlobalSaveName());
  // When nothing could be read, the record starts as a new game.
  if (!stored) stored.emplace().Init();
  LoadGlobalData(std::move(*stored));
}

void PersistenceData::LoadGlobalData(globalData record) {
  GlobalData = std::move(record);
  hasLoadGlobalData = true;
  // Corrected before the signal, so that listeners do not see a record that breaks the rules.
  HoldToTheRules();
  OnGlobalDataReplaced.Emit();
}

bool PersistenceData::HoldToTheRules() {
  // Does nothing until both the record and the global configuration are there, so it can be called
  // again once the later of the two arrives.
  if (!hasLoadGlobalData || !GlobalConfigManager::Instance()) return false;
  // Kept in a variable so that both corrections run. Joined in one condition, the first success
  // would skip the second.
  const bool rebirths = HoldRebirthsToTheLimit(GlobalData);
  if (!HoldLastVisitToAMainStore(GlobalData) && !rebirths) return false;
  // Should the disk refuse, the next save writes it.
  FinishBackgroundSave(/*wait=*/true);
  try {
    WriteLocalFiles(GlobalData, {});
  } catch (const platform::SaveFileError& error) {
    engine::Log::Warning(std::string("The record held to the rules could not be written back. ") + error.what());
  }
  return true;
}

void PersistenceData::Load() {
  LoadGlobalData();
  LoadSceneData();
  hasLoaded = true;
  diffStar = 0;
}

void PersistenceData::LoadSceneData() {
  const int index = ConfigManager::CurrentStoreIndex();
  // The open store is not read again, which would throw away what has changed in memory since its
  // last save.
  if (index == hasLoadStoreDataIndex) return;
  ClearCallBack();
  DoLoadSceneData(index);
}

void PersistenceData::DoLoadSceneData(int storeIndex) {
  auto stored = RecordFile::Read<sceneData>(GetSceneSaveName(storeIndex));
  if (!stored) stored.emplace().Init(storeIndex);
  SceneData = std::move(*stored);
  hasLoadStoreDataIndex = storeIndex;
}

PersistenceData::SaveResult PersistenceData::Save(OnSaveState reason) {
  // The guard is asked last because passing it stamps the time. A save refused for being disabled
  // or held does not then block the next one.
  if (isDisableSave || heldSaves > 0 || !PassesSaveGuard(reason)) return SaveResult::Skipped;
  // The listeners run before anything is encoded, so what they change goes into this same save.
  if (reason == OnSaveState::OnSwitchScene) SceneSwitchBeforeSaveAction.Emit();
  if (reason == OnSaveState::OnGamePause) GamePauseBeforeSaveAction.Emit();
  if (reason == OnSaveState::OnGameQuit) GameQuitBeforeSaveAction.Emit();
  if (!ConfigManager::LastStoreIndex()) return SaveResult::Skipped;
  SetQuitTimeStamp(ServerTimeLoader::TsInSec());
  const SaveResult result = WriteRecords(reason);
  // A background write that is still running counts as good enough to upload. A save made while
  // processing the cloud save does not start another upload.
  const bool mayUpload = result != SaveResult::Failed && reason != OnSaveState::OnProcessingCloudSave;
  if (mayUpload && CloudSaveManager::CanAutoSaveToCloudNow()) CloudSaveManager::Instance()->SaveLocalDataToCloud();
  return result;
}

PersistenceData::SaveResult PersistenceData::SaveTogether(const std::function<void()>& changes) {
  ++heldSaves;
  try {
    changes();
  } catch (...) {
    // What was changed before the failure goes with the next save, as any change does.
    --heldSaves;
    throw;
  }
  // Calls may nest: with the count at 2 the inner call drops it to 1 and skips, and the outer one
  // reaches 0 and saves for both. OnClaim is a reason that the time guard does not hold back.
  if (--heldSaves > 0) return SaveResult::Skipped;
  return Save(OnSaveState::OnClaim);
}

PersistenceData::SaveResult PersistenceData::SaveRebirth(int storeIndex) {
  // Tells WriteRecords to put an empty floor for this store in the same batch as the account, so
  // that the two are handed over together.
  floorToEmpty = storeIndex;
  const SaveResult result = Save(OnSaveState::OnReBirth);
  floorToEmpty.reset();
  return result;
}

bool PersistenceData::PassesSaveGuard(OnSaveState reason) {
  const float now = engine::Time::Real();
  // After a save at 10.0 seconds, a timer save at 10.3 is skipped while a claim goes through. The
  // skipped one leaves the stamp at 10.0, so repeated calls cannot stretch the wait.
  if (std::abs(now - lastSaveTime) < kSaveGuardSeconds && !MustBeWritten(reason, lastSaveReason)) return false;
  lastSaveTime = now;
  lastSaveReason = reason;
  return true;
}

PersistenceData::SaveResult PersistenceData::WriteRecords(OnSaveState reason) {
  // An older batch still being written could otherwise land after this one and bring back older
  // records.
  FinishBackgroundSave(/*wait=*/true);
  std::vector<platform::SaveFile> files;
  const auto addStore = [&files](const sceneData& store) {
    files.push_back({GetSceneSaveName(store.StoreIndex), RecordFile::Encode(store)});
  };
  if (floorToEmpty) {
    sceneData emptied;
    emptied.Init(*floorToEmpty);
    addStore(emptied);
  }
  // After a cloud restore the record in memory is older than the store's file, until it is loaded anew.
  const bool isStoreLive = ConfigManager::Instance() && hasLoadStoreDataIndex == ConfigManager::CurrentStoreIndex();
  // A festival store that the festival no longer holds was cleared while it was still open: what it does from then
  // on belongs to no festival, and must not come back as the start of the next one.
  if (isStoreLive && IsInFestivalStore() && GlobalData.ActivityModeData.LastVisitStoreIndex != hasLoadStoreDataIndex) {
    // The entry is dropped from a copy, so the game in memory keeps its data while the open store
    // runs on. The floor is not written at all.
    globalData account = GlobalData;
    account.GlobalStoreDatas.erase(hasLoadStoreDataIndex);
    files.push_back({GetGlobalSaveName(), RecordFile::Encode(account)});
  } else {
    // In a rebirth the emptied floor is already in the batch, and the live one would overwrite it.
    // Without a rebirth floorToEmpty is empty and equals no index, so the floor is added.
    if (isStoreLive && hasLoadStoreDataIndex != floorToEmpty) {
      // addStore names the file by StoreIndex, so it has to match the store that was loaded.
      SceneData.StoreIndex = hasLoadStoreDataIndex;
      addStore(SceneData);
    }
    files.push_back({GetGlobalSaveName(), RecordFile::Encode(GlobalData)});
  }

  // The timer and unlocks strike in the middle of play, where waiting for the disk would show.
  if (reason == OnSaveState::AutoTimer || reason == OnSaveState::OnUnlock) {
    // The files hold encoded copies, so play may go on changing the records during the write.
    backgroundSave = std::make_unique<BackgroundSave>(Platform().saveFiles.WriteInBackground(std::move(files)));
    return SaveResult::Writing;
  }
  return Attempt([&] { Platform().saveFiles.Write(files); });
}

PersistenceData::SaveResult PersistenceData::Attempt(const std::function<void()>& write) {
  std::optional<platform::SaveTrouble> trouble;
  try {
    write();
  } catch (const platform::SaveFileError& error) {
    Debug::LogError(std::string("The game could not be saved. ") + error.what());
    trouble = error.Trouble();
  }
  // Signals changes only: a first failure emits, the same trouble again stays silent, and the next
  // success clears it and emits once more.
  if (std::exchange(savingTrouble, trouble) != trouble) OnSavingTroubleChange.Emit();
  return trouble ? SaveResult::Failed : SaveResult::Written;
}

// Gives nothing both when no write is pending and when one is still running and the caller did not
// want to wait.
std::optional<PersistenceData::SaveResult> PersistenceData::FinishBackgroundSave(bool wait) {
  if (!backgroundSave) return std::nullopt;
  if (!wait && backgroundSave->outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return std::nullopt;
  }
  // Taken out of the member first, so a listener that saves again from inside Attempt does not
  // find this finished write. The get call rethrows a failure of the background thread, which
  // Attempt then handles like a direct one.
  const std::unique_ptr<BackgroundSave> save = std::move(backgroundSave);
  return Attempt([&save] { save->outcome.get(); });
}

void PersistenceData::ClearCallBack() {
  OnMoneyChange.Clear();
  OnStarChange.Clear();
  OnStoreLevelChange.Clear();
  OnUnlockNewStore.Clear();
}

void PersistenceData::DeleteSaveInMemory() {
  // Changes memory only; the files stay until ClearSave or a later write.
  GlobalData = {};
  GlobalData.Init();
  SceneData = {};
}

void PersistenceData::ClearSave() {
  Platform().saveFiles.Delete(GetGlobalSaveName());
  // Covers every index below MAX_STORE_COUNT, whether or not that store was played.
  for (int index = 0; index < MAX_STORE_COUNT; ++index) Platform().saveFiles.Delete(GetSceneSaveName(index));
  Platform().preferences.DeleteAll();
}

void PersistenceData::ClearSaveForRemovePlayerAccount() {
  ClearSave();
  Platform().appStore.ForgetAccount();
}

void PersistenceData::ClearSceneSaveForReBirth(int index) { Platform().saveFiles.Delete(GetSceneSaveName(index)); }

void PersistenceData::ClearSceneSaveForActivity(int index) {
  Platform().saveFiles.Delete(GetSceneSaveName(index));
  GlobalData.GlobalStoreDatas.erase(index);
  // The festival can be claimed from inside its store, whose next save would bring the file back.
  if (index == hasLoadStoreDataIndex) SceneData.Init(index);
  TutorialCommonTrigger::DeletePublishSave(FirstMoneyTakenId(index));
  // Clears the marks for levels 0 to 99, so the tutorial steps tied to them can fire again in the
  // next festival.
  for (int level = 0; level < kTutorialLevelIds; ++level) {
    TutorialCommonTrigger::DeletePublishSave(StoreLevelReachedId(index, level));
  }
}

void PersistenceData::ClearSceneSaveForDebug(int index) {
  Platform().saveFiles.Delete(GetSceneSaveName(index));
  GlobalData.GlobalStoreDatas.erase(index);
}

StoreDataGlobal& PersistenceData::GetStoreDataGlobalByIdx(int idx) {
  // Asking for a store creates its entry. Just a new one takes its offline limit and speed from
  // the store's first unlock row; an existing one keeps the values it has reached.
  const auto [entry, isNew] = GlobalData.GlobalStoreDatas.try_emplace(idx);
  StoreDataGlobal& store = entry->second;
  store.StoreIdx = idx;
  if (!isNew) return store;
  try {
    const UnlockConfigDatabase& rows = ConfigStoresManager::Store(idx).UnlockConfigDB();
    store.OfflineRewardLimit = rows.GetFirstOfflineRewardLimit(idx);
    store.OfflineRewardSpeed = rows.GetFirstOfflineRewardSpeed(idx);
  } catch (const std::exception& error) {
    Debug::LogException(error);
    throw;
  }
  return store;
}

StoreDataGlobal& PersistenceData::ExistingStoreData(int storeIndex) {
  const auto entry = GlobalData.GlobalStoreDatas.find(storeIndex);
  // For callers that must not create an entry by asking, as GetStoreDataGlobalByIdx does.
  if (entry == GlobalData.GlobalStoreDatas.end()) {
    throw engine::KeyNotFound(engine::Format("Store {0} has never been played", storeIndex));
  }
  return entry->second;
}

StoreDataGlobal& PersistenceData::CurrentStoreDataGlobal() {
  return GetStoreDataGlobalByIdx(ConfigManager::CurrentStoreIndex());
}

int PersistenceData::CurrentActivityStoreIndex() const { return ConfigManager::CurrentActivityStoreIdx(); }

bool PersistenceData::IsInActivityStore() const {
  return ConfigManager::LastStoreIndex() == CurrentActivityStoreIndex();
}

StoreDataGlobal& PersistenceData::CurrentActivityStoreDataGlobal() {
  const int index = CurrentActivityStoreIndex();
  // Checked first, since the lookup below would otherwise create an entry under a negative index.
  if (index < 0) throw engine::InvalidOperation("No festival store is known yet");
  return GetStoreDataGlobalByIdx(index);
}

}  // namespace Tolvane
