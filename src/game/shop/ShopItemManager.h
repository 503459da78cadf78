#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"
#include "game/events/ActivityPeriodConfig.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopPanelConfigSO.h"

namespace Tolvane {

class RawShopItemDatabase;
struct RawShopItemConfig;

// The shop's catalogue and every rule of buying from it: what an entry costs, whether it can be bought now, what a
// purchase grants, and which packs are on offer. Made once per process; it holds no scene object and reads the
// current store and the save at each call.
class ShopItemManager final : public engine::Tracked {
 public:
  enum class PurchaseResult { Success = 0, Failed = 1, AD_WatchFailed = 2, ReachLimit = 3 };
  using PurchaseCallback = std::function<void(const ShopItem&, PurchaseResult)>;

  // What the screens lend the purchase flow. Any of them may be missing; each must answer within its call.
  struct Presentation {
    // Closes the pack popup and the shop window.
    std::function<void()> closeShopPanels;
    // Shows the result panel, which calls `claimed` once, however it is closed.
    std::function<void(const ShopItem&, const std::vector<ShopItemContent>& contents, PurchaseResult,
                       std::function<void()> claimed)>
        openResultPanel;
    // Flies the entry's icons to the HUD, whose counters catch up as they land.
    std::function<void(const ShopItem&)> playCollectEffect;
  };

  // Made by the global configuration as it wakes. Null before.
  static ShopItemManager* Instance();
  // Replaces the one there was.
  static ShopItemManager& Make();
  // One entry from its row. Throws engine::FormatError for a kind or a number that the row cannot hold.
  static ShopItem BuildShopItem(const RawShopItemConfig& row);
  static ShopPanelConfigSO& shopPanelConfigSO();
  static ShopSaveData& ShopSaveData();

  // The catalogue, built once. Throws engine::FormatError naming the row and what was expected.
  void InitAfterGlobalConfig(const RawShopItemDatabase& rawShopItemDatabase);
  void InitAfterGlobalPersistenceData() { UpdateAllShopItemContent(); }
  void InitAfterSceneLoad();
  // Trims from each entry what the player already owns.
  void UpdateAllShopItemContent();

  ShopItem* GetShopItemByID(const std::string& id);
  const std::vector<ShopItem>& ShopItems() const { return shopItems; }
  void ShowShop() { ShopSaveData().CanShowShop = true; }

  // Purchases. The callback is called once for every call that reaches a result.
  void Purchase(ShopItem& shopItem, PurchaseCallback purchaseResultCallback = {}, bool forceFree = false);
  // Grants the entry's contents to the store of the item, logs it for the limits and saves; true once that is on disk
  // (never inside PersistenceData::SaveTogether, whose end writes it). Throws, having changed nothing, when the grant
  // cannot be made.
  static bool ProcessPurchaseSuccessShopItem(const ShopItemListItem& shopItemListItem);
  // The presentation of a store purchase that was granted while its caller waited.
  void OnPurchaseResult(ShopItem& shopItem, PurchaseResult result, const PurchaseCallback& callback,
                        bool isCallProcessPurchaseSuccessShopItem);
  void RecordLastPurchaseShopItemBeforePurchaseContents(const ShopItem& shopItem) {
    lastPurchaseShopItemBeforePurchaseContents = shopItem.contents;
  }
  std::vector<ShopItemContent> lastPurchaseShopItemBeforePurchaseContents;
  Presentation presentation;

  // Limits
  bool HasReachPurchaseLimit(const ShopItem& shopItem);
  bool HasReachPurchaseLimit(const std::vector<std::string>& shopItemIDs);
  static void OnPurchaseSuccessSetPurchaseLimit(const ShopItem& shopItem, int storeIdx);
  bool IsVIPManagerAndReachPurchaseLimit(const ShopItem& shopItem) const;
  bool IsCleanBotAndHasReachPurchaseLimit(const ShopItem& shopItem) const;
  static bool IsNoadsButHasPurchaseRemoveAD(const ShopItem& shopItem);
  static bool IsPermanentIncreaseHasPurchase(const ShopItem& shopItem);
  static bool HasPurchasePackageGroup(const std::string& groupID);
  static void AddPurchasePackageGroup(const std::string& groupID);
  static bool HasPurchaseThisShopItemInStore(const ShopItem& shopItem, int storeIndex);
  static bool HasPurchaseThisShopItemInAnyStore(const ShopItem& shopItem);
  static bool HasPurchaseThisShopItemInFestivalStore(const ShopItem& shopItem, int storeIndex);
  static int GetWatchADNum(const std::string& shopItemID);
  static void SetWatchADNum(const std::string& shopItemID, int num);
  static bool IsTodayFreeShopItemHasGot(const std::string& id);
  static void SetTodayFreeShopItemHasGot(const std::string& id);
  bool ShouldShowDailyFreeAlert() const;

