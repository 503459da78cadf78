#pragma once

#include <string>

#include "engine/core/TimeSpan.h"

// The texts of countdowns.
namespace Tolvane::Utils::UITimeUtils {

// "62m05s"
std::string TimeFormatToMinuteSecond(double seconds);
// "23:59:59" under a day, "2d 05h" from then on.
std::string GetTimeString(engine::TimeSpan timeSpan);
// The two largest units: "03h 00m" with zeros, "3h" without.
std::string TimeFormatFor2Element(engine::TimeSpan span, bool isContainZero);

}  // namespace Tolvane::Utils::UITimeUtils
