#pragma once

enum class ENUM_Device_Type { Tablet = 0, Phone = 1 };

namespace DeviceTypeChecker {

// A phone is at least twice as long as it is wide, or small.
ENUM_Device_Type GetDeviceType();

}  // namespace DeviceTypeChecker
