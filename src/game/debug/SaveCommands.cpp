/*
 * Registers the console commands that alter saved progress: money, diamonds, vouchers, stars,
 * unlocked stores and the save files themselves. All of them work on the one PersistenceData, but
 * those for money and stars go through StoreData, which refuses while no store is open. The others
 * reach the data directly and need no open store. Most change only the data in memory and leave
 * the writing to the Save command or to a later save by the game.
 */
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/debug/Console.h"
#include "game/debug/Live.h"
#include "game/store/facilities/InstanceManager.h"

namespace Tolvane {
namespace {

// Handed over with each amount of money, diamonds, skill coins or vouchers, so these gains carry a
// reason of their own.
constexpr char kReason[] = "Debug";
constexpr int kStoresWithClearCommand = 9;
// Counts indices from 0, so UnlockAllStore opens 0 to 99 without asking how many stores there are.
constexpr int kStoresToUnlock = 100;

PersistenceData& Data() { return PersistenceData::Instance(); }

// The money and stars of the store whose scene is open.
PersistenceData& StoreData() {
  // Called only for its check: it throws before the data is handed out, so a refused command
  // changes nothing.
  Live(InstanceManager::Instance(), kNoStore);
  return Data();
}

void ChangeFirstPlayVersion(const std::string& version) {
  // Saved with a version that has no tier, the game would never start again.
  if (!FindConfigTier(GlobalConfigManager::Instance()->VersionDatabase(), version)) {
    throw engine::ArgumentError("No configuration tier fits version " + version);
  }
  Data().GlobalData.FirstPlayAppVersion = version;
  // Saved at once because the version counts at the next start, and a change held only in memory
  // would be lost by then.
  Data().Save(PersistenceData::OnSaveState::Manually);
}

void AddMoneyCommands(Console& console) {
  console.Add("AddMoney", "Adds money to this store", {"amount"},
              [](int amount) { StoreData().AddMoney(amount, kReason); });
  const std::pair<const char*, int> fixedAmounts[] = {
      {"1", 1}, {"100", 100}, {"1000", 1000}, {"10000", 10'000}, {"1M", 1'000'000}};
  // The suffix is text of its own, because the name is not always the number: 1'000'000 becomes
  // AddMoney1M. Each command keeps its own copy of the amount.
  for (const auto& [suffix, amount] : fixedAmounts) {
    console.Add(engine::Format("AddMoney{0}", suffix), engine::Format("Adds {0} money to this store", amount),
                [amount] { StoreData().AddMoney(amount, kReason); });
  }
  // Sets the balance to 0 directly, so it does not depend on how much there was.
  console.Add("NoMoney", "Takes all of this store's money", [] { StoreData().SetMoneyWithUpdate(0); });
}

void AddWalletCommands(Console& console) {
  console.Add("AddDiamond100", "Adds 100 diamonds", [] { Data().AddDiamond(100, kReason); });
  console.Add("AddSkillCoin100", "Adds 100 skill coins", [] { Data().AddSkillCoin(100, kReason); });
  console.Add("AddManagerVoucher", "Adds one manager voucher of each kind", [] {
    // The ids come from PersistenceData's own constants, so they match the ones it stores; a new
    // kind of voucher has to be added to this list by hand.
    for (const char* id :
         {PersistenceData::TempUnlockManagerVoucher_5min, PersistenceData::TempUnlockManagerVoucher_10min,
          PersistenceData::TempUnlockManagerVoucher_30min, PersistenceData::UnlockManagerVoucher}) {
      Data().AddManagerVoucher(id, 1, kReason);
    }
  });
}

void AddProgressCommands(Console& console) {
  console.Add("AddStar", "Adds stars to this store", {"starNum"}, [](int stars) { StoreData().AddStar(stars, true); });
  console.Add("AddStar10", "Adds 10 stars to this store", [] { StoreData().AddStar(10, true); });
  console.Add("UnlockNextStore", "Opens the store after this one",
              [] { Data().SetSceneLocked(ConfigManager::NextStoreIndex(), false); });
  console.Add("UnlockAllStore", "Opens every store", [] {
    // The second argument says whether the store is locked, so false opens it.
    for (int index = 0; index < kStoresToUnlock; ++index) Data().SetSceneLocked(index, false);
  });
  console.Add("CompleteAllDailyTasks", "Completes today's tasks",
              [] { Data().GlobalData.DailyTaskPersistData.Debug_CompleteAllTask(); });
  // Only raises the flag; nothing is written until the next save.
  console.Add("ShopUnlock", "Reveals the shop and the diamonds",
              [] { Data().GlobalData.ShopSaveData.CanShowShop = true; });
  console.Add("ShopRefreshMoneyArea", "Lets the shop's cash offers run out",
              [] { Data().GlobalData.ShopSaveData.LastCashOfferTimeStamp = 0; });
}

void AddFileCommands(Console& console) {
  console.Add("Save", "Saves now", [] { Data().Save(PersistenceData::OnSaveState::Manually); });
  console.Add("ClearSave", "Deletes every save file and the preferences", &PersistenceData::ClearSave);
  for (int number = 1; number <= kStoresWithClearCommand; ++number) {
    // The names count stores from 1 but the saves from 0: ClearSceneSave1 deletes the save of
    // index 0, and ClearSceneSave9 that of index 8.
    console.Add(engine::Format("ClearSceneSave{0}", number), engine::Format("Deletes the save of store {0}", number),
                [number] { Data().ClearSceneSaveForDebug(number - 1); });
  }
  console.Add("ChangeFirstPlayVersion", "Sets the version that picks the balance at the next start", {"version"},
              &ChangeFirstPlayVersion);
  console.Add("DebugCurrentVersionInfo", "Does nothing", [] {});
}

}  // namespace

CONSOLE_COMMANDS(console) {
  AddMoneyCommands(console);
  AddWalletCommands(console);
  AddProgressCommands(console);
  AddFileCommands(console);
}

}  // namespace Tolvane
