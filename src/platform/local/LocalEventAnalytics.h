/*
 * Declares analytics that work without a server: events and calls go to a shared log, while
 * profile changes also go through one private read, merge and replace step.
 */
#pragma once

#include "platform/EventAnalytics.h"
#include "platform/local/EventLog.h"

namespace platform::local {

// Logs events with the super properties they carry, and keeps the player's profile in a JSON file from run to run.
class LocalEventAnalytics final : public EventAnalytics {
 public:
  LocalEventAnalytics(EventLog& log, const DataFolder& dataFolder, std::filesystem::path profilePath,
                      std::string deviceId);
  ~LocalEventAnalytics() override;

  void Start(const Config& config) override;
  void EnableLog(bool) override {}
  void EnableAutomaticEvents(unsigned mask) override;
  void Login(const std::string& playerId) override { log.Append("login", {{"id", playerId}}); }
  std::string DeviceId() const override { return deviceId; }
  void Track(const std::string& name, const Properties& properties) override;
  void SetSuperProperties(const Properties& properties) override;
  void UserSet(const Properties& properties) override;
  void UserSetOnce(const Properties& properties) override;
  void UserAdd(const Properties& amounts) override;

 private:
  using Merge = void (*)(nlohmann::ordered_json& stored, const nlohmann::ordered_json& given);

  // Merge is a plain function pointer, so the lambdas passed here cannot capture; they see just
  // the stored value and the given one.
  void ChangeProfile(std::string_view call, const Properties& properties, Merge merge);

  // Held by reference and used as late as the destructor, so the log must outlive this object.
  EventLog& log;
  const DataFolder& dataFolder;
  std::filesystem::path profilePath;
  std::string deviceId;
  Properties superProperties;
  // Zero until EnableAutomaticEvents runs, so without that call no app_end is logged.
  unsigned automaticEvents = 0;
};

}  // namespace platform::local
