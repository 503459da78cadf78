#pragma once

#include "drive/Hand.h"

namespace drive {

// Answers whatever is open as a player who watches no advert and spends no diamond, until the joystick works again.
// Fails when nothing leads back to the store.
void BackOutToTheStore(const Rig& rig, Hand& hand);

}  // namespace drive
