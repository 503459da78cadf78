#include <atomic>
#include <csignal>
#include <cstring>
#include <random>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PlayTest.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/festival/ActivityFsmManager.h"
#include "game/events/pass/HotelPassCanvas.h"
#include "game/events/pass/HotelPassItem.h"
#include "game/progression/map/Rebirth.h"
#include "game/progression/offline/OfflineRewardCollectPanel.h"
#include "game/shop/IAPManager.h"
#include "game/shop/ShopItemManager.h"
#include "play/Killing.h"

// The game killed at random moments of a play that buys diamonds and what lasts with every answer of the store, claims
// the daily gift, the tasks, the pass and the level-ups, takes a festival to its end and its prize, and has its store
// reborn.
namespace Tolvane {
namespace {

namespace fs = std::filesystem;

constexpr int kHome = 1;  // the bakery, whose gummy shelf opens the festival
constexpr int kMarket = 3;
// What is bought: diamonds, and what lasts, each with the diamonds that its first grant brings.
constexpr int kPack = 20;
constexpr char kDiamondPack[] = "quib.gem.20";
constexpr char kNoAdverts[] = "quib.pack.noads.20";
constexpr char kManager[] = "quib.manager.1.counter";
constexpr char kManagedArea[] = "Bakery_Counters";
constexpr char kExpertPass[] = "quib.fund.pro.store.1";

// What the records hold, as far as a kill could spoil it. Plain data, for memory that two processes share.
struct Ledger {
  // Moved on before every save, in the account and in the home store's own record.
  int accountProgress = 0;
  int storeProgress = 0;
  // The account's wallet, less the diamonds that paid orders brought, and the home store's money.
  int64_t diamonds = 0;
  int64_t skillCoins = 0;
  int64_t vouchers = 0;
  int64_t money = 0;
  // What claims leave in the records.
  int loginDays = 0;
  int weekDays = 0;
  int tasksCollected = 0;
  int tasksBonus = 0;
  int passCells = 0;
  int festivalPassCells = 0;
  int stars = 0;
  int rebirths = 0;
  int festival = 0;  // 1 in the market's countdown, 2 waiting for its claim, else 0
  int festivalVisit = 0;
  int welcomesCollected = 0;

