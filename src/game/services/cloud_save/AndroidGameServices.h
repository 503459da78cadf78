#pragma once

#include "engine/core/Ref.h"
#include "game/services/cloud_save/IGameServices.h"
#include "platform/SavedGames.h"

namespace SunvaleTools {

// Turns the status codes of the platform's saved-games service into success, or failure with a text. Answers that
// arrive after the adapter is gone are dropped.
class AndroidGameServices final : public IGameServices, public engine::Tracked {
 public:
  void Init(const std::string& saveKey) override { _saveKey = saveKey; }
  bool IsLoggedIn() const override { return _isLogin; }
  void AutomaticLogin(Success success, Failure failure) override;
  void ManualLogin(Success success, Failure failure) override;
  void LoadGame(Loaded success, Failure failure) override;
  void SaveGame(SaveMetaData record, Success success, Failure failure) override;
  void DeleteGame(Success success, Failure failure) override;
  bool IsGameServicesAvailable() const override;

 private:
  platform::SavedGames::SignInAnswer SignInHandler(std::string logPrefix, Success success, Failure failure);
  bool CheckReady(const Failure& failure) const;
  void Open(std::function<void(const platform::SavedGameInfo&)> opened, Failure failure);

  bool _isLogin = false;
  std::string _saveKey;
};

}  // namespace SunvaleTools
