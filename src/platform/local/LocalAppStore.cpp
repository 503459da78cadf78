/*
 * Plays an app store whose orders live in a book that is kept in memory and written through the
 * save file store. Buy and AskAgain both ask for a choice through Answer, and Settle applies it to
 * the book, writes the book and then tells the listener. Paid orders remain in the book until
 * Confirm removes them, so Start can deliver them again. Start must come first, as it supplies the
 * products, the dialog and the listener and loads the book.
 */
#include "platform/local/LocalAppStore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform::local {
namespace {

std::string Dollars(double amount) {
  char text[32];
  std::snprintf(text, sizeof text, "$%.2f", std::round(amount * 100) / 100);
  return text;
}

// One of the book's counts, 0 when it is not written.
int CountIn(const nlohmann::json& book, const char* key) {
  if (!book.contains(key)) return 0;
  const nlohmann::json& count = book.at(key);
  // The upper bound is checked before get<int>, which would otherwise narrow a larger number
  // silently.
  if (!count.is_number_integer() || count < 0 || count > std::numeric_limits<int>::max()) {
    throw std::invalid_argument(std::string("the order book's ") + key + " is not a count");
  }
  return count.get<int>();
}

// The store's own clock, which the game's simulated time does not move.
std::int64_t MillisecondsNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// True for an order waiting for approval, false for one paid for.
bool IsDeferredStage(const nlohmann::json& name) {
  // A stage that is not a text equals neither name, so it ends in the exception as well.
  if (name == "paid") return false;
  if (name == "deferred") return true;
  throw std::invalid_argument("an order of the book is at a stage that the store never writes: " + name.dump());
}

std::int64_t PaidAtIn(const nlohmann::json& order) {
  if (!order.contains("paidAt")) return 0;
  const nlohmann::json& time = order.at("paidAt");
  if (!time.is_number_integer() || time < 0) throw std::invalid_argument("an order of the book has no time of payment");
  return time.get<std::int64_t>();
}

}  // namespace

LocalAppStore::LocalAppStore(Switchboard& switchboard, SaveFileStore& files) : switchboard(switchboard), files(files) {}

LocalAppStore::Mode LocalAppStore::ParseMode(std::string_view name) {
  if (name == "ask") return Mode::Ask;
  if (name == "succeed") return Mode::Succeed;
  if (name == "fail") return Mode::Fail;
  if (name == "defer") return Mode::Defer;
  if (name == "hang") return Mode::Hang;
  throw std::invalid_argument("The store's mode is ask, succeed, fail, defer or hang, not \"" + std::string(name) +
                              "\"");
}

// Leaving Hang asks every held question again under the new mode. The list is swapped out first,
// so a question that is held again while this loop runs goes into a fresh list, not the one being
// walked.
void LocalAppStore::SetMode(Mode newMode) {
  mode = newMode;
  if (mode == Mode::Hang) return;
  std::vector<std::function<void()>> held;
  held.swap(waitingForAnswer);
  for (auto& ask : held) ask();
}

void LocalAppStore::Start(std::vector<StoreProduct> registered, StoreStage lentStage, Listener answers, Done onReady,
                          TextAnswer failure) {
  products = std::move(registered);
  stage = std::move(lentStage);
  listener = std::move(answers);
  Load();
  // When the store cannot be reached, `ready` is not set and no order is delivered or asked about.
  // Otherwise the game hears that the store is ready before its old orders are handled.
  switchboard.Post(Line::Network, [this, onReady, failure](bool reached) {
    if (!reached) return failure("the store cannot be reached");
    ready = true;
    onReady();
    for (const Order& order : book.orders) {
      order.stage == Stage::Paid ? Deliver(order, false) : AskAgain(order);
    }
  });
}

// The pointer leads into `products`, so it holds until Start replaces that list.
const StoreProduct* LocalAppStore::Find(const std::string& productId) const {
  const auto product = std::ranges::find(products, productId, &StoreProduct::id);
  return product == products.end() ? nullptr : &*product;
}

// Empty for an unknown product, and for every product until the store is ready.
std::string LocalAppStore::PriceText(const std::string& productId) const {
  const StoreProduct* product = ready ? Find(productId) : nullptr;
  return product ? Dollars(product->listedDollars) : std::string();
}

bool LocalAppStore::IsAvailable(const std::string& productId) const { return ready && Find(productId); }

