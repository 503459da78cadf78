#pragma once

#include <functional>

namespace platform {

// The app store's rating prompt: request the flow, then launch it.
class Review {
 public:
  // The error code is 0 when all went well.
  using Answer = std::function<void(int errorCode)>;

  virtual ~Review() = default;

  virtual void RequestFlow(Answer answer) = 0;
  virtual void LaunchFlow(Answer answer) = 0;
};

}  // namespace platform
