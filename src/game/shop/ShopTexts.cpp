/*
 * Writes the badge text of a discount and tells whether an entry has one.
 */
#include "game/shop/ShopTexts.h"

#include "engine/core/Text.h"
#include "game/shop/ShopItem.h"

namespace Tolvane {

std::string DiscountText(float discount) { return engine::ToText(discount * 100) + "%"; }

bool HasDiscount(const ShopItem& item) { return item.price_display_discount > 0; }

}  // namespace Tolvane
