/*
 * Keeps a text in step with an int variable by listening to its ValueChanged event while enabled.
 * OnStart draws the first number, and later ones arrive through Show.
 */
#include "game/data/variables/IntVariableMonitor.h"

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/IconAssets.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/util/NumberToString.h"

namespace Tolvane::Brimwork::Data {

void IntVariableMonitor::Describe(engine::Fields<IntVariableMonitor>& fields) {
  ENGINE_FIELDS(fields, _monitorVariable, _monitorText, _moneyImg);
}

ENGINE_REGISTER(IntVariableMonitor);

void IntVariableMonitor::SetVariable(engine::Ref<IntVariable> variable) {
  // Must run before the reference is replaced, since it unsubscribes from whatever
  // _monitorVariable names at that moment.
  OnDisable();
  _monitorVariable = std::move(variable);
  // An inactive monitor does not subscribe here; its next OnEnable does.
  if (ActiveAndEnabled()) OnEnable();
  _moneyImg->SetSprite(InstanceManager::Instance()->GetCurrentStoreCurrencyIcons().SmallIcon);
}

void IntVariableMonitor::OnEnable() {
  if (_monitorVariable) _monitorVariable->ValueChanged.Add(*this, &IntVariableMonitor::Show);
}

void IntVariableMonitor::OnStart() {
  if (_monitorVariable) Show(_monitorVariable->RuntimeValue());
}

void IntVariableMonitor::OnDisable() {
  if (_monitorVariable) _monitorVariable->ValueChanged.Remove(*this);
}

void IntVariableMonitor::Show(int value) { _monitorText->SetText(NumberToString::ToString(value)); }

}  // namespace Tolvane::Brimwork::Data
