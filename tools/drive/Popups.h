#pragma once

#include <string>
#include <vector>

#include "drive/Hand.h"

namespace drive {

// The windows that are up and ask for the player, by their names, the one on top last: the popups (the pack popup by
// the offer that it shows, such as "Starter", "NewArea" or "AreaManagerPopup"), the welcome back, the pass's reminder
// and an advert that plays.
std::vector<std::string> WindowsUp();

// Gives the joystick a moment to come back, then takes the plain way out of a level-up, a shelf's choice, a welcome
// back or an advert. What the player has opened stays open.
void AnswerInterruption(const Rig& rig, Hand& hand);

// Answers whatever is open as a player who watches no advert and spends no diamond, and presses what a lesson's mask
// shows, until the joystick works again. Fails when nothing leads back to the store.
void BackOutToTheStore(const Rig& rig, Hand& hand);

}  // namespace drive