  auto Claims() const {
    return std::tie(loginDays, weekDays, tasksCollected, tasksBonus, passCells, festivalPassCells, stars, rebirths,
                    festival, festivalVisit, welcomesCollected);
  }
  // The festival's countdown ends by the clock: within a step, also after a claim that saved itself.
  auto ClaimsBesidesTheClock() const {
    return std::tie(loginDays, weekDays, tasksCollected, tasksBonus, passCells, festivalPassCells, stars, rebirths,
                    festivalVisit, welcomesCollected);
  }
  auto Wallet() const { return std::tie(diamonds, skillCoins, vouchers, money); }
  std::string Text() const {
    return fmt::format(
        "progress {}/{}, diamonds {}, skill coins {}, vouchers {}, money {}; login {}/{}, tasks {}+{}, pass {} and {}, "
        "stars {}, rebirths {}, festival {} in {}, welcomes {}",
        accountProgress, storeProgress, diamonds, skillCoins, vouchers, money, loginDays, weekDays, tasksCollected,
        tasksBonus, passCells, festivalPassCells, stars, rebirths, festival, festivalVisit, welcomesCollected);
  }
};

const char* const kProgress = "progress";
// The money that a store made while the player was away is collected with no mark in the records; the test marks it.
const char* const kWelcomesCollected = "welcomes collected";

Ledger Read(const drive::Rig& rig) {
  PersistenceData& save = PersistenceData::Instance();
  const StoreDataGlobal& home = save.GetStoreDataGlobalByIdx(kHome);
  const DailyTaskData& tasks = save.GlobalData.DailyTaskPersistData;
  const ActivityModeData& festival = save.GlobalData.ActivityModeData;
  // Besides the free cell of the first row, which comes collected.
  const auto claimed = [](const StoreDataGlobal& store) {
    int cells = store.StorePassFreeRewards.empty() || !store.StorePassFreeRewards[0] ? 0 : -1;
    for (const auto* track :
         {&store.StorePassFreeRewards, &store.StorePassExpertRewards, &store.StorePassEliteRewards}) {
      cells += static_cast<int>(std::ranges::count(*track, true));
    }
    return cells;
  };
  const auto market = save.GlobalData.GlobalStoreDatas.find(kMarket);
  const bool isHome = ConfigManager::LastStoreIndex() == kHome;
  // A gift box that a claim won counts as paid while it is owed: its card comes back until it pays.
  std::map<std::string, int64_t> items(save.GlobalData.IDtoGlobalPlayerItem.begin(),
                                       save.GlobalData.IDtoGlobalPlayerItem.end());
  for (const Daily::RewardData& reward :
       PopPanelManager::Instance()->GetPopPanel<Daily::DailyLoginCanvas>().OwedGiftBox()) {
    if (reward.Type == Daily::RewardType::Item) items[reward.RewardId] += reward.RewardCount;
  }
  int64_t vouchers = 0;
  for (const char* voucher :
       {PersistenceData::TempUnlockManagerVoucher_5min, PersistenceData::TempUnlockManagerVoucher_10min,
        PersistenceData::TempUnlockManagerVoucher_30min, PersistenceData::UnlockManagerVoucher}) {
    vouchers += items[voucher];
  }
  const auto paid = rig.StoreFigures();
  return {
      .accountProgress = save.GlobalData.GlobalIDtoLevels[kProgress],
      .storeProgress = isHome ? save.SceneData.IDtoLevels[kProgress] : 0,
      .diamonds = items[PersistenceData::DIAMOND] - int64_t{kPack} * paid.PaidFor(kDiamondPack) -
                  (paid.PaidFor(kNoAdverts) > 0 ? kPack : 0),
      .skillCoins = items[PersistenceData::SKILLCOIN],
      .vouchers = vouchers,
      .money = home.Money,
      .loginDays = save.GlobalData.DailyLoginPersistData.TotalMonthLoginDay,
      .weekDays = save.GlobalData.DailyLoginPersistData.TotalWeekLoginDay,
      .tasksCollected = static_cast<int>(std::ranges::count(tasks.NowDayTaskCollectSate, true)),
      .tasksBonus = tasks.AllTaskCompleteRewardCollect + 2 * tasks.FirstTaskCompleteRewardCollect,
      .passCells = claimed(home),
      .festivalPassCells = market == save.GlobalData.GlobalStoreDatas.end() ? 0 : claimed(market->second),
      .stars = home.Star,
      .rebirths = home.RebirthLevel,
      .festival = festival.state == ActivityStates::CountDown ? 1
                  : festival.state == ActivityStates::Claim   ? 2
                                                              : 0,
      .festivalVisit = festival.LastVisitStoreIndex,
      .welcomesCollected = save.GlobalData.GlobalIDtoLevels[kWelcomesCollected],
  };
}

// What the playing process tells the one that kills it, and the next one that starts.
struct Witness {
  Ledger saved[2];  // the last finished save is saved[lastSaved]
  std::atomic<int> lastSaved{-1};
  Ledger afterStep;  // the records once the step in flight is done, when isAfterKnown
  std::atomic<bool> isAfterKnown{false};
  std::atomic<bool> isPlaying{false};
  std::atomic<bool> isSaving{false};
  std::atomic<bool> isInFestivalStep{false};  // while a step moves the festival on, which saves on its own
  char failure[600] = {};
  // Figures for the report.
  std::atomic<int> starts{0}, saves{0}, unchecked{0}, orders{0}, paid{0}, granted{0};
  std::atomic<int> gifts{0}, tasks{0}, passCells{0}, levelUps{0}, festivals{0}, rebirths{0};
};

// Ends by itself only when a start finds its records spoilt, or an error.
class Player {
 public:
  Player(const fs::path& dataFolder, Witness& witness, unsigned seed)
      : witness(witness),
        random(seed),
        rig({.dataFolder = dataFolder, .contentFolder = engine::Content::ShippedFolder(), .developer = true},
            engine::SimulatedClock::kDefaultStart, {}) {}

