#pragma once

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace Tolvane {

// Ids count from 1 and indexes from 0: "Cleaner_3" is 2.
inline int IndexInId(const std::string& id) {
  const std::vector<std::string> parts = engine::Split(id, '_');
  if (parts.size() < 2) throw engine::FormatError("\"" + id + "\" is not a numbered id, such as \"Counter_1\"");
  return engine::ParseInt(parts[1]) - 1;
}

}  // namespace Tolvane
