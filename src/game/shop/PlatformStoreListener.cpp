/*
 * Stands between the app store and the game. Init hands the product list to the store, and the
 * store's answers come back through callbacks that pass them to the public On... handlers. A
 * purchase runs from BuyProductId to OnPurchaseDelivered and reaches Confirm only when the handler
 * reports the order settled. BuyProductId refuses until the store's ready callback has set
 * `initialized`, which happens just before the price map is filled. The handlers are looked up
 * when an answer arrives, so they may be set after Init, and an empty one is skipped.
 */
#include "game/shop/PlatformStoreListener.h"

#include "engine/core/Log.h"
#include "game/services/Platform.h"
#include "game/util/Debug.h"

namespace Ovra::Store {

using Tolvane::Answer;
using Tolvane::Platform;

void PlatformStoreListener::Init(const std::vector<std::string>& consumableIds,
                                 const std::vector<std::string>& nonConsumableIds,
                                 const std::vector<std::string>& subscriptionIds,
                                 const std::function<double(const std::string&)>& listed, platform::StoreStage stage) {
  std::vector<platform::StoreProduct> products;
  // `listed` is called here, once for each product, and is not kept after Init returns.
  for (const std::string& id : consumableIds) products.push_back({id, platform::ProductKind::Consumable, listed(id)});
  for (const std::string& id : nonConsumableIds) {
    products.push_back({id, platform::ProductKind::NonConsumable, listed(id)});
  }
  (void)subscriptionIds;  // none is sold
  // Cleared so that a second Init does not list ids twice. The ids are copied before `products` is
  // moved into Start, because the ready callback needs them later.
  _storeItemIapIdList.clear();
  for (const platform::StoreProduct& product : products) _storeItemIapIdList.push_back(product.id);
  engine::Log::Info(engine::Format("IAP Initialize with {0} consumable, {1} non-consumable, {2} subscription",
                                   consumableIds.size(), nonConsumableIds.size(), subscriptionIds.size()));

  platform::AppStore::Listener answers{
      Answer(*this, [this](const platform::StoreOrder& order) { OnPurchaseDelivered(order); }),
      Answer(*this,
             [this](const std::string& storeId, const std::string& reason) {
               if (OnBuyProductFail) OnBuyProductFail(storeId, reason);
               engine::Log::Info(engine::Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                                                storeId, reason));
             }),
      Answer(*this, [this](const std::string& storeId) {
        engine::Log::Info("StoreIAPManager OnDeferredPurchase product id " + storeId);
        if (OnBuyProductDeferred) OnBuyProductDeferred(storeId);
      })};
  Platform().appStore.Start(
      std::move(products), std::move(stage), std::move(answers),
      Answer(*this,
             [this] {
               engine::Log::Info("StoreIAPManager OnInitialized");
               initialized = true;
               // Without this, a second ready answer would find its ids already in the map, report
               // them as listed twice and keep the old prices.
               StoreItemIAPIdToPriceStrDict.clear();
               for (const std::string& id : _storeItemIapIdList) {
                 const std::string price = Platform().appStore.PriceText(id);
                 // An id without a price text gets no entry, and a repeated id keeps its first
                 // price. For the ids a, b, a where b has no price, the map ends with a alone,
                 // after two log lines. One bad product does not hold up the others.
                 if (price.empty() || StoreItemIAPIdToPriceStrDict.contains(id)) {
                   engine::Log::Info(engine::Format("Get store item {0} localizedPrice error : {1}", id,
                                                    price.empty() ? "no such product" : "listed twice"));
                   continue;
                 }
                 StoreItemIAPIdToPriceStrDict[id] = price;
               }
               // Comes last, so that the handler can already read the prices and place orders.
               if (OnInitializedComplete) OnInitializedComplete();
             }),
      [](const std::string& reason) {
        // A failed start is only logged. If no start has succeeded, BuyProductId goes on answering
        // IAPManagerNotInitialized.
        Tolvane::Debug::LogError("OnInitializeFailed InitializationFailureReason: " + reason);
      });
}

// Both refusals call OnBuyProductFail before this method returns, so a caller must be ready for
// the answer inside its own call.
void PlatformStoreListener::BuyProductId(const std::string& storeId, const std::string& note) {
  if (!initialized) {
    engine::Log::Info("BuyProductID FAIL. Not initialized.");
    if (OnBuyProductFail) OnBuyProductFail(storeId, "IAPManagerNotInitialized");
    return;
  }
  if (!Platform().appStore.IsAvailable(storeId)) {
    const std::string reason =
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase";
    engine::Log::Info(reason);
    if (OnBuyProductFail) OnBuyProductFail(storeId, reason);
    return;
  }
  engine::Log::Info(engine::Format("Purchasing product asynchronously: '{0}'", storeId));
  Platform().appStore.Buy(storeId, note);
}

// Either callback may be empty. Both are copied into the answers, so they outlive this call.
void PlatformStoreListener::RestoringTransactions(std::function<void()> successCallBack,
                                                  std::function<void()> failCallBack) {
  engine::Log::Info("StoreIAPManager RestoreTransactions Invoke");
  Platform().appStore.Restore(
      Answer(*this,
             [successCallBack] {
               engine::Log::Info("StoreIAPManager RestoreTransactions Invoke Success");
               if (successCallBack) successCallBack();
             }),
      Answer(*this, [failCallBack](const std::string& message) {
        engine::Log::Info("StoreIAPManager RestoreTransactions Invoke failed, errMsg: " + message);
        if (failCallBack) failCallBack();
      }));
  engine::Log::Info("StoreIAPManager RestoreTransactions Invoke End");
}

void PlatformStoreListener::OnPurchaseDelivered(const platform::StoreOrder& order) {
  const Delivery delivery{order.productId, order.transactionId, order.restored, order.paidAt, order.note};
  bool settled = false;
  try {
    // An unset handler counts as not settled, so an order that nothing has processed is not
    // confirmed.
    settled = OnBuyProductSuccess && OnBuyProductSuccess(delivery);
  } catch (const std::exception& error) {
    Tolvane::Debug::LogError(engine::Format("IAP Process Failed:{0},{1}", error.what(), ""));
    if (OnBuyProductFail) OnBuyProductFail(delivery.storeId, "ProcessBuyFailed");
    // Returning here keeps the order from Confirm even if the handler did part of its work before
    // throwing. A handler must therefore cope with meeting the same transactionId again.
    return;
  }
  if (settled) Confirm(delivery);
}

// Only the transaction id is used, so a caller that kept nothing else of the order can still
// confirm it.
void PlatformStoreListener::Confirm(const Delivery& delivery) { Platform().appStore.Confirm(delivery.transactionId); }

void PlatformStoreListener::ForgetAccount() { Platform().appStore.ForgetAccount(); }

}  // namespace Ovra::Store
