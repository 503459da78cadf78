#pragma once

#include <string_view>

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"

namespace Tolvane {

// What a command needs to be there before it does anything. It refuses, with the console's line, when it is not.
template <class T>
T& Live(const engine::Ref<T>& thing, std::string_view missing) {
  if (!thing) throw engine::InvalidOperation(std::string(missing));
  return *thing;
}

inline constexpr std::string_view kNoStore = "No store is open";

}  // namespace Tolvane
