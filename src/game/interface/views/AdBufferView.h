#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/View.h"
#include "game/shop/circles/AdBufferPayload.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Tolvane::AdBuffer {

// The offer of an advert-boost circle: what the boost does and for how long, for an advert or for diamonds. While it
// shows, the player stands still.
class AdBufferView final : public ui::View {
 public:
  using RewardType = CircleAdReward::CircleAdRewardManager::RewardType;

  static void Describe(engine::Fields<AdBufferView>& fields);

  void Close();

 private:
  void OnWake() override;
  void OnDestroy() override;
  void OnOffer(const AdBufferPayload& payload);
  void ShowDurations(RewardType kind);
  void ShowPrice();
  void ShowPurchaseArea(RewardType kind);
  // The store's price comes when it comes: until then the button waits with a spinner.
  engine::Routine FetchPriceRoutine(std::string shopItemId);
  // Closes, and then takes the player to what the shop sells for good.
  void LeadToShop(std::function<void()> open);
  void WatchAdvert();
  void PayDiamonds();
  // Leaves for the shop's diamonds and comes back, price recoloured, once the shop closes.
  void FetchDiamonds();
  // Grants the offer, once.
  void Take(float secondsWatched);
  void FlyRewards(RewardType kind);

  engine::Ref<ui::Button> closeButton;
  engine::Ref<ui::Text> title;
  engine::Ref<ui::Text> description;
  engine::Ref<ui::Text> amount;
  // Stands alone for the kinds that show no amount.
  engine::Ref<ui::Text> descriptionOnly;
  engine::Ref<engine::Object> durationIcon;
  engine::Ref<ui::Text> durationText;
  // One for each kind, in the order of their numbers from Movement on.
  std::vector<engine::Ref<engine::Object>> kindIcons;
  engine::Ref<ui::Text> diamondDuration;
  engine::Ref<ui::Text> advertDuration;
  engine::Ref<ui::Button> advertButton;
  engine::Ref<ui::Button> diamondButton;
  engine::Ref<ui::Text> diamondPrice;
  engine::Color DiamondActiveColor;
  engine::Color DiamondInActiveColor;
  // Points at the permanent form of the boost, where the shop sells one.
  engine::Ref<engine::Object> purchaseArea;
  // One for each kind that the shop sells for good, in the order of their numbers from Movement on.
  std::vector<engine::Ref<ui::Image>> purchaseIcons;
  engine::Ref<ui::Text> purchaseDescription;
  // Buys the permanent form straight from the app store.
  engine::Ref<ui::Button> purchaseButton;
  engine::Ref<ui::Text> purchasePrice;
  engine::Ref<engine::Object> purchaseLoading;
  // Opens the shop where it sells the permanent form.
  engine::Ref<ui::Button> shopButton;
  engine::Ref<ui::Text> shopLabel;

  AdBufferPayload offer;
  int price = 0;
  engine::Task priceWait;
  engine::Subscription leaving;
  engine::Subscription backFromShop;
};

}  // namespace Tolvane::AdBuffer
