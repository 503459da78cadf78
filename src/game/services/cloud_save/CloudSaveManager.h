#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/data/persistence/GlobalData.h"
#include "game/services/cloud_save/IGameServices.h"
#include "game/util/Singleton.h"

namespace Tolvane {

class CloudSaveUI;

// Mirrors the player's progress in one saved game. A device is reconciled with the cloud once, by asking the player
// when both hold progress; from then on the device wins and every save uploads.
class CloudSaveManager final : public Ovra::Util::DontDestroySingleton<CloudSaveManager> {
 public:
  static constexpr char kSaveKey[] = "V1_cloud_save";

  static void Describe(engine::Fields<CloudSaveManager>& fields);

  // Signs in silently and decides which side to keep. The boot waits for LoadingCanContinue.
  void Init();
  void Init2();
  void ManualLogin();
  void OnAutoLoadFailedReload();
  bool IsLoggedIn() const { return gameServices && gameServices->IsLoggedIn(); }
  bool IsGameServicesAvailable() const { return gameServices && gameServices->IsGameServicesAvailable(); }

  // Signed in, and no decision is pending. False while there is no manager.
  static bool CanAutoSaveToCloudNow();
  // Uploads the save files as they are on disk.
  void SaveLocalDataToCloud();
  void OnClickManualSave() { SaveLocalDataToCloud(); }
  static void SaveLocalFileToCloud() { Instance()->SaveLocalDataToCloud(); }
  void DeleteSave();
  // No upload happens for the rest of the run.
  static void DisableCloudSave();

  // Applies the cloud side that the player picked while in a store. Only the transition scene may do that.
  void OnSwitchSceneSuccessSetData();
  // The same, but the request stays marked as waiting.
  void OnSwitchSceneSuccessDeleteLocalData();
  static void CreateNewbieLocalDataForDeletePlayerAccount();

  // For the chooser's developer panel.
  static void CreateNormalNewbieLocalData(float playTime, int value);
  void DebugCreateGameServices();
  void DebugInit();
  void DebugLogin();
  void DebugLoadGame();
  void DebugLogSaveData() const;
  void DebugWriteCombineDataIntoLocal();
  void DebugSaveGame();
  void Skip();

  engine::Ref<CloudSaveUI> cloudSaveUI;
  bool LoadingCanContinue = false;
  bool hasLoadGameFailedOnBooting = false;
  bool IsManualLoginLoadingCloudSave = false;

 private:
  using SaveMetaData = SunvaleTools::SaveMetaData;

  struct CloudSide {
    globalData record;
    SaveMetaData savedGame;
  };

  void OnWake() override;
  void CreateGameServices();
  // Nothing when the cloud holds no save. Throws when it holds one that this game cannot use.
  std::optional<CloudSide> Inspect(const SaveMetaData& savedGame);
  void Offer(const globalData& device, CloudSide cloud, std::function<void()> keepDevice,
             std::function<void()> takeCloud);
  void EndDecision();
  static void Restore(const CloudSide& cloud);
  void TakeOffered();
  void SaveToCloud(std::string blob);
  void Upload(std::string blob, double playedSeconds);

  void OnBootDownload(const SaveMetaData& savedGame);
  void DecideAtBoot(CloudSide cloud);
  void OnBootDownloadFailed(const std::string& reason);
  void OnManualDownload(const SaveMetaData& savedGame);
  void DecideInStore(CloudSide cloud);
  void OnManualDownloadFailed(const std::string& reason);
  void KeepDevice();
  void TakeCloudInStore();

  bool enableDebug = false;
  std::unique_ptr<SunvaleTools::IGameServices> gameServices;
  bool isProcessing = false;
  bool cloudIsKnownEmpty = false;
  std::optional<CloudSide> offered;
  SaveMetaData debugSaveMetaData;
};

}  // namespace Tolvane
