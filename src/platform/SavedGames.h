#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class SignInStatus { Success, Canceled, InternalError };
enum class SavedGameStatus { Success = 1, InternalError = -2, AuthenticationError = -3, BadInputError = -4 };

std::string_view NameOf(SignInStatus status);
std::string_view NameOf(SavedGameStatus status);

struct SavedGameInfo {
  std::string name;
  double playedSeconds = 0;
  std::int64_t modifiedUnixSeconds = 0;
  std::string description;
};

// The player's account and the named saved games kept under it.
class SavedGames {
 public:
  using SignInAnswer = std::function<void(SignInStatus)>;
  using OpenAnswer = std::function<void(SavedGameStatus, const SavedGameInfo&)>;
  using ReadAnswer = std::function<void(SavedGameStatus, const std::string& bytes)>;
  using CommitAnswer = std::function<void(SavedGameStatus)>;

  virtual ~SavedGames() = default;

  // 0 when the service can be used on this device.
  virtual int AvailabilityCode() const = 0;
  virtual void SignInSilently(SignInAnswer answer) = 0;
  virtual void SignInInteractively(SignInAnswer answer) = 0;

  // Of conflicting versions the one played longest is kept. A game that was never written opens and reads as empty.
  virtual void Open(const std::string& name, OpenAnswer answer) = 0;
  virtual void Read(const SavedGameInfo& game, ReadAnswer answer) = 0;
  // Stores the bytes with the played time and description of `game`; the service stamps the modification time.
  virtual void Commit(const SavedGameInfo& game, std::string bytes, CommitAnswer answer) = 0;
  virtual void Delete(const SavedGameInfo& game) = 0;
};

}  // namespace platform
