/*
 * Guards a saved list of ints against duplicates. Both adding methods look for the number first
 * and, if it is there, log an error and leave the list unchanged; a successful add emits the whole
 * list.
 */
#include "game/data/variables/UniqueIntListVariable.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "game/util/Debug.h"

namespace Tolvane::Brimwork::Data {

ENGINE_REGISTER(UniqueIntListVariable);

bool UniqueIntListVariable::Contains(int element) const { return std::ranges::count(_runtimeValue, element) > 0; }

void UniqueIntListVariable::AddElement(int element) {
  if (Contains(element)) {
    Debug::LogErrorFormat("you are trying to add element {0} twice into the {1} list", element, Name());
    return;
  }
  _runtimeValue.push_back(element);
  ValueChanged.Emit(_runtimeValue);
}

void UniqueIntListVariable::AddElementAt(int index, int element) {
  if (Contains(element)) {
    Debug::LogErrorFormat("you are trying to add {0} element twice into the list", element);
    return;
  }
  // Replaces and never extends: in a list of three, index 3 makes at() throw std::out_of_range,
  // before any signal.
  _runtimeValue.at(index) = element;
  ValueChanged.Emit(_runtimeValue);
}

void UniqueIntListVariable::Sort() { std::ranges::sort(_runtimeValue); }

}  // namespace Tolvane::Brimwork::Data
