#pragma once

#include <functional>
#include <string>

#include "engine/core/DateTime.h"

namespace SunvaleTools {

struct SaveMetaData {
  engine::TimeSpan TotalPlaytime;
  engine::DateTime LastModifiedTimestamp;
  std::string Data;
};

// Sign-in, and one named saved game that is read, written and deleted as a whole.
class IGameServices {
 public:
  using Success = std::function<void()>;
  using Loaded = std::function<void(const SaveMetaData&)>;
  using Failure = std::function<void(const std::string& reason)>;

  virtual ~IGameServices() = default;

  virtual void Init(const std::string& saveKey) = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual void AutomaticLogin(Success success, Failure failure) = 0;
  virtual void ManualLogin(Success success, Failure failure) = 0;
  // A game that was never saved loads with empty data.
  virtual void LoadGame(Loaded success, Failure failure) = 0;
  virtual void SaveGame(SaveMetaData record, Success success, Failure failure) = 0;
  // Once the request is under way its outcome is only logged.
  virtual void DeleteGame(Success success, Failure failure) = 0;
  virtual bool IsGameServicesAvailable() const = 0;
};

}  // namespace SunvaleTools
