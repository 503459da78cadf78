/*
 * Names the player's tag and four layers as compile-time strings, and tests an object's tag
 * against the first.
 */
#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace Tolvane {

inline constexpr std::string_view kPlayerTag = "Player";

// Of tables/layers.json. Staff walk on the guests' layer.
inline constexpr std::string_view kCustomerLayer = "Customer";
inline constexpr std::string_view kDetectZoneLayer = "DetectZone";
inline constexpr std::string_view kCashDetectZoneLayer = "CashDetectZone";
inline constexpr std::string_view kGarbageDetectZoneLayer = "GarbageDetectZone";

// The match is exact, case included: an object tagged "player" does not pass.
inline bool HasPlayerTag(const engine::Object& object) { return object.Tag() == kPlayerTag; }

}  // namespace Tolvane
