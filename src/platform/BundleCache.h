#pragma once

#include <string>

namespace platform {

// Downloaded content bundles. Their names come from a server: they are keys, never paths.
class BundleCache {
 public:
  virtual ~BundleCache() = default;

  // True when no version of the bundle is left.
  virtual bool ClearAllVersions(const std::string& name) = 0;
};

}  // namespace platform
