/*
 * Starts a local store on an order book made from the input, buys one product, and starts a second
 * store on the same files. The second start must find the same paid and pending orders as the
 * first left behind, which shows that the book on disk holds all that the store knows.
 */
#include "fuzz/Fuzzing.h"
#include "platform/local/LocalAppStore.h"
#include "platform/local/LocalSaveFileStore.h"

using namespace platform;
using namespace platform::local;

namespace {

const std::vector<StoreProduct> kProducts{{"quib.gem.20", ProductKind::Consumable, 0.99},
                                          {"quib.noads", ProductKind::NonConsumable, 4.5}};

// A store on the order book in the data folder, which buys whatever is asked.
struct StoreStart {
  StoreStart(Switchboard& switchboard, SaveFileStore& files) : switchboard(switchboard), store(switchboard, files) {
    store.SetMode(LocalAppStore::Mode::Succeed);
    // The book may be garbage, but Start must cope with it: here a refusal counts as a finding,
    // unlike in most uses of Accepts.
    Require(Accepts([&] {
              store.Start(
                  kProducts, {}, {[this](const StoreOrder&) { ++delivered; }, [](auto&, auto&) {}, [](auto&) {}}, [] {},
                  [](const std::string&) {});
            }),
            "any order book lets the store start");
    Settle();
  }
  void Settle() {
    // Delivers until nothing is left, because a delivered callback may queue another.
    while (switchboard.Deliver()) {
    }
  }

  Switchboard& switchboard;
  LocalAppStore store;
  // Set to 0 before the constructor's body runs, so orders delivered during the start are counted.
  int delivered = 0;
};

}  // namespace

// The book is written with a sound checksum, so that what it says is read.
void Try(const std::string& input) {
  // These outlive a single input, so what the last input left in the folder has to be removed
  // before the next book is written.
  static Switchboard switchboard;
  static const std::filesystem::path folder = FuzzedGame::Instance().dataFolder.Path() / "orders";
  static LocalSaveFileStore files(folder, [](const std::string&) {});
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().string().find(".damaged-") != std::string::npos) std::filesystem::remove(entry.path());
  }
  files.Delete(LocalAppStore::kFileName);
  files.Write({{LocalAppStore::kFileName, input}});

  StoreStart first(switchboard, files);
  // Nothing here confirms the purchase, so if it goes through, the second start has an order to
  // bring back.
  first.store.Buy("quib.noads", {});
  first.Settle();
  StoreStart again(switchboard, files);
  Require(again.store.PaidCount() == first.store.PaidCount(), "no paid order is forgotten");
  Require(again.store.PendingCount() == first.store.PendingCount(), "an unconfirmed order comes again");
  Require(again.delivered == again.store.PendingCount(), "every unconfirmed order is delivered at the start");
}
