#pragma once

#include "game/data/persistence/GlobalData.h"
#include "game/data/persistence/SceneData.h"

namespace Tolvane::RecordCheck {

// Each throws engine::FormatError, naming the field, when the record holds a value that no rule of the game can leave
// in it: a currency or count below 0, a week day past the week, a state that the festival does not have, a clock
// offset off the calendar. Such a record was changed outside the game, and is as damaged as one whose bytes do not
// read.
void Check(const globalData& account);
void Check(const sceneData& store);

}  // namespace Tolvane::RecordCheck
