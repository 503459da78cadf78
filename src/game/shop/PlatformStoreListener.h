#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/AppStore.h"

namespace Ovra::Store {

// A paid order as the store hands it over.
struct Delivery {
  std::string storeId;
  std::string transactionId;
  bool restored = false;
  std::int64_t paidAt = 0;  // the store's time of payment in milliseconds, 0 when it gives none
  std::string note;         // what the game wrote on the order as it placed it
};

// The game's one listener on the app store: registers the products, keeps their prices, and passes the store's
// answers on. The store's own ids are used throughout.
class PlatformStoreListener final : public engine::Tracked {
 public:
  // Answers whether the order is settled, and is then confirmed. False or throwing leaves it unconfirmed: the store
  // delivers it again at the next start, or the game confirms it later itself.
  std::function<bool(const Delivery&)> OnBuyProductSuccess;
  std::function<void(const std::string& storeId, const std::string& reason)> OnBuyProductFail;
  std::function<void()> OnInitializedComplete;
  std::function<void(const std::string& storeId)> OnBuyProductDeferred;

  // `listed` gives the price in dollars that the store console lists each product at.
  void Init(const std::vector<std::string>& consumableIds, const std::vector<std::string>& nonConsumableIds,
            const std::vector<std::string>& subscriptionIds, const std::function<double(const std::string&)>& listed,
            platform::StoreStage stage);
  bool IsInitialized() const { return initialized; }
  void BuyProductId(const std::string& storeId, const std::string& note = {});
  void RestoringTransactions(std::function<void()> successCallBack, std::function<void()> failCallBack);
  void Confirm(const Delivery& delivery);
  void ForgetAccount();

  std::map<std::string, std::string> StoreItemIAPIdToPriceStrDict;

 private:
  void OnPurchaseDelivered(const platform::StoreOrder& order);

  std::vector<std::string> _storeItemIapIdList;
  bool initialized = false;
};

}  // namespace Ovra::Store
