#pragma once

#include "platform/SavedGames.h"
#include "platform/local/DataFolder.h"
#include "platform/local/Switchboard.h"

namespace platform::local {

// The account is a folder that several devices may share, and a saved game is a file in it: one line of JSON about
// it, then its bytes. A device signs in silently once it has signed in by hand, which `signInMark` remembers.
class LocalSavedGames final : public SavedGames {
 public:
  // Both are written through the device's data folder, which the account's folder may lie outside of.
  LocalSavedGames(Switchboard& switchboard, const DataFolder& dataFolder, std::filesystem::path folder,
                  std::filesystem::path signInMark, UnixClock now);

  int AvailabilityCode() const override;
  void SignInSilently(SignInAnswer answer) override;
  void SignInInteractively(SignInAnswer answer) override;
  void Open(const std::string& name, OpenAnswer answer) override;
  void Read(const SavedGameInfo& game, ReadAnswer answer) override;
  void Commit(const SavedGameInfo& game, std::string bytes, CommitAnswer answer) override;
  void Delete(const SavedGameInfo& game) override;

 private:
  struct Stored {
    SavedGameStatus status = SavedGameStatus::InternalError;
    SavedGameInfo info;
    std::string bytes;
  };

  Stored Fetch(const std::string& name) const;

  Switchboard& switchboard;
  const DataFolder& dataFolder;
  std::filesystem::path folder;
  std::filesystem::path signInMark;
  UnixClock now;
  bool signedIn = false;
};

}  // namespace platform::local
