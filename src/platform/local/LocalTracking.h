/*
 * Stands in for the tracking and attribution services on a desktop. Most calls just append an
 * entry to the shared event log, while those with an answer post it on their own switchboard line,
 * so the two services can be made to fail or hang separately. Ids are built from the device id and
 * so stay the same for as long as it does.
 */
#pragma once

#include "platform/Attribution.h"
#include "platform/Tracking.h"
#include "platform/local/EventLog.h"

namespace platform::local {

class LocalTracking final : public Tracking {
 public:
  // Inside the initialisers the parameter hides the member of the same name, so the move takes
  // from the parameter. The switchboard and the log are held by reference and must outlive this
  // object.
  LocalTracking(Switchboard& switchboard, EventLog& log, std::string deviceId)
      : switchboard(switchboard), log(log), deviceId(std::move(deviceId)) {}

  void Start(const std::string& productId, const std::string& channelId, Done success, TextAnswer failure) override;
  void LoginAsGuest(const std::string& playerId) override { log.Append("login", {{"id", playerId}}); }
  void StartDurationReports(const std::string& playerId) override { log.Append("durations", {{"id", playerId}}); }
  void SetAppActive(bool active) override { log.Append(active ? "became_active" : "resigned_active"); }
  void Trace(const std::string& key) override { log.Append("event", {{"name", key}}); }
  void TraceText(const std::string& key, const std::string& text) override;
  void TraceMap(const std::string& key, const TextProperties& values) override;
  // Unlike InstallId, this does not depend on whether the line works.
  std::string OpenId() const override { return "open-" + deviceId; }
  void LinkAppAnalyticsId(const std::string& id) override { log.Append("link_app_analytics", {{"id", id}}); }
  void LinkAttributionId(const std::string& id) override { log.Append("link_attribution", {{"id", id}}); }
  void ClassifyConversionData(const std::string& data, TextAnswer label, TextAnswer failure) override;

 private:
  Switchboard& switchboard;
  EventLog& log;
  std::string deviceId;
};

// No campaign ever leads to a desktop: every install is organic.
class LocalAttribution final : public Attribution {
 public:
  LocalAttribution(Switchboard& switchboard, EventLog& log, std::string deviceId)
      : switchboard(switchboard), log(log), deviceId(std::move(deviceId)) {}

  void SetDebugLog(bool enabled) override { debugLog = enabled; }
  // Only keeps the receiver; nothing is answered until Start has posted and the switchboard
  // delivers. A second call replaces the first receiver.
  void Init(const std::string&, const std::string&, Receiver given) override { receiver = std::move(given); }
  void SetCustomerUserId(const std::string& id) override { log.Append("login", {{"id", id}}); }
  void Start() override;
  void SendEvent(const std::string& name, const TextProperties& values) override;
  std::string InstallId() const override;
  void Log(const std::string& topic, const std::string& text) override;

 private:
  Switchboard& switchboard;
  EventLog& log;
  std::string deviceId;
  Receiver receiver;
  // Gates Log alone: events and logins are recorded whatever its value.
  bool debugLog = false;
};

}  // namespace platform::local
