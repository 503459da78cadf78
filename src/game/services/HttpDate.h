#pragma once

#include <string_view>

#include "engine/core/DateTime.h"

namespace Tolvane {

// Reads "Sun, 06 Nov 1994 08:49:37 GMT" as UTC, passing over the weekday and the zone. Throws for anything garbled:
// what is read here is trusted for the whole run.
engine::DateTime ParseHttpDate(std::string_view text);

}  // namespace Tolvane
