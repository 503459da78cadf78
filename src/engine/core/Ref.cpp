#include "engine/core/Ref.h"

#include <string>
#include <string_view>

#include "engine/core/Errors.h"

namespace engine {

void ThrowNullReference(std::source_location where) {
  // The compiler spells the target type out as "... [T = Name]".
  std::string_view type = where.function_name();
  if (const auto start = type.find("T = "); start != type.npos) type = type.substr(start + 4, type.size() - start - 5);
  throw NullReference("used a reference to a missing or destroyed " + std::string(type));
}

}  // namespace engine
