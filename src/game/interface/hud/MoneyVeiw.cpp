/*
 * Shows one store's money as an icon and a formatted number. The stored index decides which money
 * changes reach the text, so switching stores sets it together with the icon and the amount.
 */
#include "game/interface/hud/MoneyVeiw.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/util/NumberToString.h"

namespace Tolvane {

void MoneyVeiw::Describe(engine::Fields<MoneyVeiw>& fields) { ENGINE_FIELDS(fields, _moneyImg, _moneyText); }
ENGINE_REGISTER(MoneyVeiw);

void MoneyVeiw::OnStart() {
  PersistenceData::Instance().OnMoneyChange.Add(*this, &MoneyVeiw::OnMoneyChange);
  ChangeMoneyType(ConfigManager::CurrentStoreIndex());
}

void MoneyVeiw::ChangeMoneyType(int storeIdx) {
  _currentStoreIdx = storeIdx;
  _moneyImg->SetSprite(InstanceManager::Instance()->CurrencyIconSo->GetCurrencyIcon(storeIdx).SmallIcon);
  // The balance is read here because the event reports only later changes.
  _moneyText->SetText(NumberToString::ToString(PersistenceData::Instance().GetStoreDataGlobalByIdx(storeIdx).Money));
}

std::string MoneyVeiw::ShownText() const { return _moneyText->GetText(); }

void MoneyVeiw::OnMoneyChange(int storeIdx, int, int currentMoney) {
  // Changes in other stores can be ignored, as a switch reads the balance afresh.
  if (storeIdx == _currentStoreIdx) _moneyText->SetText(NumberToString::ToString(currentMoney));
}

}  // namespace Tolvane
