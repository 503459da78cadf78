#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// The cells of the shop window. Some fill themselves from an entry; the others are holders that the window fills.
namespace Tolvane {

class CleanBotStationIconSO;
struct ShopItem;

// An offer with a store price: a permanent upgrade, advert removal or the guard.
class InShopContentPricedItem : public engine::Component {
 public:
  static void Describe(engine::Fields<InShopContentPricedItem>& fields);

  void Refresh(const ShopItem& shopItem);

  engine::Ref<ui::Text> nameText;
  engine::Ref<ui::Image> mainIcon;
  engine::Ref<engine::Object> DiscountIcon;
  engine::Ref<ui::Text> discountText;
  engine::Ref<ui::Button> buyButton;
  engine::Ref<ui::Text> costText;
  engine::Ref<ui::Text> originalCostText;
  engine::Ref<engine::Object> priceLoadingIcon;

 protected:
  void HidePriceExtras() const;
};

class InShopContentCharacterAreaItem final : public InShopContentPricedItem {};
class InShopContentSpecialSkillAreaItem final : public InShopContentPricedItem {};

// A manager is hired through his own popup, so the cell only says "Get" and what he brings.
class InShopContentAreaManagerItem final : public InShopContentPricedItem {
 public:
  static void Describe(engine::Fields<InShopContentAreaManagerItem>& fields);

  void Refresh(const ShopItem& shopItem);

  engine::Ref<engine::Object> content_wakeup;
  engine::Ref<engine::Object> content_addIncome;
  engine::Ref<engine::Object> content_addCustomer;
  engine::Ref<ui::Text> text_wakeup;
  engine::Ref<ui::Text> text_addIncome;
  engine::Ref<ui::Text> text_addCustomer;
};

// A robot is sold for diamonds, so its price needs no store.
class InShopContentCleanBotItem final : public InShopContentPricedItem {
 public:
  static void Describe(engine::Fields<InShopContentCleanBotItem>& fields);

  void Refresh(const ShopItem& shopItem);

  engine::Ref<ui::Image> cleanBotIcon;
  engine::Ref<Tolvane::CleanBotStationIconSO> CleanBotStationIconSO;
};

// Several managers, or several robots, for one price. A slot shows each one still to be had.
class InShopContentBundlePack : public engine::Component {
 public:
  static void Describe(engine::Fields<InShopContentBundlePack>& fields);

  void Refresh(const ShopItem& shopItem);

  engine::Ref<ui::Image> mainIcon;
  engine::Ref<ui::Text> title;
  engine::Ref<ui::Button> buyButton;
  engine::Ref<ui::Text> buyButtonText;
  engine::Ref<engine::Object> PriceLoadingIcon;
  engine::Ref<engine::Object> Discount;
  engine::Ref<engine::Object> OriginalPrice;
  engine::Ref<ui::Text> DiscountText;
  engine::Ref<ui::Text> OriginalPriceText;
  std::vector<engine::Ref<engine::Object>> contents;
  std::vector<engine::Ref<ui::Image>> contentIcons;
  std::vector<engine::Ref<ui::Text>> contentTexts;
};

class InShopContentVIpManagerBundlePack final : public InShopContentBundlePack {
 public:
  static void Describe(engine::Fields<InShopContentVIpManagerBundlePack>& fields);

  engine::Ref<engine::Object> autoWakeUpObj;
};

class InShopContentCleanBotBundlePack final : public InShopContentBundlePack {};

// The guard, the managers and the robots, in rows that grow the area.
class InShopContentCharacterArea final : public engine::Component {
 public:
  static constexpr int MAX_MANAGER_NUM = 4;
  static constexpr int MAX_CLEAN_BOT_NUM = 4;

  static void Describe(engine::Fields<InShopContentCharacterArea>& fields);

  void UpdateHeight();

  engine::Ref<ui::Text> title;
  engine::Ref<InShopContentCharacterAreaItem> patrolItem;
  std::vector<engine::Ref<InShopContentAreaManagerItem>> managerItems;
  std::vector<engine::Ref<InShopContentCleanBotItem>> cleanBotItems;
  int eachRowNum = 3;
  int baseHeight = 0;
  int eachRowHeight = 0;
};

// One pack: what it holds, its price and, for some, how long it is on offer.
class InShopContentPack final : public engine::Component {
 public:
  static void Describe(engine::Fields<InShopContentPack>& fields);

