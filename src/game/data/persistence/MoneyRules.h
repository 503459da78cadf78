#pragma once

#include <cstdint>

namespace Tolvane {

// Sums of money stop at the ends of the 32-bit range, since wrapping round would turn a fortune into a debt.
int SaturatingAdd(int a, int b);

// A price or income after rebirths, rounded half to even. Throws engine::OverflowError when it does not fit.
int ScaleByRebirthRate(int value, double rate);

// What a store earned while the player was away. The guard's bonus comes on top of the cap.
int OfflineIncome(int perMinute, int64_t minutes, int cap, float guardBonus);

}  // namespace Tolvane
