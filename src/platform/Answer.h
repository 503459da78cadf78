#pragma once

#include <functional>
#include <string>

namespace platform {

// Services never answer within the call that asks: every callback runs in a later frame, on the main thread. One
// that the service owes may outlive whoever asked, and a service that hangs never calls it.
using Done = std::function<void()>;
using TextAnswer = std::function<void(const std::string&)>;

}  // namespace platform
