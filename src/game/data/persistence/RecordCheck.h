#pragma once

#include "game/data/persistence/GlobalData.h"
#include "game/data/persistence/SceneData.h"

namespace Tolvane::RecordCheck {

// Each throws engine::FormatError, naming the field, when the record holds a value that no rule of the game can leave
// in it: a currency or count below 0, a count past the table that it counts along, a date off the calendar. Such a
// record was changed outside the game, and is as damaged as one whose bytes do not read. What needs the tables is
// checked only once they are loaded.
void Check(const globalData& account);
void Check(const sceneData& store);

}  // namespace Tolvane::RecordCheck
