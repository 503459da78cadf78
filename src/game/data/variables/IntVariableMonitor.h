#pragma once

#include "engine/core/Component.h"
#include "game/data/variables/IntVariable.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Tolvane::Brimwork::Data {

// Shows a variable as a short number, beside the current store's money icon.
class IntVariableMonitor final : public engine::Component {
 public:
  static void Describe(engine::Fields<IntVariableMonitor>& fields);

  const engine::Ref<IntVariable>& GetVariable() const { return _monitorVariable; }
  // The text follows with the variable's next change.
  void SetVariable(engine::Ref<IntVariable> variable);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void Show(int value);

  engine::Ref<IntVariable> _monitorVariable;
  engine::Ref<ui::Text> _monitorText;
  engine::Ref<ui::Image> _moneyImg;
};

}  // namespace Tolvane::Brimwork::Data
