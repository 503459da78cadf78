#pragma once

#include <string>

#include "game/services/cloud_save/IGameServices.h"

namespace Tolvane {

// The saved-games service played by one file of the data folder, for trying cloud saves by hand. The device's
// preferences "CloudSaveLoginSuccess", "CloudSaveUploadSuccess" and "FirstLoadGameDebugFail" make it fail on purpose.
class EditorTestGameServices final : public SunvaleTools::IGameServices {
 public:
  static constexpr char fileName[] = "editor_test_cloud_save";

  void Init(const std::string& saveKey) override { _saveKey = saveKey; }
  bool IsLoggedIn() const override { return _isLogin; }
  void AutomaticLogin(Success success, Failure failure) override;
  void ManualLogin(Success success, Failure failure) override;
  void LoadGame(Loaded success, Failure failure) override;
  void SaveGame(SunvaleTools::SaveMetaData record, Success success, Failure failure) override;
  void DeleteGame(Success success, Failure failure) override;
  bool IsGameServicesAvailable() const override { return true; }

  static void DeleteSave();

 private:
  bool _isLogin = false;
  std::string _saveKey;
};

}  // namespace Tolvane
