#pragma once

#include <string>

#include "platform/Answer.h"
#include "platform/Value.h"

namespace platform {

// Tells which campaign, if any, an install came from.
class Attribution {
 public:
  // Any of these may be empty.
  struct Receiver {
    TextAnswer conversionData;
    TextAnswer conversionDataFailed;
    TextAnswer appOpen;
    TextAnswer appOpenFailed;
  };

  virtual ~Attribution() = default;

  virtual void SetDebugLog(bool enabled) = 0;
  virtual void Init(const std::string& developerKey, const std::string& appId, Receiver receiver) = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void Start() = 0;

  virtual void SendEvent(const std::string& name, const TextProperties& values) = 0;
  // Empty while the service does not know it.
  virtual std::string InstallId() const = 0;
  virtual void Log(const std::string& topic, const std::string& text) = 0;
};

}  // namespace platform
