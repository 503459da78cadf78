/*
 * Keeps the event records, fills in their parameters and turns values into text. Create finds or
 * makes the record for a name, the Record methods store values on it and return it, and a call
 * chain ends in Send, which passes the record to Analytics::Send for one service. Because a record
 * outlives its sends, a value stays on it until it is recorded anew or removed.
 */
#include <algorithm>
#include <map>

#include "engine/core/Registry.h"
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/LevelMapperConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/analytics/Analytics.h"

namespace Tolvane {
namespace {

// Records live in map nodes, which never move when other names are added. The references that
// Create returns, and the pointers the adapters hold while waiting, depend on that.
struct EventCache {
  std::map<std::string, AnalyticsEvent, std::less<>> EventNameToEventCacheDict;
};

// One overload for each kind of value, chosen by std::visit. Lists and property sets call TextOf
// on their elements, so nested values recurse: the list 1, 2 gives "[1, 2]", while the properties
// a=1, b=2 give "[a, 1]" and "[b, 2]" on two lines.
struct TextMaker {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(const auto& scalar) const { return engine::ToText(scalar); }

  std::string operator()(const std::vector<platform::Value>& list) const {
    std::vector<std::string> texts;
    for (const platform::Value& element : list) texts.push_back(TextOf(element));
    return "[" + engine::Join(texts, ", ") + "]";
  }

  std::string operator()(const platform::Properties& properties) const {
    std::vector<std::string> lines;
    for (const auto& [name, value] : properties) lines.push_back("[" + name + ", " + TextOf(value) + "]");
    return engine::Join(lines, "\n");
  }
};

}  // namespace

std::string TextOf(const platform::Value& value) { return std::visit(TextMaker{}, value); }

// A known name gets its existing record back with the old parameters still on it, but the level is
// overwritten by that of the latest call.
AnalyticsEvent& AnalyticsEvent::Create(std::string_view name, Analytics::ReportLevel level) {
  // The record cannot be copied, so try_emplace builds it in place from the name, and builds
  // nothing if the name is already there.
  AnalyticsEvent& event = engine::State<EventCache>()
                              .EventNameToEventCacheDict.try_emplace(std::string(name), std::string(name))
                              .first->second;
  event.ReportLevel = level;
  return event;
}

// A linear search by name keeps the parameters in the order they were first recorded. Recording
// "L" as 3 and then as 4 leaves a single entry, in its old position, with 4.
AnalyticsEvent& AnalyticsEvent::Record(std::string_view name, AnalyticsValue value) {
  const auto known = std::ranges::find(EventValueDict, name, &platform::Properties::value_type::first);
  if (known == EventValueDict.end()) {
    EventValueDict.emplace_back(name, std::move(value.value));
  } else {
    known->second = std::move(value.value);
  }
  return *this;
}

AnalyticsEvent& AnalyticsEvent::RecordCurrentStore() {
  PersistenceData& save = PersistenceData::Instance();
  return Record("M", IsInFestivalStore() ? 2 : 1)
      .Record("STORE_ID", ConfigManager::CurrentStoreIndex())
      .Record("RESPAWN_TIMES", save.CurrentRebirthCount())
      .Record("L", save.CurrentStoreLevel());
}

// An index with no level-mapper entry is recorded with "M" as 1, just like a store that is not an
// activity.
AnalyticsEvent& AnalyticsEvent::RecordStore(int storeIndex) {
  PersistenceData& save = PersistenceData::Instance();
  const LevelMapperConfig* store = ConfigManager::LevelMapperConfigDatabase().GetConfigByLevelID(storeIndex);
  return Record("M", store && store->IsActivity() ? 2 : 1)
      .Record("STORE_ID", storeIndex)
      .Record("RESPAWN_TIMES", save.GetRebirthCount(storeIndex))
      .Record("L", save.GetStoreDataGlobalByIdx(storeIndex).StoreLevel());
}

AnalyticsEvent& AnalyticsEvent::Send(Analytics::ReportPlatform platform) {
  Analytics::Send(*this, platform);
  return *this;
}

void AnalyticsEvent::SendAllPlatform() {
  Send(Analytics::ReportPlatform::EventAnalytics);
  Send(Analytics::ReportPlatform::AppAnalytics);
}

void AnalyticsEvent::RemoveEventLevel() {
  std::erase_if(EventValueDict, [](const auto& entry) { return entry.first == "event_level"; });
}

platform::TextProperties AnalyticsEvent::ValuesAsTexts() const {
  platform::TextProperties texts;
  for (const auto& [name, value] : EventValueDict) texts.emplace_back(name, TextOf(value));
  return texts;
}

std::string AnalyticsEvent::ToString() const {
  return "Analytics.AnalyticsEvent[<color=#F84D4D>" + EventName + "</color>]=\n" + TextMaker{}(EventValueDict);
}

}  // namespace Tolvane
