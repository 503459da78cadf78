#pragma once

#include <string>
#include <vector>

namespace platform {

// The keys, ids and addresses under which this build is known to outside services.
struct Settings {
  std::vector<std::string> timeSites;
  std::string contentUrl;
  std::string eventAnalyticsAppId;
  std::string eventAnalyticsEndpoint;
  std::string trackingProductId;
  std::string trackingChannelId;
  std::string attributionDeveloperKey;
  std::string attributionAppId;
};

}  // namespace platform
