#pragma once

#include <string>

#include "platform/Answer.h"
#include "platform/Value.h"

namespace platform {

// The publisher's service for short coded events. It takes texts only.
class Tracking {
 public:
  virtual ~Tracking() = default;

  virtual void Start(const std::string& productId, const std::string& channelId, Done success, TextAnswer failure) = 0;
  virtual void LoginAsGuest(const std::string& playerId) = 0;
  virtual void StartDurationReports(const std::string& playerId) = 0;
  virtual void SetAppActive(bool active) = 0;

  virtual void Trace(const std::string& key) = 0;
  virtual void TraceText(const std::string& key, const std::string& text) = 0;
  virtual void TraceMap(const std::string& key, const TextProperties& values) = 0;

  virtual std::string OpenId() const = 0;
  virtual void LinkAppAnalyticsId(const std::string& id) = 0;
  virtual void LinkAttributionId(const std::string& id) = 0;
  // Sorts the player by how the install came about; answers with a label.
  virtual void ClassifyConversionData(const std::string& data, TextAnswer label, TextAnswer failure) = 0;
};

}  // namespace platform
