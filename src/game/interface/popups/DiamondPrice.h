#pragma once

#include "engine/core/Color.h"

namespace ui {
class Text;
}

namespace Tolvane {

// What the current store asks in diamonds in place of one advert.
int AdvertPriceInDiamonds();

// Writes a price on its button, in the colour of whether the wallet holds that much. A button that the wallet cannot
// pay stays usable: it leads to the shop.
void ShowDiamondPrice(ui::Text& label, int price, engine::Color enough, engine::Color notEnough);

}  // namespace Tolvane
