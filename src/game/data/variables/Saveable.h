#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Json.h"
#include "engine/core/Signal.h"

namespace Tolvane::Brimwork::Data {

// A variable that content can refer to and that a SaveManager keeps from one run to the next.
class SaveableBase : public engine::Asset {
 public:
  static void Describe(engine::Fields<SaveableBase>& fields);

  const std::string& GetGuid() const { return _guid; }

  // Null stands for the initial value. Throws engine::FormatError for a value of another type.
  virtual void RestoreState(const engine::Json& state) = 0;
  // Null when there is nothing to save.
  virtual engine::Json CaptureState() const = 0;

 private:
  std::string _guid;
};

// Exists for int and for lists of int.
template <class T>
class Saveable : public SaveableBase {
 public:
  static void Describe(engine::Fields<Saveable>& fields);

  const T& GetDefaultValue() const { return _initialValue; }
  virtual T RuntimeValue() const { return _runtimeValue; }
  virtual void SetRuntimeValue(T value);

  void RestoreState(const engine::Json& state) override;
  engine::Json CaptureState() const override;

  engine::Signal<T> ValueChanged;

 protected:
  void OnLoaded() override { _runtimeValue = _initialValue; }

  T _initialValue{};
  T _runtimeValue{};
};

}  // namespace Tolvane::Brimwork::Data