std::string LocalAppStore::NewTransactionId(std::string_view kind) {
  ++book.issued;
  std::random_device entropy;
  // random_device gives 32 bits a call, so a half is 64 bits and an id carries 128, written as 32
  // hex digits after the kind, as in "LOCAL-" or "RESTORED-".
  const auto half = [&entropy] { return std::uint64_t{entropy()} << 32 | entropy(); };
  return fmt::format("{}-{:016x}{:016x}", kind, half(), half());
}

void LocalAppStore::Buy(const std::string& productId, const std::string& note) {
  if (!IsAvailable(productId)) {
    // The refusal is posted like the other answers, so the listener is not called from within Buy.
    switchboard.Post(Line::Network, [this, productId](bool) { listener.failed(productId, "ProductUnavailable"); });
    return;
  }
  Answer(productId, [this, productId, note](StoreChoice choice) { Settle(productId, note, choice, std::nullopt); });
}

void LocalAppStore::AskAgain(const Order& deferred) {
  // The id is copied and the order looked up again on the answer, because by then the book may
  // have changed and the reference may no longer hold.
  const std::string id = deferred.transactionId;
  Answer(deferred.productId,
         [this, productId = deferred.productId, id](StoreChoice choice) { Settle(productId, {}, choice, id); });
}

void LocalAppStore::Answer(const std::string& productId, std::function<void(StoreChoice)> answer) {
  switch (mode) {
    case Mode::Ask:
      // Without a dialog to ask, this mode falls through and ends as a purchase below.
      if (stage.ask) return stage.ask({productId, PriceText(productId)}, std::move(answer));
      break;
    case Mode::Hang:
      // What is held is the whole question, not a choice, so the mode in force at its release
      // decides the answer.
      waitingForAnswer.push_back([this, productId, answer] { Answer(productId, answer); });
      return;
    default:
      break;
  }
  const StoreChoice choice = mode == Mode::Fail    ? StoreChoice::Cancel
                             : mode == Mode::Defer ? StoreChoice::AskLater
                                                   : StoreChoice::Buy;
  switchboard.Post(Line::Network, [answer, choice](bool) { answer(choice); });
}

void LocalAppStore::Settle(const std::string& productId, const std::string& note, StoreChoice choice,
                           const std::optional<std::string>& deferredId) {
  // Asking for the Deferred stage makes a second answer to the same order find nothing, so it
  // cannot be paid twice. For a new order the search matches nothing.
  const auto deferred = std::ranges::find_if(book.orders, [&](const Order& order) {
    return deferredId && order.transactionId == *deferredId && order.stage == Stage::Deferred;
  });
  if (deferredId && deferred == book.orders.end()) return;  // settled already, or forgotten with the account
  // A full copy, which serves both to see whether the orders changed and to undo everything,
  // counts and owned products included, if writing fails.
  const Book before = book;
  // What the listener will hear is kept back until the book has been written, and is exchanged if
  // that fails.
  std::function<void()> tell;
  switch (choice) {
    case StoreChoice::Buy: {
      // A deferred order keeps its transaction id and note and changes its stage and time of
      // payment; a new one gets an id here.
      Order order = deferredId ? *deferred : Order{productId, NewTransactionId("LOCAL"), Stage::Paid, 0, note};
      order.stage = Stage::Paid;
      order.paidAt = MillisecondsNow();
      if (deferredId) {
        *deferred = order;
      } else {
        book.orders.push_back(order);
      }
      ++book.paid;
      ++book.paidFor[productId];
      const StoreProduct* product = Find(productId);
      // Only non-consumables are remembered for Restore, each once however often it is bought.
      if (product && product->kind == ProductKind::NonConsumable &&
          std::ranges::find(book.owned, productId) == book.owned.end()) {
        book.owned.push_back(productId);
      }
      tell = [this, order] { Deliver(order, false); };
      break;
    }
    case StoreChoice::Cancel:
      if (deferredId) book.orders.erase(deferred);
      tell = [this, productId] {
        switchboard.Post(Line::Network, [this, productId](bool) { listener.failed(productId, "UserCancelled"); });
      };
      break;
    case StoreChoice::AskLater:
      // Putting off an order that is already deferred changes nothing in the book, yet the
      // listener is told again that it is deferred.
      if (!deferredId) book.orders.push_back({productId, NewTransactionId("LOCAL"), Stage::Deferred, 0, note});
      tell = [this, productId] {
        switchboard.Post(Line::Network, [this, productId](bool) { listener.deferred(productId); });
      };
      break;
  }
  // Whatever the answer, a book that cannot be written down stays as it was: nothing is paid that could be lost, an
  // order waiting for approval is asked about again at the next start, and one that cannot wait is not taken.
  if (book.orders != before.orders) {
    try {
      Write();
    } catch (const SaveFileError&) {
      book = before;
      // A cancelled purchase is still reported as cancelled, although a deferred order then
      // returns to the book.
      if (choice != StoreChoice::Cancel) {
        tell = [this, productId] {
          switchboard.Post(Line::Network, [this, productId](bool) { listener.failed(productId, "StoreUnavailable"); });
        };
      }
    }
  }
  tell();
}

