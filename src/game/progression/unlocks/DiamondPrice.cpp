/*
 * Reads the diamond price of one advert from the configuration, and writes a price into a label
 * coloured by whether the wallet can pay it.
 */
#include "game/progression/unlocks/DiamondPrice.h"

#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/MiscConfig.h"
#include "game/data/persistence/PersistenceData.h"

namespace Tolvane {

int AdvertPriceInDiamonds() { return ConfigManager::MiscConfig().GetValue<int>("rwd_ad_diamond_price"); }

void ShowDiamondPrice(ui::Text& label, int price, engine::Color enough, engine::Color notEnough) {
  label.SetText(engine::ToText(price));
  // The colour is not kept up to date: a wallet that changes later needs another call.
  label.color = PersistenceData::Instance().HasEnoughDiamond(price) ? enough : notEnough;
}

}  // namespace Tolvane
