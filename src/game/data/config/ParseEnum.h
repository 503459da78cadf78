#pragma once

#include <string>

#include "engine/core/Codec.h"

namespace Tolvane {

// The member with exactly that name. Throws engine::FormatError, which lists the names there are.
template <class Enum>
Enum ParseEnum(const std::string& name) {
  Enum value{};
  engine::FromJson(name, value, "name");
  return value;
}

}  // namespace Tolvane
