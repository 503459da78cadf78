#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/persistence/StoreDataGlobal.h"
#include "game/shop/PlatformStoreListener.h"
#include "game/shop/ShopItem.h"
#include "game/util/Singleton.h"

namespace Tolvane {
struct IAPConfig;
}

namespace Tolvane::IAP {

class StoreDialog;

// Every purchase for real money. One is in flight at a time, behind an overlay that takes all input. What a shop
// purchase will grant is saved before the store is asked, and written on the order too, for a save taken since that
// no longer holds it. A paid order is confirmed to the store only once its grant is on disk, so an order is granted
// exactly once whenever the game stops.
class IAPManager final : public Ovra::Util::DontDestroySingleton<IAPManager> {
 public:
  using Callback = std::function<void()>;

  static void Describe(engine::Fields<IAPManager>& fields);

  bool IsIAPinitialized() const { return listener && listener->IsInitialized(); }
  // Throws std::invalid_argument "Cannot Find IAPConfig with ID: " for a product id without a row.
  std::string FetchProductPrice(const std::string& productId) const;
  // `shopItemListItem` is what the purchase grants; a pass track has none and is granted by its product flags.
  // The success callback runs once the grant is saved; the failure one on a cancel, a failure, or the OK of the
  // alert that a deferred order shows. Throws as FetchProductPrice does, having started nothing.
  void PurchaseProduct(const std::string& productId, Callback onBuySuccess, Callback onBuyFailed,
                       const ShopItemListItem* shopItemListItem = nullptr);
  void RestoreIAP(Callback successCallBack, Callback failCallBack);
  bool IsPurchaseInFlight() const { return inFlight.has_value(); }

  // Drawn at sort order 32767 while a purchase is in flight.
  engine::Ref<engine::Object> canvas;
  // The store's own question, drawn above the overlay.
  engine::Ref<StoreDialog> storeDialog;

 private:
  struct InFlight {
    std::string storeId;  // only answers about this product settle the purchase
    Callback onBuySuccess;
    Callback onBuyFailed;
  };

  void OnWake() override;
  void InitStore();

  bool OnBuyProductSuccess(const Ovra::Store::Delivery& delivery);
  void OnBuyProductFailed(const std::string& storeId, const std::string& reason);
  void OnBuyProductDeferred(const std::string& storeId);
  // A pass track that an order has just made the player's, and whether it ended the adverts with it.
  struct TrackGiven {
    StoreDataGlobal::PassTrack track = StoreDataGlobal::PassTrack::Free;
    bool endedAdverts = false;
  };

  void RecordNonCusumablePurchase(const IAPConfig& row);
  static std::optional<TrackGiven> OnRestoreSet(const IAPConfig& row, bool isShopItemGranted);
  static std::optional<TrackGiven> GrantPassTrack(const IAPConfig& row);
  void ShowTrackBought(const TrackGiven& given);
  engine::Routine ShowOnTheCard(std::string shown, std::vector<ShopItemContent> gave);
  void OnReportPurchaseSuccess(const IAPConfig& row, const std::string& transactionId, int storeIdx, int diamondsBefore,
                               bool wasFirstPurchase);
  static void UpdateUI(int storeIdx, const ShopItem& shopItem);
  void DeliverHeldOrders();
  std::optional<InFlight> TakeInFlight(const std::string& storeId);
  void ShowOverlay(bool shown);

  std::unique_ptr<Ovra::Store::PlatformStoreListener> listener;
  std::optional<InFlight> inFlight;
  // Orders paid before any store was live: granted when the first store scene starts, confirmed after.
  std::deque<Ovra::Store::Delivery> heldOrders;
};

}  // namespace Tolvane::IAP

namespace Tolvane {
using IAP::IAPManager;
}
