/*
 * Builds the translated text for one kind of content in a pack, or gives nothing when the pack
 * lacks that kind. PackLineText first settles whether the kind counts as held, then picks a
 * translation key for it; amounts are put into the translated pattern, while lasting upgrades need
 * no number.
 */
#include "game/shop/PackLines.h"

#include "engine/core/Text.h"
#include "game/util/NumberToString.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane {
namespace {

std::string Translate(std::string_view key) { return TranslateUtil::GetTranslationByKey(key); }

}  // namespace

std::optional<std::string> PackLineText(const ShopItem& item, ShopItemContentType kind, std::string_view noAdsKey) {
  using Kind = ShopItemContentType;
  const auto count = [&item, kind](std::string_view key) {
    return engine::Format(Translate(key), engine::ToText(item.GetContentValue(kind)));
  };
  // Speed and capacity bought together are both of those upgrades.
  const bool holds = item.HasContentType(kind) ||
                     ((kind == Kind::permanent_increase_speed || kind == Kind::permanent_increase_capacity) &&
                      item.HasContentType(Kind::special));
  if (!holds) return std::nullopt;
  switch (kind) {
    case Kind::noads:
      return Translate(noAdsKey);
    case Kind::token:
      return count("Shop_Token");
    case Kind::gem:
      return count("Shop_Gem");
    case Kind::star:
      return count("Shop_Star");
    case Kind::cash:
      return engine::Format(Translate("Shop_Cash"), NumberToString::ToString(item.GetContentValue(Kind::cash)));
    case Kind::permanent_increase_speed:
      return Translate("Shop_IncreaseSpeed");
    case Kind::permanent_increase_capacity:
      return Translate("Shop_IncreaseCapacity");
    case Kind::permanent_particle:
      return Translate("Shop_Trail");
    default:
      return std::nullopt;
  }
}

}  // namespace Tolvane