  // As the records stand before anything at this start has been touched.
  void CheckTheStart() {
    ++witness.starts;
    // Orders paid before the kill are delivered once the store stands; nothing is answered meanwhile.
    rig.Wait(1);
    const Ledger found = Read(rig);
    if (rig.Errors() > 0) Fail(found, "the start logged an error");
    // Once paid, what lasts is there for good, whatever was saved.
    const auto paid = rig.StoreFigures();
    PersistenceData& save = PersistenceData::Instance();
    if (paid.PaidFor(kNoAdverts) > 0 && !save.GlobalData.HasPurchaseRemoveAD()) Fail(found, "the adverts came back");
    if (paid.PaidFor(kExpertPass) > 0 && !save.GetStoreDataGlobalByIdx(kHome).IsBuyStoreExpertPass) {
      Fail(found, "the expert pass is not owned");
    }
    const auto& managers = save.GetStoreDataGlobalByIdx(kHome).SceneShopSaveData.AreaManagerData;
    if (paid.PaidFor(kManager) > 0 && (!managers.contains(kManagedArea) || managers.at(kManagedArea) < 1)) {
      Fail(found, "the manager is not hired");
    }
    if (witness.lastSaved < 0) return;
    const Ledger& saved = witness.saved[witness.lastSaved];
    if (found.accountProgress < saved.accountProgress) Fail(found, "the account is older than the last save");
    const bool isSameFloor = found.rebirths == saved.rebirths && ConfigManager::LastStoreIndex() == kHome;
    if (isSameFloor && saved.storeProgress > 0 && found.storeProgress < saved.storeProgress) {
      Fail(found, "the store's record is older than the last save");
    }
    if (found.Claims() == saved.Claims()) {
      if (found.Wallet() != saved.Wallet()) Fail(found, "the wallet moved without a claim that records it");
    } else if (!witness.isAfterKnown) {
      // Killed in the middle of a step, before its outcome was known: nothing to hold the records against.
      ++witness.unchecked;
    } else if (found.ClaimsBesidesTheClock() != witness.afterStep.ClaimsBesidesTheClock() ||
               (found.festival != witness.afterStep.festival && found.festival != saved.festival)) {
      Fail(found, "the records hold neither the last save nor the step after it");
    } else if (found.Wallet() != witness.afterStep.Wallet()) {
      Fail(found, "the claim's record and its grant were not saved together");
    }
  }

  [[noreturn]] void PlayOn() {
    for (;;) {
      witness.isPlaying = true;
      witness.isAfterKnown = false;
      Ledger before = Read(rig);
      try {
        TakeAStep();
      } catch (const drive::Failure&) {
        // A button that something else covered: the step did not happen, which is a moment like any other.
      }
      Count(before, Read(rig));
      Commit();
      // What came up on the way is answered as a step of its own.
      witness.isAfterKnown = false;
      before = Read(rig);
      Settle();
      if (rig.Errors() > 0) Fail(Read(rig), "an error was logged");
      Count(before, Read(rig));
      Commit();
    }
  }

 private:
  [[noreturn]] void Fail(const Ledger& found, const std::string& what) {
    const Ledger none;
    const Ledger& saved = witness.lastSaved < 0 ? none : witness.saved[witness.lastSaved];
    const std::string text =
        fmt::format("{}.\n  found:      {}\n  last save:  {}\n  after step: {}{}", what, found.Text(), saved.Text(),
                    witness.afterStep.Text(), witness.isAfterKnown ? "" : " (not reached)");
    std::snprintf(witness.failure, sizeof(witness.failure), "%s", text.c_str());
    _exit(2);
  }

  void Run(const std::string& steps) {
    std::istringstream lines(steps);
    drive::Script(rig).Run(lines, "steps");
  }
  bool TryRun(const std::string& steps) {
    try {
      Run(steps);
      return true;
    } catch (const drive::Failure&) {
      return false;
    }
  }
  static bool Offers(const std::string& name) { return ui::FindTapTarget(name).screenPoint.has_value(); }
  static bool IsWelcomeBackOpen() {
    return std::ranges::any_of(engine::World::Instance().FindAll<OfflineRewardCollectPanel>(),
                               [](const OfflineRewardCollectPanel* panel) { return panel->IsOpen(); });
  }

