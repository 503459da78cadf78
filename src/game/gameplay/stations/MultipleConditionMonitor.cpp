/*
 * Fills a recipe panel with icons and amounts and keeps the amounts current while the station
 * takes items in. On waking, the panel finds its station and writes the full recipe. While
 * enabled, it listens to two of the station's signals: one updates a single label, the other
 * writes the whole recipe anew. Both listeners pair row i with recipe input i, so neither may run
 * unless the two lists have the same size, which is tested before either is used.
 */
#include "game/gameplay/stations/MultipleConditionMonitor.h"

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/pickables/PickableDefinition.h"
#include "game/gameplay/stations/PickableTransformerMultipleCondition.h"

namespace Tolvane::Brimwork::Processors::Transformers {

void ConditionMonitorEntity::Describe(engine::Fields<ConditionMonitorEntity>& fields) {
  ENGINE_FIELDS(fields, _image, _text);
}
ENGINE_REGISTER(ConditionMonitorEntity);

void ConditionMonitorEntity::Initialize(ui::Sprite sprite, int startingValue) const {
  _image->SetSprite(std::move(sprite));
  SetText(std::to_string(startingValue));
}

void ConditionMonitorEntity::SetText(const std::string& text) const { _text->SetText(text); }

void MultipleConditionMonitor::Describe(engine::Fields<MultipleConditionMonitor>& fields) {
  ENGINE_FIELDS(fields, _pickableTransformerMultipleCondition, _inputs, _output);
}
ENGINE_REGISTER(MultipleConditionMonitor);

void MultipleConditionMonitor::OnWake() {
  if (!_pickableTransformerMultipleCondition) {
    _pickableTransformerMultipleCondition = GetObject().GetInParents<PickableTransformerMultipleCondition>();
  }
  if (FitsRecipe()) ShowRecipe();
}

void MultipleConditionMonitor::OnEnable() {
  if (!FitsRecipe()) return;
  // The last ingredient raises both signals in turn: its label first drops to 0, then ShowRecipe
  // puts the full amounts back for the next batch.
  _pickableTransformerMultipleCondition->Collected.Add(*this, &MultipleConditionMonitor::ShowNeeded);
  _pickableTransformerMultipleCondition->Produced.Add(*this, &MultipleConditionMonitor::ShowRecipe);
}

void MultipleConditionMonitor::OnDisable() {
  if (!_pickableTransformerMultipleCondition) return;
  _pickableTransformerMultipleCondition->Collected.Remove(*this);
  _pickableTransformerMultipleCondition->Produced.Remove(*this);
}

bool MultipleConditionMonitor::FitsRecipe() const {
  return _inputs.size() == _pickableTransformerMultipleCondition->Ruleset().Inputs.size();
}

void MultipleConditionMonitor::ShowRecipe() const {
  const MultipleConditionRuleset& recipe = _pickableTransformerMultipleCondition->Ruleset();
  for (size_t row = 0; row < _inputs.size(); ++row) {
    _inputs[row]->Initialize(recipe.Inputs[row].PickableDefinition->Sprite, recipe.Inputs[row].Count);
  }
  _output->Initialize(recipe.Output.PickableDefinition->Sprite, recipe.Output.Count);
}

// The count is what is still needed, not what has arrived: with 3 wanted, the first item makes the
// label read 2. Kinds are matched by the address of their definition, and as a recipe lists no
// kind twice, at most one row changes.
void MultipleConditionMonitor::ShowNeeded(const PickableDefinition& kind, int count) const {
  const MultipleConditionRuleset& recipe = _pickableTransformerMultipleCondition->Ruleset();
  for (size_t row = 0; row < _inputs.size(); ++row) {
    if (recipe.Inputs[row].PickableDefinition == &kind) _inputs[row]->SetText(std::to_string(count));
  }
}

}  // namespace Tolvane::Brimwork::Processors::Transformers
