#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// The panels of the pack popup. Each offers one pack, keeps itself current once a second while it shows, and closes
// the popup round it when it closes.
namespace Tolvane {

class PackPanelCanvas;
struct ShopItem;

// The view of one pack: its title, what it holds, its price and its buy button.
class PackPanelBase final : public engine::Component {
 public:
  static void Describe(engine::Fields<PackPanelBase>& fields);

  // Draws the pack and gives the buy button one handler: the purchase once the store price is known, else none.
  // False, drawing nothing, when the pack can no longer be bought (as once it is owned): its panel then closes.
  bool Refresh(const std::string& shopItemId);

  engine::Ref<ui::Text> title;
  engine::Ref<ui::Image> picture;
  engine::Ref<ui::Text> buyButtonText;
  engine::Ref<ui::Button> closeButton;
  engine::Ref<ui::Button> buyButton;
  engine::Ref<engine::Object> priceLoadingIcon;
  engine::Ref<engine::Object> LeftTime;
  engine::Ref<ui::Text> LeftTimeText;
  engine::Ref<engine::Object> removeAdReward;
  engine::Ref<ui::Text> removeAdRewardText;
  engine::Ref<engine::Object> tokenReward;
  engine::Ref<ui::Text> tokenRewardText;
  engine::Ref<engine::Object> gemReward;
  engine::Ref<ui::Text> gemRewardText;
  engine::Ref<engine::Object> cashReward;
  engine::Ref<ui::Text> cashRewardText;
  engine::Ref<engine::Object> starReward;
  engine::Ref<ui::Text> starRewardText;
  engine::Ref<engine::Object> addSpeedReward;
  engine::Ref<ui::Text> addSpeedRewardText;
  engine::Ref<engine::Object> addCapacityReward;
  engine::Ref<ui::Text> addCapacityRewardText;
  engine::Ref<engine::Object> trailReward;
  engine::Ref<ui::Text> trailRewardText;
  engine::Ref<engine::Object> discount;
  engine::Ref<ui::Text> discountText;
  engine::Ref<engine::Object> originalPrice;
  engine::Ref<ui::Text> originalPriceText;
};

// What every pack panel does between its opening and its close.
class PackPanel : public engine::Component {
 public:
  static void Describe(engine::Fields<PackPanel>& fields);

  void SetPackPanelCanvas(PackPanelCanvas& host);
  // By its close button, or by its own refresh once its pack has gone.
  void Close();
  bool IsOpen() const;

 protected:
  // Shows it, draws it at once and then every second, and counts a visit to the shop.
  void BeginOpening(const std::string& entrance = {});
  void SetCountdown(bool show, const std::string& text = {}) const;
  // A press of buy, even one that buys nothing yet, means the player took notice.
  void MarkBuyAsOperated();
  virtual void Refresh() = 0;

  engine::Ref<PackPanelBase> packPanelBase;
  engine::Ref<PackPanelCanvas> packPanelCanvas;
  bool isOperated = false;
  float openTime = 0;

 private:
  void OnWake() override;
  // Hidden by the host as well as closed: a hidden panel must not go on refreshing.
  void OnDisable() override;

  engine::Task refreshing;
};

// The first pack of a store, for the stores in its list.
class StarterPackPanel final : public PackPanel {
 public:
  static void Describe(engine::Fields<StarterPackPanel>& fields);

  void Open(const std::string& id);
  bool Serves(int storeIndex) const;

 private:
  void Refresh() override;

  std::vector<int> storeIndexs;
  std::string shopItemId;
};

// Offered for a while after a new area opens, with the time that is left.
class UnlockNewAreaPackPanel final : public PackPanel {
 public:
  void Open(const std::string& id);

 private:
  void Refresh() override;

  std::string shopItemId;
};

// Shows whichever of its packs the schedule offers now, and goes when none is.
class DefaultPackPanel final : public PackPanel {
 public:
  static void Describe(engine::Fields<DefaultPackPanel>& fields);

  void Open();
  // For a player who keeps seeing adverts: when no pack of its list is on offer it falls back to the full-price one.
  void Open2();
  bool Lists(const std::string& id) const;

 private:
  void Refresh() override;
  void Refresh2();
  std::string PickCurrent();

  std::vector<std::string> shopItemIds;
  std::vector<ShopItem*> packShopItems;
  std::string currentShopItemId;
  bool isNoAdsMode = false;
};

class SequencePackPanel final : public PackPanel {
 public:
  static void Describe(engine::Fields<SequencePackPanel>& fields);

  void Open();
  const std::string& ShopItemId() const { return shopItemId; }

 private:
  void Refresh() override;

  std::string shopItemId;
};

// Hires the guard of the store that is open.
class PatrolPackPanel final : public PackPanel {
 public:
  static void Describe(engine::Fields<PatrolPackPanel>& fields);

  void Open();

 private:
  void Refresh() override;
  std::string CurrentId() const;

  std::vector<std::string> shopItemIds;  // by store index
};

// One robot, whose bubble talks the player into it, and the store's bundle of robots beside it.
class CleanBotPanel final : public PackPanel {
 public:
  static void Describe(engine::Fields<CleanBotPanel>& fields);

  void Open(const std::string& id);

 private:
  void Refresh() override;
  void RefreshBundle();
  void PurchaseBundle();

  std::string shopItemId;
  engine::Ref<ui::Text> bubbleText;
  std::vector<std::string> bubbleTextKeys;
  engine::Ref<engine::Object> purchaseBundleParent;
  engine::Ref<ui::Button> purchaseBundleButton;
  engine::Ref<ui::Text> purchaseBundlePriceText;
  engine::Ref<engine::Object> purchaseBundlePriceLoadingIcon;
};

}  // namespace Tolvane
