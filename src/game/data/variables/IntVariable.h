#pragma once

#include <functional>

#include "game/data/variables/Saveable.h"

namespace Tolvane::Brimwork::Data {

class IntVariable : public Saveable<int> {};

// A window on a number that is kept elsewhere, as a store's money is. It throws when used before it is bound.
class MyIntVariable final : public IntVariable {
 public:
  void Init(std::function<int()> get, std::function<void(int)> set);

  int RuntimeValue() const override;
  void SetRuntimeValue(int value) override;
  void RestoreState(const engine::Json&) override {}
  engine::Json CaptureState() const override;

 private:
  void RequireBound() const;

  std::function<int()> getValue;
  std::function<void(int)> setValue;
};

}  // namespace Tolvane::Brimwork::Data
