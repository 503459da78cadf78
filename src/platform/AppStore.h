#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Answer.h"

namespace platform {

enum class ProductKind { Consumable, NonConsumable };

// A product as the game registers it. The store console lists it at `listedDollars`.
struct StoreProduct {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
  double listedDollars = 0;
};

// One paid order. The store delivers it at every start until the game confirms it, each time as it was first delivered.
struct StoreOrder {
  std::string productId;
  std::string transactionId;
  bool restored = false;  // a non-consumable bought earlier, delivered again by a restore
  // When the store was paid, in milliseconds since 1970; 0 when the store does not say. A store that gives two orders
  // one id still tells them apart by this.
  std::int64_t paidAt = 0;
  // What the game wrote on the order as it placed it, handed back with it whatever the game has lost since.
  std::string note;
};

// The store's own confirmation dialog, which the game draws for it above everything else.
struct StoreQuestion {
  std::string productId;
  std::string priceText;
};
enum class StoreChoice { Buy, Cancel, AskLater };

struct StoreStage {
  // Shows the question; `answer` is called once, with the player's choice.
  std::function<void(const StoreQuestion&, std::function<void(StoreChoice)> answer)> ask;
};

// The app store's in-app purchases.
class AppStore {
 public:
  struct Listener {
    std::function<void(const StoreOrder&)> delivered;
    std::function<void(const std::string& productId, const std::string& reason)> failed;
    std::function<void(const std::string& productId)> deferred;  // approval is outstanding
  };

  virtual ~AppStore() = default;

  // Registers the products; `ready` or `failure` follows later. Orders left unconfirmed are delivered after `ready`.
  virtual void Start(std::vector<StoreProduct> products, StoreStage stage, Listener listener, Done ready,
                     TextAnswer failure) = 0;
  virtual bool IsReady() const = 0;
  // The localised price, such as "$0.99"; empty for a product the store does not sell.
  virtual std::string PriceText(const std::string& productId) const = 0;
  virtual bool IsAvailable(const std::string& productId) const = 0;

  // The answer arrives through the listener. `note` stays with the order, and comes back with its delivery.
  virtual void Buy(const std::string& productId, const std::string& note) = 0;
  // The game has granted the order and written that down: the store forgets it, but for what restores need.
  virtual void Confirm(const std::string& transactionId) = 0;
  // Delivers every non-consumable owned, then answers.
  virtual void Restore(Done success, TextAnswer failure) = 0;
  // The player deleted their account: what the store kept on this device for it goes too.
  virtual void ForgetAccount() = 0;
};

}  // namespace platform
