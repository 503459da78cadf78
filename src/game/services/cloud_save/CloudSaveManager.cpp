/*
 * Reconciles the local save files with one cloud save, then uploads local progress to it. A
 * download, at boot or from a store, goes through Inspect; usable data then leads to a restore, an
 * upload of the device's files, or a question to the player. While the question is open the
 * cloud's copy waits in offered, and EndDecision closes the matter. A cloud pick made in a store
 * is applied only once the transition scene runs. HasFirstSelectCloudSave in the account marks a
 * reconciled device, which is not asked again.
 */
#include "game/services/cloud_save/CloudSaveManager.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/views/SettingsView.h"
#include "game/progression/map/Rebirth.h"
#include "game/services/ServerTimeLoader.h"
#include "game/services/cloud_save/AndroidGameServices.h"
#include "game/services/cloud_save/CloudSaveUI.h"
#include "game/services/cloud_save/OnSwitchSceneLoad.h"
#include "game/shop/ShopItemManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

using engine::Format;
using engine::Log;

struct Uploads {
  bool isEnableCloudSave = true;
};

std::string DescribeEmpty(const SunvaleTools::SaveMetaData& savedGame) {
  return Format("saveMetaData.Data.Length: {0}", savedGame.Data.size());
}

// Once restored, an account that fails one of these would stop every later boot.
void RequireBootable(const globalData& account) {
  if (!ConfigManager::LevelMapperConfigDatabase().IsMainStore(account.LastVisitStoreIndex)) {
    throw engine::FormatError(
        Format("the cloud save was left in store {0}, which is no main store", account.LastVisitStoreIndex));
  }
  for (const auto& [storeIdx, store] : account.GlobalStoreDatas) {
    if (IsRebornPastTheLimit(storeIdx, store.RebirthLevel)) {
      throw engine::FormatError(
          Format("the cloud save's store {0} was reborn {1} times, more than it can be", storeIdx, store.RebirthLevel));
    }
  }
  // An empty version is accepted; one that is set must fit a configuration tier.
  const std::string& version = account.FirstPlayAppVersion;
  if (!version.empty() && !FindConfigTier(GlobalConfigManager::Instance()->VersionDatabase(), version)) {
    throw engine::FormatError(Format("no configuration tier fits the cloud save's version {0}", version));
  }
}

globalData NewAccount() {
  globalData account;
  account.Init();
  return account;
}

void WriteWithEmptyFirstStore(const globalData& account) {
  sceneData firstStore;
  firstStore.Init(0);
  PersistenceData::WriteLocalFiles(account, {firstStore});
}

}  // namespace

void CloudSaveManager::Describe(engine::Fields<CloudSaveManager>& fields) {
  ENGINE_FIELDS(fields, cloudSaveUI, enableDebug);
}
ENGINE_REGISTER(CloudSaveManager);

void CloudSaveManager::OnWake() {
  DontDestroySingleton::OnWake();
  // The canvas must start closed: while it is enabled, CanAutoSaveToCloudNow returns false.
  cloudSaveUI->Hide();
}

void CloudSaveManager::CreateGameServices() {
  // An existing adapter is kept, because a new one starts signed out and without a save key.
  if (!gameServices) DebugCreateGameServices();
}

// The boot

void CloudSaveManager::Init() { enableDebug ? cloudSaveUI->ShowDebug() : Init2(); }

void CloudSaveManager::Init2() {
  CreateGameServices();
  // Already signed in means no download and no comparison. A successful Login on the developer
  // panel followed by X ends up here.
  if (IsLoggedIn()) {
    LoadingCanContinue = true;
    return;
  }
  const auto download = [this] {
    gameServices->LoadGame([this](const SaveMetaData& savedGame) { OnBootDownload(savedGame); },
                           [this](const std::string& reason) { OnBootDownloadFailed(reason); });
  };
  gameServices->Init(kSaveKey);
  // A failed sign-in lets the boot go on but leaves hasLoadGameFailedOnBooting false, so
  // CloudSaveRetry makes no attempt.
  gameServices->AutomaticLogin(download, [this](const std::string& reason) {
    Log::Info(Format("CloudSaveManager: AutoLogin Failure: {0}", reason));
    LoadingCanContinue = true;
  });
}

