/*
 * Reads the price that replaces an advert from the config at each call, and colours a price label
 * by the saved diamonds.
 */
#include "game/interface/popups/DiamondPrice.h"

#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/MiscConfig.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/util/NumberToString.h"

namespace Tolvane {

int AdvertPriceInDiamonds() { return ConfigManager::MiscConfig().GetValue<int>("rwd_ad_diamond_price"); }

// The colour is settled here, so call it again when the balance changes.
void ShowDiamondPrice(ui::Text& label, int price, engine::Color enough, engine::Color notEnough) {
  label.SetText(NumberToString::ToString(price));
  const bool isAffordable = PersistenceData::Instance().HasEnoughDiamond(price);
  label.color = isAffordable ? enough : notEnough;
}

}  // namespace Tolvane
