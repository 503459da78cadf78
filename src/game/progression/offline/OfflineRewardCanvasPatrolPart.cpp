/*
 * Works out what thieves would have taken while the player was away, and shows it beside an offer
 * to hire a guard. Init derives both the number of thieves and the sum from the offline reward,
 * and can be run again each time the popup is offered.
 */
#include "game/progression/offline/OfflineRewardCanvasPatrolPart.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/MiscConfig.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/store/staff/StaffManager.h"
#include "game/util/NumberToString.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane {

// Turns the reward back into time: 1000 at 50 a minute is 20 minutes, or 1200 seconds, which at
// 110 seconds a thief and rarity 1 rounds down to 10 thieves. Rarity 2 would make it 5. Without
// income there is no time to work out, and the division is avoided.
int ThievesWhileAway(int reward, int moneyPerMinute, float secondsBetweenThieves, float rarity) {
  if (moneyPerMinute == 0) return 1;
  const float secondsAway = static_cast<float>(reward) / static_cast<float>(moneyPerMinute) * 60;
  return std::max(1, engine::FloorToInt(secondsAway / secondsBetweenThieves / rarity));
}

void OfflineRewardCanvasPatrolPart::Describe(engine::Fields<OfflineRewardCanvasPatrolPart>& fields) {
  ENGINE_FIELDS(fields, mainText, buyButtonText, thiefNumText, moneyText, buyButton);
}
ENGINE_REGISTER(OfflineRewardCanvasPatrolPart);

float OfflineRewardCanvasPatrolPart::GetHirePatrolRewardFactor() {
  return GlobalSetting("ThiefStealMoneyFactor", 0.1f);
}

int OfflineRewardCanvasPatrolPart::GetHirePatrolReward(int offlineReward) {
  // With the fallback factor of 0.1, a reward of 1000 gives 100.
  return engine::Saturate(GetHirePatrolRewardFactor() * static_cast<float>(offlineReward));
}

void OfflineRewardCanvasPatrolPart::Init(int offlineRewardSpeed, int offlineReward) {
  const bool hasGuard = PersistenceData::Instance().CurrentStoreDataGlobal().SceneShopSaveData.hasPurchasePatrol;
  const bool isShown = !hasGuard && StaffManager::Instance().patrolAndThiefShowCondition.Holds();
  GetObject().SetActive(isShown);
  // While hidden, the texts and the button keep what they last had.
  if (!isShown) return;

  const int thieves = ThievesWhileAway(offlineReward, offlineRewardSpeed, GlobalSetting("ThiefSpawnInterval", 110.0f),
                                       GlobalSetting("OfflineIncomeThiefHasComeNumFactor", 1.0f));
  const std::string money = NumberToString::ToString(GetHirePatrolReward(offlineReward));
  moneyText->SetText(money);
  thiefNumText->SetText(engine::ToText(thieves));
  mainText->SetText(engine::Format(TranslateUtil::GetTranslationByKey("OfflineReward_SecurityDesc"), thieves, money));
  buyButtonText->SetText(TranslateUtil::GetTranslationByKey("OfflineReward_HireSecurity"));
  // Replaced rather than added, since Init runs more than once and handlers would otherwise pile
  // up.
  buyButton->onClick.Replace(*this, [this] {
    // The packs must open before onOffer runs, because the collect panel steps aside only if it
    // finds them showing.
    if (PackPanelCanvas* packs = PackPanelCanvas::Find()) packs->OpenPatrolPackPanel();
    if (onOffer) onOffer();
  });
}

}  // namespace Tolvane
