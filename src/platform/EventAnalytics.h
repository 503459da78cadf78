#pragma once

#include <string>

#include "platform/Value.h"

namespace platform {

// Named events, a profile of the player, and super properties that ride on every later event.
class EventAnalytics {
 public:
  struct Config {
    std::string appId;
    std::string endpoint;
    std::string timeZone;
    bool debugMode = false;
  };

  enum AutomaticEvent : unsigned {
    kAppStart = 1,
    kAppEnd = 2,
    kAppCrash = 16,
    kAppInstall = 32,
    kSceneLoad = 64,
    kSceneUnload = 128,
  };

  virtual ~EventAnalytics() = default;

  virtual void Start(const Config& config) = 0;
  virtual void EnableLog(bool enabled) = 0;
  virtual void EnableAutomaticEvents(unsigned mask) = 0;
  virtual void Login(const std::string& playerId) = 0;
  virtual std::string DeviceId() const = 0;

  virtual void Track(const std::string& name, const Properties& properties) = 0;
  virtual void SetSuperProperties(const Properties& properties) = 0;

  virtual void UserSet(const Properties& properties) = 0;
  // Only the first value ever given for a name sticks.
  virtual void UserSetOnce(const Properties& properties) = 0;
  virtual void UserAdd(const Properties& amounts) = 0;
};

}  // namespace platform
