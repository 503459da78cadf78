#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

struct Value;

// Named values, in the order in which they were given.
using Properties = std::vector<std::pair<std::string, Value>>;
using TextProperties = std::vector<std::pair<std::string, std::string>>;

// Whatever an analytics service can be told. The first alternative is "absent".
struct Value : std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Value>, Properties> {
  using variant::variant;
};

}  // namespace platform