  // Answers what came up the way a player would who takes every gift: cards, level-ups, the welcome back, offers.
  void Settle() {
    for (int tries = 0; tries < 12; ++tries) {
      Run("wait 0.3");
      if (Offers("StoreBuy")) {
        Run("tap StoreBuy\nwait 0.5");
      } else if (Offers("Claim")) {
        Run("tap Claim\nwait 2");
      } else if (Offers("Collect")) {
        // Marked beforehand, so that whichever save writes the money writes the mark with it.
        if (IsWelcomeBackOpen()) ++PersistenceData::Instance().GlobalData.GlobalIDtoLevels[kWelcomesCollected];
        Run("tap Collect\nwait 2");
      } else if (Offers("NotNow")) {
        Run("tap NotNow\nwait 0.5");
      } else if (Offers("OK")) {
        Run("tap OK\nwait 0.5");
      } else {
        break;
      }
    }
    // Whatever else is up, as the driver's own players leave it.
    TryRun("monkey 0");
  }

  void Count(const Ledger& before, const Ledger& after) {
    witness.gifts += after.loginDays != before.loginDays;
    witness.tasks += (after.tasksCollected > before.tasksCollected) + (after.tasksBonus != before.tasksBonus);
    witness.passCells += std::max(after.passCells - before.passCells, 0);
    witness.levelUps += after.stars > before.stars;
    witness.festivals += before.festival == 2 && after.festival == 0;
    witness.rebirths += after.rebirths > before.rebirths;
  }

  // The step's outcome, then a save that it is known to have reached the disk by.
  void Commit() {
    PersistenceData& save = PersistenceData::Instance();
    const int progress = save.GlobalData.GlobalIDtoLevels[kProgress] + 1;
    save.GlobalData.GlobalIDtoLevels[kProgress] = progress;
    if (ConfigManager::LastStoreIndex() == kHome) save.SceneData.IDtoLevels[kProgress] = progress;
    witness.afterStep = Read(rig);
    witness.isAfterKnown = true;
    for (PersistenceData::SaveResult result = PersistenceData::SaveResult::Skipped;
         result != PersistenceData::SaveResult::Written;) {
      witness.isSaving = true;
      result =
          save.Save(random() % 2 ? PersistenceData::OnSaveState::Manually : PersistenceData::OnSaveState::AutoTimer);
      if (result == PersistenceData::SaveResult::Writing) result = save.FinishBackgroundSave(/*wait=*/true).value();
      witness.isSaving = false;
      if (result != PersistenceData::SaveResult::Written) Run("wait 0.6");
    }
    const int next = witness.lastSaved == 0 ? 1 : 0;
    witness.saved[next] = Read(rig);
    witness.lastSaved = next;
    ++witness.saves;
  }

  void TakeAStep() {
    const int store = ConfigManager::LastStoreIndex().value_or(-1);
    const ActivityStates festival = ActivityFsmManager::Instance()->GetCurrentState();
    if (store != kHome && store != kMarket) return Run(fmt::format("console GoToShop {}\nwait 6", kHome));
    if (store == kMarket) return InTheFestival([this] { TakeAStepInTheMarket(); });
    if (!TryRun("console UnlockUntil 1 40 Shelf_Gummy_1\nwait 1")) {
      // Bought already.
    }
    switch (random() % 9) {
      case 0:
      case 1:
        return Buy();
      case 2:
        return ClaimTheDailyGift();
      case 3:
        return ClaimATask();
      case 4:
        return ClaimThePass();
      case 5:
        return Run("console AddStar10\nwait 2");
      case 6:
        return InTheFestival([&] { TakeTheFestivalOn(festival); });
      case 7:
        return Rebirth();
      default:
        return Run(fmt::format("wait {}", random() % 20));
    }
  }

