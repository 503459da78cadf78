/*
 * Runs the local app store against real files in a temporary folder and checks what reaches the
 * game: questions, deliveries, failures and deferrals. The fixture's callbacks write each of these
 * into lists, and the answer to a question is held until the test gives it. Calls to the store
 * take effect only as the switchboard is emptied, so a test acts, settles and then looks. Calling
 * Start again stands for a restart of the game, with the folder as the only thing that carries
 * over in the store. Later tests swap in damaged books and storage that refuses writes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/local/LocalAppStore.h"
#include "platform/local/LocalSaveFileStore.h"
#include "support/FullDisk.h"

namespace platform::local {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// One start of the store on a data folder that outlives it, with what it told the game.
class LocalAppStoreTest : public testing::Test {
 protected:
  LocalAppStoreTest() { Start(); }
  // The store goes first because it works on the files object, and both are gone before their
  // folder is removed.
  ~LocalAppStoreTest() override {
    store.reset();
    files.reset();
    fs::remove_all(folder);
  }

  // Acts as a restart: the old store and its files are closed before new ones open on the same
  // folder, which a second open store would be refused. Only the delivered list is emptied here.
  // Asked, failed and deferred keep growing over restarts, so a test that counts them afterwards
  // clears them itself.
  void Start(LocalAppStore::Mode mode = LocalAppStore::Mode::Ask) {
    store.reset();
    files.reset();
    files.emplace(folder, [](const std::string&) {});
    store.emplace(switchboard, *files);
    store->SetMode(mode);
    delivered.clear();
    store->Start(
        {{"quib.gem.20", ProductKind::Consumable, 0.99}, {"quib.noads", ProductKind::NonConsumable, 4.5}},
        {[this](const StoreQuestion& question, auto answer) {
          asked.push_back(question.productId + " " + question.priceText);
          // Keeps just the latest answer function, so a second question replaces the first one's.
          // The store waits until the test calls Choose.
          this->answer = answer;
        }},
        {[this](const StoreOrder& order) { delivered.push_back(order); },
         [this](const std::string& id, const std::string& reason) { failed.push_back(id + " " + reason); },
         [this](const std::string& id) { deferred.push_back(id); }},
        [] {}, [](const std::string&) {});
    Settle();
  }
  // Deliver is called until it returns false, so that work queued by an earlier delivery is
  // carried out too.
  void Settle() {
    while (switchboard.Deliver()) {
    }
  }
  // Needs a question to have been asked before: an empty std::function throws when it is called.
  void Choose(StoreChoice choice) {
    answer(choice);
    Settle();
  }

  // The process id keeps test processes that run at the same time out of each other's folders.
  const fs::path folder = fs::temp_directory_path() / ("quib-app-store-" + std::to_string(getpid()));
  Switchboard switchboard;
  std::optional<LocalSaveFileStore> files;
  std::optional<LocalAppStore> store;
  std::function<void(StoreChoice)> answer;
  std::vector<std::string> asked, failed, deferred;
  std::vector<StoreOrder> delivered;
};

TEST_F(LocalAppStoreTest, AsksWithTheListedPriceAndDeliversAPaidOrderUntilItIsConfirmed) {
  // The price 4.5 is shown with two decimals.
  EXPECT_EQ(store->PriceText("quib.noads"), "$4.50");
  store->Buy("quib.gem.20", {});
  Settle();
  EXPECT_THAT(asked, ElementsAre("quib.gem.20 $0.99"));
  Choose(StoreChoice::Buy);
  ASSERT_EQ(delivered.size(), 1u);
  // Copied out, since Start empties the delivered list that holds it.
  const std::string transaction = delivered[0].transactionId;

  const std::int64_t paidAt = delivered[0].paidAt;
  EXPECT_GT(paidAt, 0);

  Start();
  ASSERT_EQ(delivered.size(), 1u) << "not confirmed, so delivered again";
  EXPECT_EQ(delivered[0].transactionId, transaction);
  EXPECT_EQ(delivered[0].paidAt, paidAt);
  store->Confirm(transaction);
  Start();
  EXPECT_TRUE(delivered.empty());
  // Confirming ends the deliveries but not the record of the payment: the counts still stand after
  // the restart.
  EXPECT_EQ(store->PaidCount(), 1);
  EXPECT_THAT(store->PaidByProduct(), ElementsAre(std::pair<const std::string, int>("quib.gem.20", 1)));
}

// The game's note on an order comes back with it, however late and however often it is delivered.
TEST_F(LocalAppStoreTest, ADeferredOrderIsAskedAboutAgainAtTheNextStartAndKeepsItsNote) {
  store->Buy("quib.gem.20", "0:gem_20");
  Settle();
  Choose(StoreChoice::AskLater);
  EXPECT_THAT(deferred, ElementsAre("quib.gem.20"));
  EXPECT_EQ(store->PendingCount(), 1);
  // Start leaves this list alone, so without clearing it the first question would be counted along
  // with the one asked at the restart.
  asked.clear();
  Start();
  EXPECT_THAT(asked, ElementsAre("quib.gem.20 $0.99"));
  Choose(StoreChoice::Buy);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].note, "0:gem_20");
  // The order was asked about twice but is one payment.
  EXPECT_EQ(store->PaidCount(), 1);
  Start();
  ASSERT_EQ(delivered.size(), 1u) << "not confirmed, so delivered again";
  EXPECT_EQ(delivered[0].note, "0:gem_20");
}

TEST_F(LocalAppStoreTest, ACancelPaysNothingAndUnknownProductsFail) {
  store->Buy("quib.gem.20", {});
  Settle();
  Choose(StoreChoice::Cancel);
  // This id is not in the list of products that Start hands over, so it fails without a choice
  // from the player.
  store->Buy("quib.gem.21", {});
  Settle();
  EXPECT_THAT(failed, ElementsAre("quib.gem.20 UserCancelled", "quib.gem.21 ProductUnavailable"));
  EXPECT_EQ(store->PaidCount() + store->PendingCount(), 0);
}

TEST_F(LocalAppStoreTest, RestoresWhatIsOwnedUntilTheAccountIsDeleted) {
  // In this mode the purchases go through without a call to Choose.
  store->SetMode(LocalAppStore::Mode::Succeed);
  store->Buy("quib.noads", {});
  store->Buy("quib.gem.20", {});
  Settle();
  // Both orders are confirmed and the list emptied, so that whatever arrives next comes from
  // Restore and not from an unfinished delivery.
  for (const StoreOrder& order : delivered) store->Confirm(order.transactionId);
  delivered.clear();
  bool restored = false;
  store->Restore([&] { restored = true; }, [](const std::string&) {});
  Settle();
  EXPECT_TRUE(restored);
  // Two products were bought, but only the non-consumable one comes back: a consumable is not
  // owned once it is confirmed.
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].productId, "quib.noads");
  EXPECT_TRUE(delivered[0].restored);

  store->ForgetAccount();
  EXPECT_FALSE(files->Exists(LocalAppStore::kFileName));
  Start();
  delivered.clear();
  store->Restore([] {}, [](const std::string&) {});
  Settle();
  EXPECT_TRUE(delivered.empty());
}

// Whoever else numbered orders, wherever the book came from: an id is never handed out twice.
TEST_F(LocalAppStoreTest, NoTwoOrdersShareATransactionId) {
  store->SetMode(LocalAppStore::Mode::Succeed);
  std::vector<std::string> ids;
  // Buys one product, notes its transaction id and confirms it. A failed ASSERT leaves only this
  // lambda and not the test, but the missing id then shows in the count at the end. The delivered
  // list is emptied at the start and not at the end, so the order is still there afterwards.
  const auto buy = [&](const char* product = "quib.gem.20") {
    delivered.clear();
    store->Buy(product, {});
    Settle();
    ASSERT_EQ(delivered.size(), 1u);
    ids.push_back(delivered[0].transactionId);
    store->Confirm(delivered[0].transactionId);
  };
  buy();
  // A copy of the book as it was after one purchase. Putting it back after the second takes the
  // store's own record back in time, so ids numbered from the book alone would hand out the second
  // one again.
  const std::string older = files->Read(LocalAppStore::kFileName, [](const std::string&) {}).value();
  buy();
  files->Write({{LocalAppStore::kFileName, older}});
  Start(LocalAppStore::Mode::Succeed);
  buy();
  // Forgetting the account removes the book, so here the numbering has nothing on disk to go on
  // from.
  store->ForgetAccount();
  Start(LocalAppStore::Mode::Succeed);
  buy();
  buy("quib.noads");
  store->Restore([] {}, [](const std::string&) {});
  Settle();
  // Index 0 still holds the purchase of quib.noads, and the restored order follows it. The
  // restored order must have an id of its own, too.
  ids.push_back(delivered.at(1).transactionId);

  // Another data folder, as on a second device.
  const fs::path otherFolder = folder.string() + "-other";
  {
    LocalSaveFileStore otherFiles(otherFolder, [](const std::string&) {});
    LocalAppStore other(switchboard, otherFiles);
    other.SetMode(LocalAppStore::Mode::Succeed);
    // No way to ask is given, which will do because this mode does not wait for a player.
    other.Start(
        {{"quib.gem.20", ProductKind::Consumable, 0.99}}, {},
        {[&](const StoreOrder& order) { ids.push_back(order.transactionId); }, [](auto&, auto&) {}, [](auto&) {}},
        [] {}, [](const std::string&) {});
    Settle();
    other.Buy("quib.gem.20", {});
    Settle();
  }
  fs::remove_all(otherFolder);

  // Three purchases around the older book, two after the account was forgotten, one restored order
  // and one from the other folder make seven.
  ASSERT_EQ(ids.size(), 7u);
  std::ranges::sort(ids);
  // Sorting puts equal ids side by side, where adjacent_find sees them.
  EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end()) << testing::PrintToString(ids);
}

// A book written before the store kept the time of payment still delivers its orders.
TEST_F(LocalAppStoreTest, AnOlderBookIsReadAsItStands) {
  // The book has neither paidAt nor paidFor. The missing time is read as 0, and the paid count is
  // the book's own 3, not the number of orders listed.
  files->Write({{LocalAppStore::kFileName, R"({"paid": 3, "issued": 4, "owned": [],
      "orders": [{"product": "quib.gem.20", "transaction": "LOCAL-4", "stage": "paid"}]})"}});
  Start();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].transactionId, "LOCAL-4");
  EXPECT_EQ(delivered[0].paidAt, 0);
  EXPECT_EQ(store->PaidCount(), 3);
}

// Books that parse but are not books: each is set aside, and the paid order in the last good copy still comes.
TEST_F(LocalAppStoreTest, ABookThatIsNotOneFallsBackToItsCopy) {
  store->SetMode(LocalAppStore::Mode::Succeed);
  store->Buy("quib.gem.20", {});
  Settle();
  ASSERT_EQ(delivered.size(), 1u);
  // Leaves the order's object open after its transaction, appends the given fields and closes
  // everything. Each book therefore differs from a good one only in those fields.
  const auto withOrder = [](const std::string& fields) {
    return R"({"paid": 2, "issued": 4, "owned": [], "orders": [{"product": "quib.noads", "transaction": "L", )" +
           fields + "}]}";
  };
  // The cases cover a stage that is unknown, empty or no text, a time that is negative or no
  // number, an order without its product key, counts of the wrong type, below zero or too large
  // for a 64-bit integer, and a list where an object belongs.
  for (const std::string& book :
       {withOrder(R"("stage": "defered")"), withOrder(R"("stage": "")"), withOrder(R"("stage": 1)"),
        withOrder(R"("stage": "paid", "paidAt": -5)"), withOrder(R"("stage": "paid", "paidAt": "today")"),
        std::string(R"({"paid": 2, "issued": 4, "orders": [{"9999uct": "quib.noads", "transaction": "L",
                               "stage": "deferred"}], "owned": []})"),
        std::string(R"({"paid": "2", "issued": 4, "orders": [], "owned": []})"),
        std::string(R"({"paid": 2, "issued": 4, "paidFor": {"quib.noads": -1}, "orders": [], "owned": []})"),
        std::string(R"({"paid": 2, "issued": 4, "paidFor": [2], "orders": [], "owned": []})"),
        std::string(R"({"paid": 1e30, "issued": 4, "orders": [], "owned": []})"), std::string("[1, 2]")}) {
    SCOPED_TRACE(book);
    // Goes through the file store as a proper write, so the file itself is whole and only its
    // content is wrong. That leaves the refusal to the app store's own reading of the book.
    files->Write({{LocalAppStore::kFileName, book}});
    Start();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].productId, "quib.gem.20");
    // The order was not confirmed, so it comes at every start. A count of 1, where the bad books
    // made by withOrder say 2, shows that nothing was taken from them.
    EXPECT_EQ(store->PaidCount(), 1);
  }
}

TEST_F(LocalAppStoreTest, AHangingStoreAnswersOnceItsModeChanges) {
  store->SetMode(LocalAppStore::Mode::Hang);
  store->Buy("quib.gem.20", {});
  Settle();
  EXPECT_TRUE(delivered.empty());
  // The change of mode is enough to answer the waiting purchase; Buy is not called again.
  store->SetMode(LocalAppStore::Mode::Succeed);
  Settle();
  EXPECT_EQ(delivered.size(), 1u);
}

// Storage that is full: it refuses every change.
class FullStore final : public SaveFileStore {
 public:
  bool Exists(const std::string&) override { return false; }
  std::optional<std::string> Read(const std::string&, const Decoder&) override { return std::nullopt; }
  void Write(const std::vector<SaveFile>&) override { throw SaveFileError("full"); }
  std::shared_future<void> WriteInBackground(std::vector<SaveFile>) override { throw SaveFileError("full"); }
  void Delete(const std::string&) override {}
  std::optional<int64_t> LastWriteTime(const std::string&) override { return std::nullopt; }
  std::optional<std::string> ReadDocument(const std::string&, const Decoder&) override { return std::nullopt; }
  void WriteDocument(const std::string&, const std::string&) override { throw SaveFileError("full"); }
};

// However the player answers for an order that waited for approval, the game hears it when the book cannot be written:
// nothing is paid, and the order waits on, to be asked about again. A new order that cannot be written down is not
// taken, not even to wait.
TEST_F(LocalAppStoreTest, OnAFullDiskEveryAnswerReachesTheGameAndNoOrderIsLost) {
  const struct {
    StoreChoice choice;
    const char* heard;
  } cases[] = {{StoreChoice::Buy, "failed quib.gem.20 StoreUnavailable"},
               {StoreChoice::Cancel, "failed quib.gem.20 UserCancelled"},
               {StoreChoice::AskLater, "deferred quib.gem.20"}};
  // Lists failures before deferrals, whatever order they came in. That is enough here, as each
  // case expects a single entry.
  const auto heard = [this] {
    std::vector<std::string> all;
    for (const std::string& id : failed) all.push_back("failed " + id);
    for (const std::string& id : deferred) all.push_back("deferred " + id);
    return all;
  };
  for (const auto& [choice, expected] : cases) {
    SCOPED_TRACE(expected);
    // Takes away the book of the round before. Start must follow at once, since the open file
    // store has lost the folder it claimed.
    fs::remove_all(folder);
    Start();
    store->Buy("quib.gem.20", {});
    Settle();
    // The first answer is written down while there is room, and the restart then asks about the
    // waiting order. That second question is the one answered on the full disk.
    Choose(StoreChoice::AskLater);
    Start();
    failed.clear();
    deferred.clear();
    {
      // Lasts to the end of the block. Choose settles inside it, so the book's write is tried
      // while there is no room, and the next Start has room again.
      const FullDisk full;
      Choose(choice);
    }
    EXPECT_THAT(heard(), ElementsAre(expected));
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(store->PaidCount(), 0);
    asked.clear();
    Start();
    // Even a cancel leaves the order waiting, because the cancel could not be written down.
    EXPECT_THAT(asked, ElementsAre("quib.gem.20 $0.99")) << "the order still waits";
  }

  fs::remove_all(folder);
  Start();
  failed.clear();
  deferred.clear();
  // This order has not been written down yet, unlike those above. So asking later fails here with
  // StoreUnavailable, where a waiting order was reported as deferred.
  store->Buy("quib.gem.20", {});
  Settle();
  {
    const FullDisk full;
    Choose(StoreChoice::AskLater);
  }
  EXPECT_THAT(heard(), ElementsAre("failed quib.gem.20 StoreUnavailable"));
  EXPECT_EQ(store->PendingCount(), 0);
}

// Stands outside the fixture because it needs the refusing storage in place of a folder.
TEST(LocalAppStoreOnAFullDisk, TakesNoOrderThatItCannotWriteDown) {
  Switchboard switchboard;
  FullStore full;
  LocalAppStore store(switchboard, full);
  store.SetMode(LocalAppStore::Mode::Succeed);
  std::vector<std::string> failed;
  int delivered = 0;
  store.Start(
      {{"quib.gem.20", ProductKind::Consumable, 0.99}}, {},
      {[&](const StoreOrder&) { ++delivered; },
       [&](const std::string& id, const std::string& reason) { failed.push_back(id + " " + reason); },
       [](const std::string&) {}},
      [] {}, [](const std::string&) {});
  // Finishes the start before buying, so that the failure below belongs to the purchase.
  while (switchboard.Deliver()) {
  }
  store.Buy("quib.gem.20", {});
  while (switchboard.Deliver()) {
  }
  // Even in the mode that lets purchases through, an order must be written down before it is
  // delivered or counted as paid.
  EXPECT_EQ(delivered, 0);
  EXPECT_THAT(failed, ElementsAre("quib.gem.20 StoreUnavailable"));
  EXPECT_EQ(store.PaidCount(), 0);
}

}  // namespace
}  // namespace platform::local
