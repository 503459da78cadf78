/*
 * Turns a variable's runtime value into JSON and back. Restoring goes through SetRuntimeValue, so
 * listeners of ValueChanged hear of a restored value as of any other.
 */
#include "game/data/variables/Saveable.h"

#include "engine/core/Fields.h"

namespace Tolvane::Brimwork::Data {

void SaveableBase::Describe(engine::Fields<SaveableBase>& fields) { ENGINE_FIELDS(fields, _guid); }

template <class T>
void Saveable<T>::Describe(engine::Fields<Saveable>& fields) {
  fields.template Inherit<SaveableBase>();
  ENGINE_FIELDS(fields, _initialValue);
}

template <class T>
void Saveable<T>::SetRuntimeValue(T value) {
  _runtimeValue = std::move(value);
  ValueChanged.Emit(_runtimeValue);
}

template <class T>
void Saveable<T>::RestoreState(const engine::Json& state) {
  T value = _initialValue;
  // Converts into a local, so a throw leaves the runtime value untouched and raises no signal.
  if (!state.IsNull()) engine::FromJson(state, value, GetGuid());
  SetRuntimeValue(std::move(value));
}

template <class T>
engine::Json Saveable<T>::CaptureState() const {
  return engine::ToJson(RuntimeValue());
}

// The template bodies stand in this file, so another type needs its own line here to link.
template class Saveable<int>;
template class Saveable<std::vector<int>>;

}  // namespace Tolvane::Brimwork::Data