  // Mostly diamonds; now and then what lasts, which the shop sells once and the pass screen as often as asked.
  void Buy() {
    const char* modes[] = {"succeed", "fail", "defer", "ask"};
    const char* taps[] = {"StoreBuy", "StoreCancel", "StoreAskLater"};
    const char* lasting[] = {"pack_noads", kManagedArea, kExpertPass};
    const std::string mode = modes[random() % 4];
    const std::string bought = random() % 2 ? "gem_20" : lasting[random() % 3];
    rig.SetServiceMode("store", mode);
    if (bought == kExpertPass) {
      IAPManager::Instance()->PurchaseProduct(bought, {}, {});
    } else {
      ShopItemManager::Instance()->Purchase(*ShopItemManager::Instance()->GetShopItemByID(bought), {});
    }
    // What is owned already is not sold again, and never reaches the store.
    witness.orders += IAPManager::Instance()->IsPurchaseInFlight();
    if (mode == "ask") {
      Run("wait 0.3");
      TryRun(fmt::format("tap {}", taps[random() % 3]));
    }
    Run("wait 0.5");
    TryRun("tap OK");
    rig.SetServiceMode("store", "succeed");
  }

  void ClaimTheDailyGift() {
    Run("console DailyLogin\nwait 1");
    TryRun(random() % 2 ? "tap Claim" : "tap ClaimDouble\nwait 6\ntap CloseAdvert");
  }

  void ClaimATask() {
    const DailyTaskData& tasks = PersistenceData::Instance().GlobalData.DailyTaskPersistData;
    if (std::ranges::count(tasks.NowDayTaskCollectSate, true) == DailyTaskData::kSlots && random() % 2) {
      return Run("console TimeAddDays 1\nwait 1");
    }
    Run("console CompleteAllDailyTasks\ntap DailyTaskButton\nwait 0.5");
    // One claim a step: a task, or the bonus for the first one and for all five.
    if (random() % 3 == 0 && TryRun("tap ClaimAll")) return;
    for (int task = 1; task <= DailyTaskData::kSlots; ++task) {
      if (TryRun(fmt::format("tap Task{}/Go", task))) return;
    }
  }

  void ClaimThePass() {
    const StoreDataGlobal& home = PersistenceData::Instance().GetStoreDataGlobalByIdx(kHome);
    const auto owed = home.UncollectedHotelPassRewards();
    if (owed.empty() || !TryRun("tap StorePassButton\nwait 0.5")) return;
    auto& pass = PopPanelManager::Instance()->GetPopPanel<Pass::HotelPassCanvas>();
    const StoreDataGlobal::PassReward cell = owed[random() % owed.size()];
    for (float distance = 0; distance < 8000; distance += 250) {
      pass.Navigate(distance);
      Run("wait 0.1");
      for (Pass::HotelPassItem* row : engine::World::Instance().FindAll<Pass::HotelPassItem>()) {
        if (row->GetObject().IsActive() && row->Level() == cell.level) {
          return pass.OnClickReward(*row, cell.track);
        }
      }
    }
    Run("key escape\nwait 0.5");
  }

  template <class Step>
  void InTheFestival(Step step) {
    witness.isInFestivalStep = true;
    try {
      step();
    } catch (...) {
      witness.isInFestivalStep = false;
      throw;
    }
    witness.isInFestivalStep = false;
  }

  void TakeTheFestivalOn(ActivityStates state) {
    switch (state) {
      // From the window's first moment, so that it cannot also close within the step.
      case ActivityStates::Start:
        return void(
            TryRun("console ActivityIsRunning start\nwait 1\ntap FestivalEntrance\nwait 0.5\ntap Enter\nwait 6"));
      case ActivityStates::CountDown:
        return Run("console ActivityIsRunning end\nwait 2");
      case ActivityStates::Claim:
        return void(TryRun("tap FestivalEntrance\nwait 0.5\ntap CollectAll\nwait 0.5\ntap Claim"));
      default:
        return Run("console ActivityIsRunning start\nwait 2");
    }
  }

  void TakeAStepInTheMarket() {
    if (random() % 3 == 0) return Run("console ActivityIsRunning end\nwait 14");
    if (random() % 2) return Run("console AddMoney 500\nwait 1");
    Run("tap FestivalBackButton\nwait 6");
  }

