/*
 * Stores the game's save through the platform's saved-games service. Signing in sets _isLogin, and
 * together with a non-empty _saveKey that is what the load, save and delete calls require. Each of
 * these opens the saved game under that key first and then works on the opened game in a callback.
 * Results arrive through the success and failure callbacks, which may run long after the call has
 * returned.
 */
#include "game/services/cloud_save/AndroidGameServices.h"

#include "engine/core/Text.h"
#include "game/services/Platform.h"
#include "game/services/analytics/Analytics.h"
#include "game/util/Debug.h"

namespace SunvaleTools {

using engine::Format;
using engine::Log;
using platform::SavedGameInfo;
using platform::SavedGameStatus;
using Tolvane::Analytics;
using Tolvane::Answer;
using Tolvane::Platform;

void AndroidGameServices::AutomaticLogin(Success success, Failure failure) {
  Platform().savedGames.SignInSilently(SignInHandler("GameServicesLogin", success, failure));
}

void AndroidGameServices::ManualLogin(Success success, Failure failure) {
  Platform().savedGames.SignInInteractively(SignInHandler("GameServicesLogin,Manual", success, failure));
}

// Two asynchronous steps: open the saved game, then read its bytes. A failure in either one
// reaches the caller as text with the status name.
void AndroidGameServices::LoadGame(Loaded success, Failure failure) {
  if (!CheckReady(failure)) return;
  // The lambdas copy the callbacks and the game's details, because the arguments of LoadGame are
  // gone by the time the service answers.
  const auto read = [=, this](const SavedGameInfo& game) {
    Log::Info(Format("GameServicesLogin OnSavedGameOpened:{0}", game.name));
    Platform().savedGames.Read(
        game, Answer(*this, [=](SavedGameStatus status, const std::string& bytes) {
          if (status != SavedGameStatus::Success) {
            return failure(Format("GameServicesLogin, ReadBinaryDataError:{0}", NameOf(status)));
          }
          // The play time and the modification time come from the saved game's own details, not
          // from the bytes. The Unix time is converted to local time here.
          success({engine::TimeSpan::FromSeconds(game.playedSeconds),
                   engine::DateTime::FromUnixSeconds(game.modifiedUnixSeconds).ToLocalTime(), bytes});
        }));
  };
  Open(read, failure);
}

// Opens the saved game even when it is about to be overwritten, since Commit needs the opened
// game. The record is copied into the callback and so outlives this call.
void AndroidGameServices::SaveGame(SaveMetaData record, Success success, Failure failure) {
  if (!CheckReady(failure)) return;
  // Takes the game by value so that its details can be changed before the commit. The play time is
  // stored in seconds, 90 minutes as 5400, which is the unit LoadGame converts back from.
  const auto commit = [=, this](SavedGameInfo game) {
    game.playedSeconds = record.TotalPlaytime.TotalSeconds();
    game.description = "Saved game at " + engine::DateTime::Now().ToString("MM/dd/yyyy HH:mm:ss");
    Platform().savedGames.Commit(game, record.Data, Answer(*this, [=](SavedGameStatus status) {
                                   Log::Info(Format("GameServicesLogin OnSavedGameWritten:{0}", NameOf(status)));
                                   if (status == SavedGameStatus::Success) return success();
                                   failure(Format("GameServicesLogin, CommitUpdateError:{0}", NameOf(status)));
                                 }));
  };
  Open(commit, failure);
}

void AndroidGameServices::DeleteGame(Success, Failure failure) {
  if (!CheckReady(failure)) return;
  const auto remove = [](const SavedGameInfo& game) {
    Platform().savedGames.Delete(game);
    Log::Info("GameServicesLogin,DeleteGame:Success");
  };
  Open(remove, [](const std::string&) { Tolvane::Debug::LogError("GameServicesLogin,DeleteGame:Error"); });
}

// Code 0 alone counts as available. An exception from the query is logged and answered with false,
// so callers need no handler of their own.
bool AndroidGameServices::IsGameServicesAvailable() const {
  try {
    const int code = Platform().savedGames.AvailabilityCode();
    Log::Info(Format("GameServicesStatus:{0}", code));
    return code == 0;
  } catch (const std::exception& error) {
    Log::Info(Format("GameServicesStatus error:{0},{1}", error.what(), ""));
    return false;
  }
}

// Builds the answer shared by both kinds of login; the prefix tells them apart in the log. On
// failure the caller gets just the status name, and _isLogin keeps its value.
platform::SavedGames::SignInAnswer AndroidGameServices::SignInHandler(std::string logPrefix, Success success,
                                                                      Failure failure) {
  return Answer(*this, [=, this](platform::SignInStatus status) {
    if (status != platform::SignInStatus::Success) {
      Log::Info(Format("{0}:Error {1}", logPrefix, NameOf(status)));
      return failure(std::string(NameOf(status)));
    }
    Analytics::CreateEvent("attr_login").Send(Analytics::ReportPlatform::Attribution);
    Log::Info(logPrefix + ":Success");
    // Set before success() runs, so that the callback can load or save at once and pass
    // CheckReady.
    _isLogin = true;
    success();
  });
}

// When it returns false it has already called failure, so the caller must simply return. A missing
// login is named ahead of a missing key if both apply.
bool AndroidGameServices::CheckReady(const Failure& failure) const {
  if (_isLogin && !_saveKey.empty()) return true;
  failure(_isLogin ? "Save key not initialized" : "Not logged in");
  return false;
}

// Calls exactly one of the two callbacks when the service answers: opened with the game on
// Success, or failure with the status name for any other status.
void AndroidGameServices::Open(std::function<void(const SavedGameInfo&)> opened, Failure failure) {
  Platform().savedGames.Open(
      _saveKey, Answer(*this, [=](SavedGameStatus status, const SavedGameInfo& game) {
        Log::Info(Format("GameServicesLogin OnSavedGameOpened:{0}", NameOf(status)));
        if (status == SavedGameStatus::Success) return opened(game);
        failure(Format("GameServicesLogin, OpenWithAutomaticConflictResolutionError:{0}", NameOf(status)));
      }));
}

}  // namespace SunvaleTools
