#pragma once

#include "drive/Hand.h"

namespace drive {

// Gives the joystick a moment to come back, then takes the plain way out of a level-up, a shelf's choice, a welcome
// back or an advert. What the player has opened stays open.
void AnswerInterruption(const Rig& rig, Hand& hand);

// Answers whatever is open as a player who watches no advert and spends no diamond, and presses what a lesson's mask
// shows, until the joystick works again. Fails when nothing leads back to the store.
void BackOutToTheStore(const Rig& rig, Hand& hand);

}  // namespace drive
