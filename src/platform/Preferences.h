#pragma once

#include <string>

namespace platform {

// Small settings that belong to the device rather than to the player's account. A change is stored at once.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = {}) const = 0;

  // False when the change could not be stored. It is logged then, and holds until the game quits.
  virtual bool SetInt(const std::string& key, int value) = 0;
  virtual bool SetString(const std::string& key, const std::string& value) = 0;
  virtual bool DeleteAll() = 0;
};

}  // namespace platform
