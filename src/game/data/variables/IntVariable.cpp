/*
 * Registers both int variables and lets the bound one pass reads and writes to the functions given
 * to Init.
 */
#include "game/data/variables/IntVariable.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"

namespace Tolvane::Brimwork::Data {

ENGINE_REGISTER(IntVariable);
ENGINE_REGISTER(MyIntVariable);

void MyIntVariable::Init(std::function<int()> get, std::function<void(int)> set) {
  getValue = std::move(get);
  setValue = std::move(set);
}

int MyIntVariable::RuntimeValue() const {
  RequireBound();
  return getValue();
}

void MyIntVariable::SetRuntimeValue(int value) {
  RequireBound();
  setValue(value);
  // Emitted after the setter has run, and even when the number is unchanged.
  ValueChanged.Emit(value);
}

// Unbound, it yields a default Json instead of throwing.
engine::Json MyIntVariable::CaptureState() const { return getValue ? IntVariable::CaptureState() : engine::Json(); }

void MyIntVariable::RequireBound() const {
  if (!getValue) throw engine::InvalidOperation("The variable " + Name() + " is not bound to anything yet");
}

}  // namespace Tolvane::Brimwork::Data
