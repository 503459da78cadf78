#pragma once

#include "platform/AppServices.h"
#include "platform/local/EventLog.h"

namespace platform::local {

class LocalAppServices final : public AppServices {
 public:
  LocalAppServices(Switchboard& switchboard, std::string deviceId)
      : switchboard(switchboard), deviceId(std::move(deviceId)) {}

  // The flag that the switchboard passes on is itself the answer.
  void CheckAvailable(std::function<void(bool)> answer) override { switchboard.Post(Line::AppServices, answer); }
  void RequestInstallationId(TextAnswer answer) override;
  void ListenForPush(TextAnswer onToken, TextAnswer onMessageFrom) override;

 private:
  Switchboard& switchboard;
  std::string deviceId;
};

class LocalAppAnalytics final : public AppAnalytics {
 public:
  LocalAppAnalytics(Switchboard& switchboard, EventLog& log, std::string deviceId)
      : switchboard(switchboard), log(log), deviceId(std::move(deviceId)) {}

  void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
  // This and SetUserId write to the log whether or not collection is enabled; `collecting` governs
  // LogEvent alone.
  void SetSessionTimeout(double seconds) override { log.Append("session_timeout", {{"seconds", seconds}}); }
  void SetUserId(const std::string& id) override { log.Append("login", {{"id", id}}); }
  void RequestInstanceId(TextAnswer answer) override;
  void LogEvent(const std::string& name, const Properties& parameters) override;

 private:
  Switchboard& switchboard;
  EventLog& log;
  std::string deviceId;
  // Events are dropped until SetCollectionEnabled(true) is called.
  bool collecting = false;
};

// The "server" is an optional file holding one JSON object. A value that is not a text is served as its JSON; a file
// that is not such an object fails the fetch.
class LocalRemoteConfig final : public RemoteConfig {
 public:
  LocalRemoteConfig(Switchboard& switchboard, std::filesystem::path path)
      : switchboard(switchboard), path(std::move(path)) {}

  void Configure(Options options, Done done) override;
  void SetDefaults(std::map<std::string, std::string> values, Done done) override;
  void Fetch(Done done) override;
  // Stays Pending until the first fetch is answered, then tells the outcome of the latest answered
  // one.
  FetchStatus LastFetchStatus() const override { return lastFetch; }
  void Activate(Done done) override;
  std::string Text(const std::string& key) const override;

 private:
  void AnswerLater(Done done);
  bool ReadServedValues();

  Switchboard& switchboard;
  std::filesystem::path path;
  // Text looks in `active` first and falls back to these.
  std::map<std::string, std::string> defaults;
  // Replaced as a whole by each successful fetch, so a key that is no longer served disappears
  // with the next Activate.
  std::map<std::string, std::string> fetched;
  std::map<std::string, std::string> active;
  FetchStatus lastFetch = FetchStatus::Pending;
};

}  // namespace platform::local
