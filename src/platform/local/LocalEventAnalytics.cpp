/*
 * Turns analytics calls into entries of the event log and applies user calls to a JSON profile on
 * disk. The user calls differ only in the merge function they hand to ChangeProfile, which logs
 * the call, rereads the file and replaces it whole. The mask of automatic events is kept so that
 * the destructor can log the end.
 */
#include "platform/local/LocalEventAnalytics.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace platform::local {
namespace {

using Json = nlohmann::ordered_json;

void Overlay(Properties& base, const Properties& changes) {
  for (const auto& change : changes) {
    // Keeps names unique and in first-seen order: a=1, b=2 overlaid with b=3, c=4 gives a=1, b=3,
    // c=4.
    const auto existing = std::ranges::find(base, change.first, &Properties::value_type::first);
    if (existing == base.end()) {
      base.push_back(change);
    } else {
      *existing = change;
    }
  }
}

}  // namespace

LocalEventAnalytics::LocalEventAnalytics(EventLog& log, const DataFolder& dataFolder, std::filesystem::path profilePath,
                                         std::string deviceId)
    : log(log), dataFolder(dataFolder), profilePath(std::move(profilePath)), deviceId(std::move(deviceId)) {}

LocalEventAnalytics::~LocalEventAnalytics() {
  if (automaticEvents & kAppEnd) Track("app_end", {});
}

void LocalEventAnalytics::Start(const Config& config) {
  log.Append("start", {{"timeZone", config.timeZone}, {"debug", config.debugMode}});
}

void LocalEventAnalytics::EnableAutomaticEvents(unsigned mask) {
  automaticEvents = mask;
  if (mask & kAppInstall && !ReadFile(profilePath)) Track("app_install", {});
  if (mask & kAppStart) Track("app_start", {});
}

void LocalEventAnalytics::Track(const std::string& name, const Properties& properties) {
  Properties carried = superProperties;
  // The event's own value wins over a super property of the same name.
  Overlay(carried, properties);
  log.Append("event", {{"name", name}, {"values", carried}});
}

void LocalEventAnalytics::SetSuperProperties(const Properties& properties) { Overlay(superProperties, properties); }

void LocalEventAnalytics::UserSet(const Properties& properties) {
  ChangeProfile("user_set", properties, [](Json& stored, const Json& given) { stored = given; });
}

void LocalEventAnalytics::UserSetOnce(const Properties& properties) {
  ChangeProfile("user_set_once", properties, [](Json& stored, const Json& given) {
    if (stored.is_null()) stored = given;
  });
}

void LocalEventAnalytics::UserAdd(const Properties& amounts) {
  ChangeProfile("user_add", amounts, [](Json& stored, const Json& given) {
    // A stored value that is missing or no number counts as 0, and the sum is a double: 5 plus 2
    // is stored as 7.0.
    if (given.is_number()) stored = (stored.is_number() ? stored.get<double>() : 0) + given.get<double>();
  });
}

void LocalEventAnalytics::ChangeProfile(std::string_view call, const Properties& properties, Merge merge) {
  log.Append(call, {{"values", properties}});
  // Parsing without exceptions turns missing or broken text into a discarded value, which is no
  // object, so the profile starts empty.
  Json profile = Json::parse(ReadFile(profilePath).value_or(""), nullptr, false);
  if (!profile.is_object()) profile = Json::object();
  // Indexing creates a null for a new name, which is what UserSetOnce tests for.
  for (const auto& [name, value] : properties) merge(profile[name], ToJson(value));
  dataFolder.Replace(profilePath, profile.dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace platform::local
