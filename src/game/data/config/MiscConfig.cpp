/*
 * Keeps every setting as text and converts it at each read, so a malformed value surfaces when it
 * is asked for. GetConfig finds the text or reports the missing key, and Parse converts it or
 * reports the key with its bad value.
 */
#include "game/data/config/MiscConfig.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"

namespace Tolvane {
namespace {

template <class T>
T Parse(const std::string& key, const std::string& text, T (*parse)(std::string_view), const char* typeName) {
  try {
    return parse(text);
  } catch (const engine::FormatError& error) {
    // Callers can catch ArgumentError, while the parser's FormatError stays nested inside for
    // whoever needs the cause. Other exceptions pass through unchanged.
    std::throw_with_nested(engine::ArgumentError(engine::Format(
        "Error parsing config key '{0}' with value '{1}' to type {2}: {3}", key, text, typeName, error.what())));
  }
}

}  // namespace

void MiscConfig::Describe(engine::Fields<MiscConfig>& fields) { ENGINE_FIELDS(fields, _configs); }

const std::string& MiscConfig::GetConfig(const std::string& key) const {
  const auto entry = _configs.find(key);
  if (entry == _configs.end()) throw engine::KeyNotFound("Config with key: " + key + " not found.");
  return entry->second;
}

template <SettingValue T>
T MiscConfig::GetValue(const std::string& key) const {
  const std::string& text = GetConfig(key);
  if constexpr (std::same_as<T, int>) {
    return Parse(key, text, engine::ParseInt, "int");
  } else if constexpr (std::same_as<T, float>) {
    return Parse(key, text, engine::ParseFloat, "float");
  } else if constexpr (std::same_as<T, bool>) {
    return Parse(key, text, engine::ParseBool, "bool");
  } else {
    return text;
  }
}

// The template body lives in this file, so other files link only against these instantiations. A
// type added to SettingValue needs a line here and a branch in GetValue.
template int MiscConfig::GetValue<int>(const std::string&) const;
template float MiscConfig::GetValue<float>(const std::string&) const;
template bool MiscConfig::GetValue<bool>(const std::string&) const;
template std::string MiscConfig::GetValue<std::string>(const std::string&) const;

}  // namespace Tolvane
