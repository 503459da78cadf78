#pragma once

#include <concepts>
#include <map>
#include <string>

#include "engine/core/Asset.h"

namespace Tolvane {

template <class T>
concept SettingValue =
    std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool> || std::same_as<T, std::string>;

// The single numbers of the game's balance, by key. A store's table and the global one never stand in for each other.
class MiscConfig final : public engine::Asset {
 public:
  static void Describe(engine::Fields<MiscConfig>& fields);

  void AddConfig(const std::string& key, std::string value) { _configs[key] = std::move(value); }
  const std::string& GetConfig(const std::string& key) const;

  // Throws for a missing key, and for a text that is no T.
  template <SettingValue T>
  T GetValue(const std::string& key) const;

  // The default covers only a missing key.
  template <SettingValue T>
  T GetValue(const std::string& key, T defaultValue) const {
    return _configs.contains(key) ? GetValue<T>(key) : defaultValue;
  }

 private:
  std::map<std::string, std::string> _configs;
};

}  // namespace Tolvane
