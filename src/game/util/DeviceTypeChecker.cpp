/*
 * Tells phones from tablets by shape, then by diagonal in inches.
 */
#include "game/util/DeviceTypeChecker.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace DeviceTypeChecker {

ENUM_Device_Type GetDeviceType() {
  constexpr float kLargestPhoneInches = 6.5f;
  const engine::Screen& screen = engine::Screen::Instance();
  const auto [shorter, longer] = std::minmax(screen.width, screen.height);
  // 2400 by 1080 is a phone by shape; 2048 by 1536 at 326 dpi measures 7.85 inches, so a tablet.
  const bool isPhone = longer >= 2 * shorter || glm::length(screen.Size() / screen.dpi) <= kLargestPhoneInches;
  return isPhone ? ENUM_Device_Type::Phone : ENUM_Device_Type::Tablet;
}

}  // namespace DeviceTypeChecker