// Delivering does not take the order out of the book. The copy in `delivered` keeps the posted
// call independent of later changes to it.
void LocalAppStore::Deliver(const Order& order, bool restored) {
  const StoreOrder delivered{order.productId, order.transactionId, restored, order.paidAt, order.note};
  switchboard.Post(Line::Network, [this, delivered](bool) { listener.delivered(delivered); });
}

void LocalAppStore::Confirm(const std::string& transactionId) {
  // An unknown or already confirmed id erases nothing and causes no write, and a deferred order
  // cannot be confirmed.
  const auto erased = std::erase_if(book.orders, [&](const Order& order) {
    return order.transactionId == transactionId && order.stage == Stage::Paid;
  });
  // Should the confirmation not reach the disk, the order comes again at the next start, and the game knows it.
  if (erased > 0) {
    try {
      Write();
    } catch (const SaveFileError&) {
    }
  }
}

void LocalAppStore::Restore(Done success, TextAnswer failure) {
  if (!ready) {
    switchboard.Post(Line::Network, [failure](bool) { failure("the store is not ready"); });
    return;
  }
  for (const std::string& productId : book.owned) {
    // A restored order gets a new id and is not entered in the book, so confirming it changes
    // nothing there. Its time of payment is 0 and its note is empty.
    Deliver({productId, NewTransactionId("RESTORED"), Stage::Paid}, true);
  }
  switchboard.Post(Line::Network,
                   [success, failure](bool reached) { reached ? success() : failure("the store cannot be reached"); });
}

void LocalAppStore::ForgetAccount() {
  // Clearing the memory as well as the file means that a late answer to a deferred order finds
  // none and is ignored by Settle.
  book = {};
  files.Delete(kFileName);
}

void LocalAppStore::Load() {
  book = {};
  // A book that is not one, such as one with an order lacking its product, is set aside like a damaged file, and
  // its last good copy is read instead.
  const std::optional<std::string> bytes = files.Read(kFileName, [](const std::string& text) { (void)ReadBook(text); });
  if (bytes) book = ReadBook(*bytes);
}

// Counts, tables and lists may be absent and then read as zero or empty, but an order must have
// its product, transaction and stage. Nothing reaches `book` from here, so a throw halfway leaves
// no partly read book behind.
LocalAppStore::Book LocalAppStore::ReadBook(const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text);
  if (!json.is_object()) throw std::invalid_argument("the order book is not an object");
  Book read;
  read.paid = CountIn(json, "paid");
  read.issued = CountIn(json, "issued");
  const nlohmann::json paidFor = json.value("paidFor", nlohmann::json::object());
  if (!paidFor.is_object()) throw std::invalid_argument("the order book's paidFor is not a table of counts");
  for (const auto& [productId, count] : paidFor.items()) read.paidFor[productId] = CountIn(paidFor, productId.c_str());
  for (const auto& order : json.value("orders", nlohmann::json::array())) {
    read.orders.push_back({order.at("product"), order.at("transaction"),
                           IsDeferredStage(order.at("stage")) ? Stage::Deferred : Stage::Paid, PaidAtIn(order),
                           order.value("note", std::string())});
  }
  for (const auto& id : json.value("owned", nlohmann::json::array())) read.owned.push_back(id);
  return read;
}

// The keys and stage names must match those in ReadBook, which would otherwise reject the book or
// read a missing entry as empty. The whole book is written each time, and callers catch
// SaveFileError because they differ in what a failure means: Settle undoes its change, Confirm
// carries on.
void LocalAppStore::Write() {
  nlohmann::json orders = nlohmann::json::array();
  for (const Order& order : book.orders) {
    orders.push_back({{"product", order.productId},
                      {"transaction", order.transactionId},
                      {"stage", order.stage == Stage::Deferred ? "deferred" : "paid"},
                      {"paidAt", order.paidAt},
                      {"note", order.note}});
  }
  const nlohmann::json json{{"paid", book.paid},
                            {"issued", book.issued},
                            {"paidFor", book.paidFor},
                            {"orders", orders},
                            {"owned", book.owned}};
  files.Write({{kFileName, json.dump()}});
}

}  // namespace platform::local
