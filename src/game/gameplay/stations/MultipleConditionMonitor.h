#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "game/gameplay/Brimwork.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Tolvane::Brimwork::Processors::Transformers {

class PickableTransformerMultipleCondition;

// One row of a recipe's panel.
class ConditionMonitorEntity final : public engine::Component {
 public:
  static void Describe(engine::Fields<ConditionMonitorEntity>& fields);

  void Initialize(ui::Sprite sprite, int startingValue) const;
  void SetText(const std::string& text) const;

 private:
  engine::Ref<ui::Image> _image;
  engine::Ref<ui::Text> _text;
};

// Shows what a recipe station still needs. Without exactly one row for each ingredient it stays as it was authored.
class MultipleConditionMonitor final : public engine::Component {
 public:
  static void Describe(engine::Fields<MultipleConditionMonitor>& fields);

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool FitsRecipe() const;
  void ShowRecipe() const;
  void ShowNeeded(const PickableDefinition& kind, int count) const;

  // The nearest one above, unless authored.
  engine::Ref<PickableTransformerMultipleCondition> _pickableTransformerMultipleCondition;
  std::vector<engine::Ref<ConditionMonitorEntity>> _inputs;
  engine::Ref<ConditionMonitorEntity> _output;
};

}  // namespace Tolvane::Brimwork::Processors::Transformers