  // Amounts fixed when a pack is offered
  static int64_t GetShopItemCashMultiplyStaticValue(const std::string& shopItemId, int currentStoreIndex);
  void SetShopItemCashMultiplyStaticValue(const std::string& shopItemId, float adReward, int storeIndex);

  // The default packs
  void OnUnlock();
  void UpdateDefaultPackPerSec();
  void UpdateDefaultPackAfterPurchase();
  void UpdateDefaultPackAfterUnlock();
  const ShopPanelConfigSO::DefaultPackConfig& GetDefaultPackConfig() const;
  static std::optional<ActivityPeriodConfig::SpecialEventPeriod> GetCurrentSpecialEventPeriod();
  int GetDefaultPackSequenceConfigIndex();
  int GetDefaultPackRandomLoopConfigIndex();
  std::vector<ShopItem*>& GetCurrentAvaliableDefaultPackShopItemsOnTopUI(std::vector<ShopItem*>& list);
  bool IsCurrentDefaultPackHasInfinityTime(const std::string& shopItemId);
  std::string GetCurrentDefaultPackLeftTime(const std::string& shopItemId);

  // Starter and new-area packs
  std::optional<std::string> GetCurrentAvaliableStartPackShopItemId();
  std::optional<std::string> GetCurrentAvaliableUnlockNewAreaPack();
  bool IsCurrentAvaliableUnlockNewAreaPassTimeWithinRange(int rangeSec);
  std::string GetCurrentAvaliableUnlockNewAreaLeftTime();
  void OnEnterNewStoreUpdateNewAreaPack();
  void OnUnlockUpdateNewAreaPack();
  void UpdateUnlockNewAreaPack();
  static void AfterPurchaseUnlockNewAreaPack(const std::string& shopItemId);
  bool IsShopItemUnlockNewAreaPack(const std::string& shopItemId) const {
    return IsShopItemUnlockNewAreaPackStatic(shopItemId);
  }
  static bool IsShopItemUnlockNewAreaPackStatic(const std::string& shopItemId);

  // Sequence packs and cash offers
  std::vector<ShopItem*>& GetCurrentAvalibleSequencePackShopItems(std::vector<ShopItem*>& list);
  static std::vector<ShopItem*>& GetCurrentAvalibleSequencePackShopItemsOnTopUI(std::vector<ShopItem*>& list);
  std::vector<ShopItem*>& GetCashOffer(std::vector<ShopItem*>& list);
  static bool IsCashOfferAvailable();
  static std::string GetCashOfferLeftTime();
  static void BeginNewCashOffer();

  static std::string GetTimeString(engine::TimeSpan span);

  // Price texts
  static std::string GetShopItemRealMoneyString(const std::string& iapId);
  static bool HasLoadIAPPrice(const std::string& iapId);
  std::string GetShopItemOriginalPriceString(const ShopItem& shopItem);
  static std::string GetOriginalPrice(const std::string& discountedPriceStr, float discount);
  // Throws std::invalid_argument "Invalid price format" for a text without digits.
  static double ParsePrice(const std::string& priceStr, std::string& currencySymbol);
  static std::string FormatPrice(double price, const std::string& currencySymbol);

  // Original store prices, computed once for each price and discount.
  struct OriginalPriceCache {
    std::map<std::string, std::string> texts;
  };

  std::vector<ShopItem*> allPatrolShopItems;
  std::vector<ShopItem*> allManagerShopItems;
  std::vector<ShopItem*> allCleanBotShopItems;

 private:
  ShopItemManager();
  void GotoWatchAD(ShopItem& shopItem, PurchaseCallback callback);
  void GotoIAPurchase(ShopItem& shopItem, PurchaseCallback callback);
  void PickLoop();
  void ArmNewAreaPack(const std::string& shopItemId);
  bool IsDefaultPackStepStarted(const ShopPanelConfigSO::DefaultPackSequenceConfig& step) const;
  std::optional<engine::TimeSpan> DefaultPackLeft(const std::string& shopItemId);

  std::vector<ShopItem> shopItems;  // built once: the lists above point into it
};

}  // namespace Tolvane
