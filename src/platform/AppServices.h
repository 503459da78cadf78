#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Answer.h"
#include "platform/Value.h"

namespace platform {

// The bundle that app analytics, remote configuration and push messages come in. Nothing of it works before the
// readiness check has passed.
class AppServices {
 public:
  virtual ~AppServices() = default;

  virtual void CheckAvailable(std::function<void(bool available)> answer) = 0;
  virtual void RequestInstallationId(TextAnswer answer) = 0;
  virtual void ListenForPush(TextAnswer onToken, TextAnswer onMessageFrom) = 0;
};

class AppAnalytics {
 public:
  virtual ~AppAnalytics() = default;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetSessionTimeout(double seconds) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void RequestInstanceId(TextAnswer answer) = 0;
  // Parameters are integers, floating-point numbers or texts.
  virtual void LogEvent(const std::string& name, const Properties& parameters) = 0;
};

// A key reads as its default until a fetch has brought a value for it and that fetch has been activated.
class RemoteConfig {
 public:
  enum class FetchStatus { Success, Failure, Pending };

  struct Options {
    int fetchTimeoutMs = 0;
    int minimumFetchIntervalMs = 0;
  };

  virtual ~RemoteConfig() = default;

  virtual void Configure(Options options, Done done) = 0;
  virtual void SetDefaults(std::map<std::string, std::string> defaults, Done done) = 0;
  virtual void Fetch(Done done) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  virtual void Activate(Done done) = 0;
  virtual std::string Text(const std::string& key) const = 0;
};

}  // namespace platform
