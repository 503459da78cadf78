/*
 * Keeps preferences as text in a map that is loaded once, in the constructor, and answers lookups
 * from it. Each change rewrites the whole file through Store, whose result tells the caller
 * whether it was saved.
 */
#include "platform/local/LocalPreferences.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace platform::local {
namespace {

constexpr char kFileName[] = "preferences";

}  // namespace

LocalPreferences::LocalPreferences(SaveFileStore& store, ErrorLog logError)
    : store(store), logError(std::move(logError)) {
  std::istringstream lines(store.Read(kFileName).value_or(""));
  // Quoting lets spaces, line breaks and quotes survive the round trip. Reading stops at the first
  // incomplete pair.
  for (std::string key, value; lines >> std::quoted(key) >> std::quoted(value);) values[key] = value;
}

bool LocalPreferences::HasKey(const std::string& key) const { return values.contains(key); }

int LocalPreferences::GetInt(const std::string& key, int fallback) const {
  const std::string text = GetString(key);
  int value = fallback;
  // With no leading number, or one out of range, value keeps the fallback: "12abc" gives 12, "abc"
  // the fallback.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string LocalPreferences::GetString(const std::string& key, const std::string& fallback) const {
  const auto entry = values.find(key);
  return entry == values.end() ? fallback : entry->second;
}

bool LocalPreferences::SetInt(const std::string& key, int value) { return SetString(key, std::to_string(value)); }

bool LocalPreferences::SetString(const std::string& key, const std::string& value) {
  values[key] = value;
  return Store();
}

bool LocalPreferences::DeleteAll() {
  values.clear();
  return Store();
}

bool LocalPreferences::Store() {
  std::ostringstream lines;
  for (const auto& [key, value] : values) lines << std::quoted(key) << ' ' << std::quoted(value) << '\n';
  try {
    if (values.empty()) {
      // No preferences means no file; the constructor reads a missing one as empty text.
      store.Delete(kFileName);
    } else {
      store.Write({{kFileName, lines.str()}});
    }
    return true;
  } catch (const SaveFileError& error) {
    logError(error.what());
    // The change stays in the map even though it was not saved.
    return false;
  }
}

}  // namespace platform::local