void CloudSaveManager::OnBootDownload(const SaveMetaData& savedGame) {
  // Skip may have released the boot while the download was running; a late answer must then not
  // replace progress that is already in play.
  if (LoadingCanContinue) return;
  isProcessing = true;
  try {
    std::optional<CloudSide> cloud = Inspect(savedGame);
    // An empty cloud takes the failure path too: the boot goes on, and Inspect has already noted
    // that an upload can overwrite nothing.
    cloud ? DecideAtBoot(std::move(*cloud)) : OnBootDownloadFailed(DescribeEmpty(savedGame));
  } catch (const std::exception& error) {
    // This also covers what DecideAtBoot throws, such as a Restore that cannot write its files.
    Debug::LogErrorFormat("CloudSaveManager: AutoLoad Game Success, Exception: {0}", error.what());
    OnBootDownloadFailed(error.what());
  }
}

void CloudSaveManager::DecideAtBoot(CloudSide cloud) {
  // Without a local file the cloud is restored unasked, a reconciled device uploads its own files,
  // and otherwise the player chooses. The last case returns early, so LoadingCanContinue stays
  // false and the boot waits for the click.
  if (!PersistenceData::IsLocalSaveFileExist()) {
    Restore(cloud);
  } else if (globalData device = PersistenceData::CreateGlobalDataFromLocal(); device.HasFirstSelectCloudSave) {
    // The account is loaded first because SaveToCloud reads the reconciled mark and the play time
    // from Account().
    PersistenceData::Instance().LoadGlobalData(std::move(device));
    SaveLocalDataToCloud();
  } else {
    return Offer(device, std::move(cloud), [this] { KeepDevice(); }, [this] { TakeOffered(); });
  }
  EndDecision();
}

void CloudSaveManager::OnBootDownloadFailed(const std::string& reason) {
  Log::Info(Format("CloudSaveManager: Auto Load Game Failure: {0}", reason));
  hasLoadGameFailedOnBooting = true;
  EndDecision();
}

// Signing in from a store

void CloudSaveManager::ManualLogin() {
  CreateGameServices();
  if (IsLoggedIn()) return;
  gameServices->Init(kSaveKey);
  gameServices->ManualLogin(
      [this] { OnAutoLoadFailedReload(); },
      [](const std::string& reason) { Log::Warning(Format("CloudSaveManager: Manual Login Failure: {0}", reason)); });
}

void CloudSaveManager::OnAutoLoadFailedReload() {
  // gameServices must exist here: ManualLogin creates it beforehand, and a boot download can only
  // have failed through it.
  gameServices->LoadGame([this](const SaveMetaData& savedGame) { OnManualDownload(savedGame); },
                         [this](const std::string& reason) { OnManualDownloadFailed(reason); });
}

void CloudSaveManager::OnManualDownload(const SaveMetaData& savedGame) {
  isProcessing = true;
  try {
    std::optional<CloudSide> cloud = Inspect(savedGame);
    cloud ? DecideInStore(std::move(*cloud)) : OnManualDownloadFailed(DescribeEmpty(savedGame));
  } catch (const std::exception& error) {
    Debug::LogErrorFormat("CloudSaveManager: OnManualLoginMainJob, Exception: {0}", error.what());
    OnManualDownloadFailed(error.what());
  }
}

void CloudSaveManager::DecideInStore(CloudSide cloud) {
  // The device's side of the comparison is read from disk, so progress made in this store has to
  // be written first.
  PersistenceData::Instance().Save(PersistenceData::OnSaveState::OnProcessingCloudSave);
  const globalData device = PersistenceData::CreateGlobalDataFromLocal();
  if (device.HasFirstSelectCloudSave) return KeepDevice();

  const auto keepDevice = [this] {
    KeepDevice();
    if (auto* settings = ui::Views::Find<SettingsView>()) settings->Hide(false);
  };
  Offer(device, std::move(cloud), keepDevice, [this] { TakeCloudInStore(); });
}

void CloudSaveManager::OnManualDownloadFailed(const std::string& reason) {
  Log::Info(Format("CloudSaveManager: Manual Load Game Failure: {0}", reason));
  EndDecision();
}

// The chooser stays open, which holds uploads back until the transition scene has applied the choice.
void CloudSaveManager::TakeCloudInStore() {
  IsManualLoginLoadingCloudSave = true;
  engine::World::Instance().LoadScene(OnSwitchSceneLoad::kSceneName);
}