  void Rebirth() {
    PersistenceData& save = PersistenceData::Instance();
    const StoreLevelConfigDatabase& levels = ConfigStoresManager::Store(kHome).StoreLevelConfigDatabase();
    if (!levels.HasReachedRebirthLimitLevelByStar(save.CurrentStoreStar(), save.CurrentRebirthCount())) return;
    // Only as long as the store offers one: past its last, the player is never asked.
    if (IsRebornPastTheLimit(kHome, save.CurrentRebirthCount() + 1)) return;
    if (PerformRebirth(kHome)) Run(fmt::format("console GoToShop {}\nwait 6", kHome));
  }

  Witness& witness;
  std::mt19937 random;

 public:
  drive::Rig rig;
};

[[noreturn]] void PlayUntilKilled(const fs::path& dataFolder, Witness& witness, unsigned seed) {
  try {
    Player player(dataFolder, witness, seed);
    player.CheckTheStart();
    player.PlayOn();
  } catch (const std::exception& error) {
    std::snprintf(witness.failure, sizeof(witness.failure), "%s", error.what());
  }
  _exit(1);
}

// QUIB_PLAY_KILLS sets how many.
TEST(KilledInPlayTest, NothingPaidIsLostNothingIsGrantedTwiceAndNoRecordIsOlderThanTheLastSave) {
  const int kills = std::getenv("QUIB_PLAY_KILLS") ? std::atoi(std::getenv("QUIB_PLAY_KILLS")) : 16;
  const platform::local::TemporaryFolder dataFolder;
  const SharedWithChildren<Witness> shared;
  Witness& witness = *shared;
  std::mt19937 random(11);
  DraftWatch drafts(dataFolder.Path());
  int killsInSave = 0;
  int killsInFestivalWrites = 0;

  for (int kill = 0; kill < kills; ++kill) {
    // One in eight is aimed at the start, a third at a save: half of those at the test's own, the others inside what
    // the game writes as a step moves the festival on (its states, its claim, the way in and out of its store). The
    // rest fall anywhere in play.
    const bool atFestivalWrite = kill % 6 == 4;
    const KillAim aim{.atStart = kill % 8 == 5,
                      .withinPlay = 1'500'000,
                      .inSave = kill % 3 == 1,
                      .withinSave = 3'000,
                      .atWrite = atFestivalWrite ? &drafts : nullptr};
    const auto seed = static_cast<unsigned>(random());
    const int status = KillWhilePlaying([&] { PlayUntilKilled(dataFolder.Path(), witness, seed); }, witness.isPlaying,
                                        atFestivalWrite ? witness.isInFestivalStep : witness.isSaving, aim, random);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "run " << kill << " ended with " << status << ": " << witness.failure;
    killsInSave += !atFestivalWrite && witness.isSaving;
    killsInFestivalWrites += atFestivalWrite && witness.isInFestivalStep;
  }

  // A last start checks what the last kill left.
  const pid_t checker = fork();
  if (checker == 0) {
    try {
      Player player(dataFolder.Path(), witness, 0);
      player.CheckTheStart();
      witness.paid = player.rig.StoreFigures().paid;
      witness.granted = player.rig.StoreFigures().paid - player.rig.StoreFigures().unconfirmed;
      _exit(0);
    } catch (const std::exception& error) {
      std::snprintf(witness.failure, sizeof(witness.failure), "%s", error.what());
    }
    _exit(1);
  }
  int status = 0;
  waitpid(checker, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << witness.failure;
  std::printf(
      "%d kills, %d inside a save, %d inside a festival step's writes; %d starts checked (%d killed inside a step that "
      "had claimed); %d saves; %d orders, %d paid, %d granted and confirmed; "
      "claimed: %d daily gifts, %d tasks, %d pass cells, %d level-ups, %d festival prizes; %d rebirths\n",
      kills, killsInSave, killsInFestivalWrites, witness.starts.load(), witness.unchecked.load(), witness.saves.load(),
      witness.orders.load(), witness.paid.load(), witness.granted.load(), witness.gifts.load(), witness.tasks.load(),
      witness.passCells.load(), witness.levelUps.load(), witness.festivals.load(), witness.rebirths.load());
}

}  // namespace
}  // namespace Tolvane
