#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ui {

// The texts of the game's language: every table under content/text/en, merged.
class Localization {
 public:
  static const Localization& Instance();

  // Refuses a key that stands in two tables.
  Localization();

  // Null when the key has no text.
  const std::string* Find(std::string_view key) const;
  // A key that has no text stands for itself.
  std::string Translate(std::string_view key) const;

 private:
  std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace ui