  engine::Ref<ui::Text> title;
  engine::Ref<ui::Image> picture;
  engine::Ref<ui::Button> buyButton;
  engine::Ref<ui::Text> buyButtonText;
  engine::Ref<engine::Object> removeAdReward;
  engine::Ref<engine::Object> gemReward;
  engine::Ref<engine::Object> tokenReward;
  engine::Ref<engine::Object> addCapacityReward;
  engine::Ref<engine::Object> addSpeedReward;
  engine::Ref<engine::Object> cashReward;
  engine::Ref<engine::Object> starReward;
  engine::Ref<ui::Text> removeAdRewardText;
  engine::Ref<ui::Text> gemRewardText;
  engine::Ref<ui::Text> tokenRewardText;
  engine::Ref<ui::Text> addCapacityRewardText;
  engine::Ref<ui::Text> addSpeedRewardText;
  engine::Ref<ui::Text> cashRewardText;
  engine::Ref<ui::Text> starRewardText;
  engine::Ref<engine::Object> trailReward;
  engine::Ref<ui::Text> trailRewardText;
  engine::Ref<engine::Object> Discount;
  engine::Ref<engine::Object> LeftTime;
  engine::Ref<engine::Object> OriginalPrice;
  engine::Ref<engine::Object> PriceLoadingIcon;
  engine::Ref<ui::Text> DiscountText;
  engine::Ref<ui::Text> LeftTimeText;
  engine::Ref<ui::Text> OriginalPriceText;
};

// A pack cell that shows whichever of its packs the schedule offers now.
class InShopContentPackDefaultPack final : public engine::Component {
 public:
  static void Describe(engine::Fields<InShopContentPackDefaultPack>& fields);

  engine::Ref<InShopContentPack> inShopContentPack;
  std::vector<std::string> shopItemIds;
  bool shouldHideIfNotAvailableOnTopUI = false;
};

class InShopContentSpecialSkillArea final : public engine::Component {
 public:
  static void Describe(engine::Fields<InShopContentSpecialSkillArea>& fields);

  engine::Ref<ui::Text> title;
  std::string noadsShopItemID;
  std::string speedShopItemID;
  std::string capacityShopItemID;
  engine::Ref<InShopContentSpecialSkillAreaItem> noadsItem;
  engine::Ref<InShopContentSpecialSkillAreaItem> speedItem;
  engine::Ref<InShopContentSpecialSkillAreaItem> capacityItem;
};

class InShopContentMoneyAreaItem final : public engine::Component {
 public:
  static void Describe(engine::Fields<InShopContentMoneyAreaItem>& fields);

  engine::Ref<ui::Text> amountText;
  engine::Ref<engine::Object> DiccountIcon;
  engine::Ref<ui::Text> discountText;
  engine::Ref<ui::Image> moneyIcon;
  engine::Ref<ui::Button> buyButton;
  engine::Ref<ui::Text> costText;
  engine::Ref<ui::Text> originalCostText;
  engine::Color GemEnoughColor;
  engine::Color GemNotEnoughColor;
};

class InShopContentMoneyArea final : public engine::Component {
 public:
  static void Describe(engine::Fields<InShopContentMoneyArea>& fields);

  engine::Ref<ui::Text> title;
  engine::Ref<ui::Text> newOffersText;
  engine::Ref<ui::Text> newOffersTimeText;
  std::vector<engine::Ref<InShopContentMoneyAreaItem>> inShopContentMoneyAreaItems;
};

class InShopContentGemAreaItem final : public engine::Component {
 public:
  static void Describe(engine::Fields<InShopContentGemAreaItem>& fields);

  engine::Ref<ui::Text> amountText;
  engine::Ref<engine::Object> popularImage;
  engine::Ref<ui::Text> popularText;
  engine::Ref<engine::Object> bestOfferImage;
  engine::Ref<ui::Text> bestOfferText;
  engine::Ref<ui::Text> costText;
  engine::Ref<engine::Object> priceLoadingIcon;
  engine::Ref<ui::Image> gemIcon;
  engine::Ref<ui::Button> buyButton;
};

class InShopContentGemArea final : public engine::Component {
 public:
  static void Describe(engine::Fields<InShopContentGemArea>& fields);

  engine::Ref<ui::Text> title;
  std::vector<engine::Ref<InShopContentGemAreaItem>> inShopContentGemAreaItems;
};

class InShopContentDailyAreaItem final : public engine::Component {
 public:
  static void Describe(engine::Fields<InShopContentDailyAreaItem>& fields);

  engine::Ref<engine::Object> normalObject;
  engine::Ref<engine::Object> waitingObject;
  engine::Ref<ui::Text> amountText;
  engine::Ref<ui::Text> LeftText;
  engine::Ref<ui::Text> freeText;
  engine::Ref<engine::Object> tokenIcon;
  engine::Ref<engine::Object> gemIcon;
  engine::Ref<engine::Object> moneyIcon;
  engine::Ref<ui::Button> buyButton;
  engine::Ref<engine::Object> playAD;
  engine::Ref<ui::Text> waitingText;
  engine::Ref<ui::Text> countdownText;
};

class InShopContentDailyArea final : public engine::Component {
 public:
  static void Describe(engine::Fields<InShopContentDailyArea>& fields);

  engine::Ref<ui::Text> title;
  engine::Ref<engine::Object> alert;
  std::vector<engine::Ref<InShopContentDailyAreaItem>> inShopContentDailyAreaItems;
};

// A pack looks the same wherever it is offered or given: its picture is the shop's icon for its entry, where the
// shop's table names one, and otherwise the one that the view was made with.
void ShowShopItemPicture(const engine::Ref<ui::Image>& picture, const std::string& shopItemId);

// Cells leave out the parts they do not need, so these skip an element that is not there.
void SetActive(const engine::Ref<engine::Object>& object, bool active);
void ShowText(const engine::Ref<ui::Text>& text, const std::string& value);
void HideText(const engine::Ref<ui::Text>& text);

}  // namespace Tolvane
