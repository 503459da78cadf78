#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AppStore.h"
#include "platform/SaveFileStore.h"
#include "platform/local/Switchboard.h"

namespace platform::local {

// A store that takes no money. It asks the player through the game's dialog, or answers as its mode says, and keeps
// its orders in the data folder as carefully as the saves are kept: an order it has been paid for is delivered at
// every start until the game confirms it, and a deferred one is asked about again. Its transaction ids are random, as
// a real store's are unique: no other data folder, deleted account or older copy of the book gives one of them again.
class LocalAppStore final : public AppStore {
 public:
  enum class Mode { Ask, Succeed, Fail, Defer, Hang };

  // The network line decides whether the store can be reached at all.
  LocalAppStore(Switchboard& switchboard, SaveFileStore& files);

  // Throws std::invalid_argument, naming the choices.
  static Mode ParseMode(std::string_view name);
  void SetMode(Mode mode);

  void Start(std::vector<StoreProduct> products, StoreStage stage, Listener listener, Done ready,
             TextAnswer failure) override;
  bool IsReady() const override { return ready; }
  std::string PriceText(const std::string& productId) const override;
  bool IsAvailable(const std::string& productId) const override;
  void Buy(const std::string& productId, const std::string& note) override;
  void Confirm(const std::string& transactionId) override;
  void Restore(Done success, TextAnswer failure) override;
  void ForgetAccount() override;

  // Orders paid in this data folder, and those still waiting for the game or for approval.
  int PaidCount() const { return book.paid; }
  // Counts that a store's console would show; books written before it kept them leave out what they hold.
  const std::map<std::string, int>& PaidByProduct() const { return book.paidFor; }
  int PendingCount() const { return static_cast<int>(book.orders.size()); }
  int UnconfirmedCount() const { return static_cast<int>(std::ranges::count(book.orders, Stage::Paid, &Order::stage)); }

  static constexpr char kFileName[] = "store_orders";

 private:
  enum class Stage { Deferred, Paid };
  struct Order {
    std::string productId;
    std::string transactionId;
    Stage stage = Stage::Paid;
    std::int64_t paidAt = 0;  // 0 while deferred, and in books written before the store kept it
    std::string note;

    bool operator==(const Order&) const = default;
  };
  struct Book {
    int paid = 0;
    int issued = 0;                      // transaction ids handed out, kept for the count alone
    std::map<std::string, int> paidFor;  // orders paid, by product
    std::vector<Order> orders;           // not yet confirmed
    std::vector<std::string> owned;      // non-consumables, for restores
  };

  const StoreProduct* Find(const std::string& productId) const;
  std::string NewTransactionId(std::string_view kind);
  // A new order, or with `deferredId` one that waited for approval, which keeps its own note.
  void Settle(const std::string& productId, const std::string& note, StoreChoice choice,
              const std::optional<std::string>& deferredId);
  void AskAgain(const Order& deferred);
  void Answer(const std::string& productId, std::function<void(StoreChoice)> answer);
  void Deliver(const Order& order, bool restored);
  void Load();
  // Throws when the text is not an order book as Write leaves it.
  static Book ReadBook(const std::string& text);
  void Write();

  Switchboard& switchboard;
  SaveFileStore& files;
  Mode mode = Mode::Ask;
  std::vector<StoreProduct> products;
  StoreStage stage;
  Listener listener;
  Book book;
  bool ready = false;
  bool asking = false;
  std::vector<std::function<void()>> waitingForAnswer;  // what a hanging store holds until its mode changes
};

}  // namespace platform::local
