#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/shop/InShopContent.h"
#include "game/shop/ShopItem.h"

namespace Tolvane {

// What a pack says of the contents of one kind that it holds, or none when it holds none of them. The offer and the
// shop's cell list a pack by the same words, so that what either shows is all that the pack gives.
std::optional<std::string> PackLineText(const ShopItem& item, ShopItemContentType kind, std::string_view noAdsKey);

// Shows a line for each kind that the pack holds, and hides the others. `View` is any view with the lines of a pack.
template <class View>
void ShowPackLines(const View& view, const ShopItem& item, std::string_view noAdsKey) {
  const auto line = [&](const engine::Ref<engine::Object>& object, const engine::Ref<ui::Text>& text,
                        ShopItemContentType kind) {
    const std::optional<std::string> shown = PackLineText(item, kind, noAdsKey);
    SetActive(object, shown.has_value());
    if (shown && text) text->SetText(*shown);
  };
  using Kind = ShopItemContentType;
  line(view.removeAdReward, view.removeAdRewardText, Kind::noads);
  line(view.tokenReward, view.tokenRewardText, Kind::token);
  line(view.gemReward, view.gemRewardText, Kind::gem);
  line(view.cashReward, view.cashRewardText, Kind::cash);
  line(view.starReward, view.starRewardText, Kind::star);
  line(view.addSpeedReward, view.addSpeedRewardText, Kind::permanent_increase_speed);
  line(view.addCapacityReward, view.addCapacityRewardText, Kind::permanent_increase_capacity);
  line(view.trailReward, view.trailRewardText, Kind::permanent_particle);
}

}  // namespace Tolvane
