/*
 * Gathers the texts of every table in one folder into a single map when the object is built, and
 * answers lookups from it afterwards. Nothing is loaded later, so a lookup only searches the map.
 */
#include "engine/ui/Localization.h"

#include "engine/core/Content.h"

namespace ui {
namespace {

constexpr std::string_view kFolder = "text/en";

}  // namespace

const Localization& Localization::Instance() { return engine::State<Localization>(); }

Localization::Localization() {
  engine::Content& content = engine::Content::Instance();
  for (const std::string& name : content.List(kFolder)) {
    const engine::Reader::Source source{engine::Content::FileOf(kFolder, name)};
    const engine::Reader table(content.Document(source.name), source);
    for (std::size_t i = 0; i < table.MemberCount(); ++i) {
      const engine::Reader text = table.Item(i);
      // The first table's text stays when a key comes twice, as emplace leaves an existing entry
      // untouched.
      if (!texts.emplace(table.Value().Key(i), text.Text()).second) text.Refuse("another table has this key too");
    }
  }
}

const std::string* Localization::Find(std::string_view key) const {
  const auto found = texts.find(key);
  return found == texts.end() ? nullptr : &found->second;
}

std::string Localization::Translate(std::string_view key) const {
  const std::string* text = Find(key);
  return text ? *text : std::string(key);
}

}  // namespace ui
