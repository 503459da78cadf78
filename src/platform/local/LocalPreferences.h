#pragma once

#include <map>

#include "platform/Preferences.h"
#include "platform/local/LocalSaveFileStore.h"

namespace platform::local {

// The preferences as one more file of the save-file store, which must outlive them.
class LocalPreferences final : public Preferences {
 public:
  LocalPreferences(SaveFileStore& store, ErrorLog logError);

  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
  bool SetInt(const std::string& key, int value) override;
  bool SetString(const std::string& key, const std::string& value) override;
  bool DeleteAll() override;

 private:
  bool Store();

  SaveFileStore& store;
  ErrorLog logError;
  std::map<std::string, std::string> values;
};

}  // namespace platform::local