void CloudSaveManager::OnSwitchSceneSuccessSetData() {
  // Cleared before the restore, so the next pass through the transition scene does not apply the
  // request again.
  IsManualLoginLoadingCloudSave = false;
  TakeOffered();
}

void CloudSaveManager::OnSwitchSceneSuccessDeleteLocalData() { TakeOffered(); }

// The decision

std::optional<CloudSaveManager::CloudSide> CloudSaveManager::Inspect(const SaveMetaData& savedGame) {
  // A download that fails never gets here and leaves the flag as it was, since it tells nothing
  // about the cloud.
  cloudIsKnownEmpty = savedGame.Data.empty();
  if (cloudIsKnownEmpty) return std::nullopt;

  PersistenceData::LogCombineData(savedGame.Data);
  // value() throws when the blob yields no account, and RequireBootable when the account would not
  // start; both come before any of the cloud's data is written.
  globalData record = PersistenceData::CreateGlobalDataFromCombineData(savedGame.Data).value();
  RequireBootable(record);
  return CloudSide{std::move(record), savedGame};
}

void CloudSaveManager::Offer(const globalData& device, CloudSide cloud, std::function<void()> keepDevice,
                             std::function<void()> takeCloud) {
  cloudSaveUI->SetDeviceUI(device, PersistenceData::GetLocalFileTimestamp(), std::move(keepDevice));
  cloudSaveUI->SetCloudUI(cloud.record, cloud.savedGame.LastModifiedTimestamp, std::move(takeCloud));
  // Moved only after both cards are filled, since SetCloudUI still reads the record.
  offered = std::move(cloud);
  cloudSaveUI->Show();
}

void CloudSaveManager::KeepDevice() {
  // Must be set before the upload, because SaveToCloud refuses an unreconciled device while the
  // cloud may hold a save.
  Account().HasFirstSelectCloudSave = true;
  EndDecision();
  SaveLocalDataToCloud();
}

void CloudSaveManager::Restore(const CloudSide& cloud) {
  // Files first: if this throws, the account in memory and its reconciled mark are left as they
  // were.
  PersistenceData::WriteCombineDataIntoLocal(cloud.savedGame.Data);
  PersistenceData::Instance().LoadGlobalData(cloud.record);
  Account().HasFirstSelectCloudSave = true;
  // The shop may not exist yet; one that does has to follow the account just loaded.
  if (ShopItemManager* shop = ShopItemManager::Instance()) shop->InitAfterGlobalPersistenceData();
}

// When the files cannot be written the device stays unreconciled, and the player is asked again next time.
void CloudSaveManager::TakeOffered() {
  try {
    Restore(offered.value());
  } catch (const std::exception& error) {
    Debug::LogException(error);
  }
  EndDecision();
}

void CloudSaveManager::EndDecision() {
  // The cloud's copy is dropped here, so it must be applied before this call. Clearing
  // isProcessing and hiding the chooser lets automatic uploads resume, and LoadingCanContinue
  // frees a boot that is still waiting.
  offered.reset();
  cloudSaveUI->Hide();
  isProcessing = false;
  LoadingCanContinue = true;
}

// Uploading and deleting

bool CloudSaveManager::CanAutoSaveToCloudNow() {
  const CloudSaveManager* manager = Instance();
  return manager && manager->IsLoggedIn() && !manager->cloudSaveUI->IsOpening() && !manager->isProcessing;
}

void CloudSaveManager::SaveLocalDataToCloud() { SaveToCloud(PersistenceData::GetCombineDataFromLocalFile()); }

void CloudSaveManager::SaveToCloud(std::string blob) {
  // Until this device has seen what the cloud holds, an upload could wipe out the player's only progress.
  const bool mayOverwrite = Account().HasFirstSelectCloudSave || cloudIsKnownEmpty;
  // On a new device whose download failed, both halves of mayOverwrite are false and nothing is
  // sent. Once an empty cloud has been seen, the first save goes up, and its success marks the
  // device as reconciled.
  if (engine::State<Uploads>().isEnableCloudSave && IsLoggedIn() && mayOverwrite) {
    Upload(std::move(blob), Account().RealPlayTimeTotalAtStartup);
  }
}

