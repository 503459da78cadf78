/*
 * Answers app service requests from local data, posting each reply through the switchboard under
 * the service's line. Identifiers are made from the device id, and analytics events go to the
 * event log. Remote config values move from the file to `fetched` on Fetch, and to `active` on
 * Activate.
 */
#include "platform/local/LocalAppServices.h"

#include <nlohmann/json.hpp>

namespace platform::local {
namespace {

// Copying or printing JSON recurses, so a hostile file must not nest without end.
constexpr int kDeepestNesting = 32;

// When the line is not reached, the caller gets no answer at all, not an empty id.
void AnswerWithId(Switchboard& switchboard, Line line, std::string id, TextAnswer answer) {
  switchboard.Post(line, [=](bool reached) {
    if (reached) answer(id);
  });
}

}  // namespace

void LocalAppServices::RequestInstallationId(TextAnswer answer) {
  AnswerWithId(switchboard, Line::AppServices, "installation-" + deviceId, std::move(answer));
}

void LocalAppServices::ListenForPush(TextAnswer onToken, TextAnswer) {
  AnswerWithId(switchboard, Line::AppServices, "placeholder-push-token", std::move(onToken));
}

void LocalAppAnalytics::RequestInstanceId(TextAnswer answer) {
  AnswerWithId(switchboard, Line::AppAnalytics, "instance-" + deviceId, std::move(answer));
}

void LocalAppAnalytics::LogEvent(const std::string& name, const Properties& parameters) {
  if (collecting) log.Append("event", {{"name", name}, {"values", parameters}});
}

void LocalRemoteConfig::Configure(Options, Done done) { AnswerLater(std::move(done)); }

void LocalRemoteConfig::SetDefaults(std::map<std::string, std::string> values, Done done) {
  defaults = std::move(values);
  AnswerLater(std::move(done));
}

// `done` runs after a failure as well, so callers learn the outcome from LastFetchStatus. Text is
// unchanged until Activate.
void LocalRemoteConfig::Fetch(Done done) {
  switchboard.Post(Line::RemoteConfig, [this, done](bool reached) {
    lastFetch = reached && ReadServedValues() ? FetchStatus::Success : FetchStatus::Failure;
    done();
  });
}

void LocalRemoteConfig::Activate(Done done) {
  active = fetched;
  AnswerLater(std::move(done));
}

std::string LocalRemoteConfig::Text(const std::string& key) const {
  if (active.contains(key)) return active.at(key);
  return defaults.contains(key) ? defaults.at(key) : "";
}

// Whether the line was reached is ignored, since these steps need nothing from the served file.
void LocalRemoteConfig::AnswerLater(Done done) {
  switchboard.Post(Line::RemoteConfig, [done](bool) { done(); });
}

bool LocalRemoteConfig::ReadServedValues() {
  bool tooDeep = false;
  const auto keepShallow = [&](int depth, auto, auto&) {
    tooDeep = tooDeep || depth > kDeepestNesting;
    return !tooDeep;
  };
  // Without a readable file "{}" is parsed, so the fetch succeeds with no values. Malformed text
  // yields a discarded value, not an exception, and fails the object test; `fetched` then keeps
  // its earlier values.
  const auto served = nlohmann::json::parse(ReadFile(path).value_or("{}"), keepShallow, false);
  if (tooDeep || !served.is_object()) return false;
  fetched.clear();
  for (const auto& [key, value] : served.items()) {
    // A text is stored without its quotes, while 5 becomes "5" and true becomes "true".
    fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return true;
}

}  // namespace platform::local
