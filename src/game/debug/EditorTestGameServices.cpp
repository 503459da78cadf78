/*
 * Plays a cloud save service with one local file and answers through the success or failure
 * callback before the call returns. A login, automatic or manual, has to succeed and Init has to
 * hand over a save key before a game can be loaded or saved; deleting asks for neither. The
 * preferences are read anew at each call, so a changed switch takes effect on the next request.
 */
#include "game/debug/EditorTestGameServices.h"

#include "game/services/Platform.h"
#include "platform/Preferences.h"
#include "platform/SaveFileStore.h"

namespace Tolvane {
namespace {

platform::Preferences& Preferences() { return Platform().preferences; }
platform::SaveFileStore& Files() { return Platform().saveFiles; }

}  // namespace

void EditorTestGameServices::AutomaticLogin(Success success, Failure failure) {
  // An unset preference counts as 1, so the login succeeds by default. With another value this
  // also ends a login that ManualLogin had made.
  _isLogin = Preferences().GetInt("CloudSaveLoginSuccess", 1) == 1;
  _isLogin ? success() : failure("Test failure");
}

void EditorTestGameServices::ManualLogin(Success success, Failure) {
  _isLogin = true;
  success();
}

void EditorTestGameServices::LoadGame(Loaded success, Failure failure) {
  const bool firstLoad = Preferences().GetInt("IsFirstLoadGame", 0) == 0;
  // Marked before the checks below, so a load refused for want of a login uses up the first load
  // too, and FirstLoadGameDebugFail then has no effect.
  Preferences().SetInt("IsFirstLoadGame", 1);
  if (firstLoad && Preferences().GetInt("FirstLoadGameDebugFail", 0) == 1) {
    return failure("Test failure FirstLoadGameDebugFail");
  }
  if (!_isLogin) return failure("Not logged in");
  if (_saveKey.empty()) return failure("Save key not initialized");
  if (!Files().Exists(fileName)) return failure("No save data found");
  SunvaleTools::SaveMetaData record;
  record.Data = Files().ReadDocument(fileName, {}).value_or("");
  // Without a known write time the record is dated to the start of Unix time, older than any real
  // save.
  record.LastModifiedTimestamp =
      engine::DateTime::FromUnixSeconds(Files().LastWriteTime(fileName).value_or(0)).ToLocalTime();
  success(record);
}

void EditorTestGameServices::SaveGame(SunvaleTools::SaveMetaData record, Success success, Failure failure) {
  if (!_isLogin) return failure("Not logged in");
  if (_saveKey.empty()) return failure("Save key not initialized");
  if (Preferences().GetInt("CloudSaveUploadSuccess", 1) != 1) return failure("Test failure");
  Files().WriteDocument(fileName, record.Data);
  success();
}

void EditorTestGameServices::DeleteGame(Success success, Failure failure) {
  if (!Files().Exists(fileName)) return failure("No save data found");
  Files().Delete(fileName);
  success();
}

void EditorTestGameServices::DeleteSave() {
  if (Files().Exists(fileName)) Files().Delete(fileName);
}

}  // namespace Tolvane