void CloudSaveManager::Upload(std::string blob, double playedSeconds) {
  gameServices->SaveGame(
      {engine::TimeSpan::FromSeconds(playedSeconds), ServerTimeLoader::NowLocalDateTime(), std::move(blob)},
      [] {
        // The device is reconciled from now on, and its files say so at once: a start before the next save would
        // otherwise ask the player to choose between his progress and the copy of it just made.
        if (std::exchange(Account().HasFirstSelectCloudSave, true)) return;
        PersistenceData::Instance().Save(PersistenceData::OnSaveState::OnProcessingCloudSave);
      },
      [](const std::string& reason) { Log::Warning(Format("CloudSaveManager: Save Game Failure: {0} ", reason)); });
}

void CloudSaveManager::DeleteSave() {
  if (!IsLoggedIn()) return;
  gameServices->DeleteGame([] {},
                           [](const std::string& reason) { Debug::LogErrorFormat("Delete error,{0} ", reason); });
}

void CloudSaveManager::DisableCloudSave() { engine::State<Uploads>().isEnableCloudSave = false; }

void CloudSaveManager::CreateNewbieLocalDataForDeletePlayerAccount() {
  // Copied before the save is cleared, so that the new account keeps the version the player first
  // started with.
  const std::string firstVersion = Account().FirstPlayAppVersion;
  PersistenceData::ClearSaveForRemovePlayerAccount();
  TutorialCommonTrigger::ClearPublishId();

  globalData account = NewAccount();
  account.FirstPlayAppVersion = firstVersion;
  WriteWithEmptyFirstStore(account);
  PersistenceData::Instance().LoadGlobalData(std::move(account));
  PersistenceData::Instance().DoLoadSceneData(0);
}

// The developer panel

void CloudSaveManager::CreateNormalNewbieLocalData(float playTime, int value) {
  // Only files are written; the account in memory is not replaced. With playTime 1000 and value 2
  // the result is player level 3, 2 diamonds, 2 money and 2 stars in store 0, two entries added to
  // SceneLockState, and store 2 as the last visited.
  globalData account = NewAccount();
  account.RealPlayTimeTotalAtStartup = playTime;
  account.PlayerLevelPersistData.PlayerLevel = value + 1;
  account.IDtoGlobalPlayerItem[PersistenceData::DIAMOND] = value;
  StoreDataGlobal& store = account.GlobalStoreDatas[0];
  store.StoreIdx = 0;
  store.Money = store.Star = value;
  store.TotalIncoming = value;
  account.SceneLockState.insert(account.SceneLockState.end(), value, true);
  account.LastVisitStoreIndex = value;
  WriteWithEmptyFirstStore(account);
}

void CloudSaveManager::DebugCreateGameServices() {
  // Replaces any adapter there is. The new one starts signed out, and answers still due to the old
  // one are dropped.
  gameServices = std::make_unique<SunvaleTools::AndroidGameServices>();
}

void CloudSaveManager::DebugInit() {
  CreateGameServices();
  if (!IsLoggedIn()) gameServices->Init(kSaveKey);
}

void CloudSaveManager::DebugLogin() {
  if (gameServices) gameServices->ManualLogin([] {}, [](const std::string&) {});
}

void CloudSaveManager::DebugLoadGame() {
  if (!gameServices) return;
  // The answer is only kept; DebugLogSaveData and DebugWriteCombineDataIntoLocal use it later, and
  // until a download has arrived its data is empty.
  gameServices->LoadGame([this](const SaveMetaData& savedGame) { debugSaveMetaData = savedGame; },
                         [](const std::string&) {});
}

void CloudSaveManager::DebugLogSaveData() const { PersistenceData::LogCombineData(debugSaveMetaData.Data); }

void CloudSaveManager::DebugWriteCombineDataIntoLocal() {
  PersistenceData::WriteCombineDataIntoLocal(debugSaveMetaData.Data);
  PersistenceData::Instance().LoadGlobalData(PersistenceData::CreateGlobalDataFromLocal());
}

void CloudSaveManager::DebugSaveGame() {
  if (!gameServices) return;
  Upload(PersistenceData::GetCombineDataFromLocalFile(),
         PersistenceData::CreateGlobalDataFromLocal().RealPlayTimeTotalAtStartup);
}

// Nothing is marked as reconciled, so a later download can still raise the question.
void CloudSaveManager::Skip() { EndDecision(); }

}  // namespace Tolvane
