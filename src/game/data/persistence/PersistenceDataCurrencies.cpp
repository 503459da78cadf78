/*
 * Changes the player's balances, stars and rebirth counts in the records, and tells listeners and
 * analytics about it. A wallet change reads the balance, adds with saturation, stores it through
 * SetGlobalPlayerItem, which stops at 0, then reports and asks for a save; store money follows a
 * similar path but asks for no save here. Announcements can be put off: lastMoney and diffStar
 * remember what listeners have yet to hear until UpdateMoney or UpdateStar runs. Stars feed back
 * into the balances, since a new store level pays out money and skill coins.
 */
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/persistence/MoneyRules.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/tutorial/TutorialIds.h"
#include "game/util/Debug.h"
#include "game/util/Lookup.h"

namespace Tolvane {
namespace {

using MoneyType = Analytics::MoneyType;

constexpr int kNoStore = -1;
constexpr int kTutorialStars = 30;

struct Voucher {
  const char* id;
  int minutes;
  MoneyType type;
};

// The longest first.
constexpr Voucher kTimedVouchers[] = {
    {PersistenceData::TempUnlockManagerVoucher_30min, 30, MoneyType::TempUnlockManagerVoucher_30min},
    {PersistenceData::TempUnlockManagerVoucher_10min, 10, MoneyType::TempUnlockManagerVoucher_10min},
    {PersistenceData::TempUnlockManagerVoucher_5min, 5, MoneyType::TempUnlockManagerVoucher_5min},
};

// The result points into the static table, so it stays valid and nobody frees it; an unknown id
// gives nullptr. The ids are compared as text, not as pointers, because one side is a std::string.
const Voucher* FindTimedVoucher(const std::string& id) {
  const auto voucher = std::ranges::find_if(kTimedVouchers, [&](const Voucher& known) { return id == known.id; });
  return voucher == std::end(kTimedVouchers) ? nullptr : voucher;
}

std::optional<MoneyType> VoucherType(const std::string& id) {
  if (id == PersistenceData::UnlockManagerVoucher) return MoneyType::UnlockManagerVoucher;
  if (const Voucher* voucher = FindTimedVoucher(id)) return voucher->type;
  return std::nullopt;
}

// Records without a row in the level mapper are skipped along with the activity stores. Main
// stores at levels 4 and 1, the second without a star, give 5 with countStarless and 4 without it.
int SumOfMainStoreLevels(const globalData& account, bool countStarless) {
  int sum = 0;
  for (const auto& [index, store] : account.GlobalStoreDatas) {
    const LevelMapperConfig* row = ConfigManager::LevelMapperConfigDatabase().GetConfigByLevelID(index);
    if (row && !row->IsActivity() && (countStarless || store.Star != 0)) sum += store.StoreLevel();
  }
  return sum;
}

}  // namespace

// Looking up an id that is not in the wallet adds it with 0, which is why this cannot be const.
int PersistenceData::GetGlobalPlayerItem(const std::string& id) { return GlobalData.IDtoGlobalPlayerItem[id]; }

void PersistenceData::SetGlobalPlayerItem(const std::string& id, int amount) {
  auto& wallet = GlobalData.IDtoGlobalPlayerItem;
  if (amount < 0) {
    Debug::LogError(wallet.contains(id)
                        ? engine::Format("玩家拥有的道具少于需要减少的数量! 玩家拥有{0}个道具ID为{1}", wallet[id], id)
                        : "无法减少玩家未拥有道具! 道具ID为" + id);
  }
  // A negative amount is logged but not refused: 3 held and 5 spent arrives here as -2 and is
  // stored as 0. Callers that must not undercharge have to ask CheckGlobalPlayerItem first.
  wallet[id] = std::max(amount, 0);
}

// Looks up without adding an entry. An id that has no entry fails even at a cost of 0.
bool PersistenceData::CheckGlobalPlayerItem(const std::string& id, int cost) const {
  const auto held = GlobalData.IDtoGlobalPlayerItem.find(id);
  return held != GlobalData.IDtoGlobalPlayerItem.end() && held->second >= cost;
}

void PersistenceData::AddGlobalPlayerItem(const std::string& id, int delta, const std::string& eventName, bool isPay) {
  const bool isSpending = delta < 0;
  if (id == SKILLCOIN) {
    AddSkillCoin(delta, eventName, isSpending, isPay);
  } else if (id == DIAMOND) {
    AddDiamond(delta, eventName, isSpending, isPay);
  } else {
    // Any other id lands here, so an id that is no voucher is still stored and saved as an item.
    AddManagerVoucher(id, delta, eventName, isSpending, isPay);
  }
}

void PersistenceData::SetDiamond(int value, bool isUpdateCallback) {
  SetGlobalPlayerItem(DIAMOND, value);
  if (isUpdateCallback) UpdateDiamond();
}

void PersistenceData::AddDiamond(int delta, const std::string& eventName, bool isUpdateCallback, bool isPay) {
  const int before = GetDiamond();
  const int after = SaturatingAdd(before, delta);
  SetDiamond(after, isUpdateCallback);
  Analytics::MoneyChange(eventName, before, after, MoneyType::Diamond, isPay, kNoStore);
  // The save is asked for last, so that the record already holds the new balance. It may be
  // dropped as too close to the last one, and the change then waits in memory for a later save.
  Save(OnSaveState::OnGemChange);
}

void PersistenceData::UpdateDiamond() { OnDiamondChange.Emit(GetDiamond()); }

void PersistenceData::SetSkillCoin(int value, bool isUpdateCallback) {
  SetGlobalPlayerItem(SKILLCOIN, value);
  if (isUpdateCallback) UpdateSkillCoin();
}

void PersistenceData::AddSkillCoin(int delta, const std::string& eventName, bool isUpdateCallback, bool isPay) {
  const int before = GetSkillCoin();
  const int after = SaturatingAdd(before, delta);
  SetSkillCoin(after, isUpdateCallback);
  Analytics::MoneyChange(eventName, before, after, MoneyType::SkillCoin, isPay, kNoStore);
  Save(OnSaveState::OnTokenChange);
}

void PersistenceData::UpdateSkillCoin() { OnSkillCoinChange.Emit(GetSkillCoin()); }

void PersistenceData::SetManagerVoucher(const std::string& id, int value, bool isUpdateCallback) {
  SetGlobalPlayerItem(id, value);
  if (!isUpdateCallback) return;
  if (id == UnlockManagerVoucher) {
    UpdateUnlockManagerVoucher();
  } else {
    UpdateTempUnlockManagerVoucher();
  }
}

void PersistenceData::AddManagerVoucher(const std::string& id, int delta, const std::string& eventName,
                                        bool isUpdateCallback, bool isPay) {
  const int before = GetGlobalPlayerItem(id);
  const int after = SaturatingAdd(before, delta);
  SetManagerVoucher(id, after, isUpdateCallback);
  // An id that VoucherType does not know is left out of the report, though its balance has changed
  // and is still saved.
  if (const auto type = VoucherType(id)) Analytics::MoneyChange(eventName, before, after, *type, isPay, kNoStore);
  Save(OnSaveState::OnTokenChange);
}

int PersistenceData::GetTotalTempUnlockManagerVoucherCount() {
  int total = 0;
  for (const Voucher& voucher : kTimedVouchers) total = SaturatingAdd(total, GetGlobalPlayerItem(voucher.id));
  return total;
}

std::optional<PersistenceData::TimedVoucher> PersistenceData::GetAvailableTempUnlockManagerVoucher() {
  // Relies on the order of the table: with one 5 minute and one 30 minute voucher held, the 30
  // minute one is found first.
  for (const Voucher& voucher : kTimedVouchers) {
    if (CheckGlobalPlayerItem(voucher.id, 1)) return TimedVoucher{voucher.id, voucher.minutes};
  }
  return std::nullopt;
}

void PersistenceData::UpdateTempUnlockManagerVoucher() {
  OnTempUnlockManagerVoucherChange.Emit(GetTotalTempUnlockManagerVoucherCount());
}

void PersistenceData::UpdateUnlockManagerVoucher() {
  OnUnlockManagerVoucherChange.Emit(GetGlobalPlayerItem(UnlockManagerVoucher));
}

int PersistenceData::GetTempUnlockManagerVoucherTime(const std::string& id) {
  const Voucher* voucher = FindTimedVoucher(id);
  return voucher ? voucher->minutes : -1;
}

void PersistenceData::SetMoney(int money, bool isUpdateCallback) {
  if (money < 0) {
    Debug::LogError("Money cannot be less than 0");
    money = 0;
  }
  StoreDataGlobal& store = CurrentStoreDataGlobal();
  // Must be taken before the balance is overwritten, since UpdateMoney announces it as the amount
  // before. With the callback off it stays behind, and UpdateMoney(int) climbs from it.
  lastMoney = store.Money;
  // Only rises count as income: going from 100 to 150 adds 50, going from 150 to 30 adds nothing.
  // The subtraction is done in 64 bits.
  if (money > store.Money) store.TotalIncoming += int64_t{money} - store.Money;
  store.Money = money;
  if (isUpdateCallback) UpdateMoney();
}

void PersistenceData::SetMoneyWithUpdate(int money) {
  // An unchanged amount returns early, which leaves lastMoney as it was and sends no signal.
  if (money != GetMoney()) SetMoney(money, true);
}

void PersistenceData::AddMoneyWithoutReport(int delta, bool callback) {
  SetMoney(SaturatingAdd(GetMoney(), delta), callback);
}

void PersistenceData::AddMoney(int delta, const std::string& eventName, bool callback, bool isPay) {
  AddMoneyWithoutReport(delta, callback);
  // The old amount is gone by now, so it is worked back from the new one: 150 after a gain of 50
  // is reported as 100 to 150.
  Analytics::MoneyChange(eventName, engine::Saturate(int64_t{GetMoney()} - delta), GetMoney(), MoneyType::Money, isPay,
                         ConfigManager::CurrentStoreIndex());
}

void PersistenceData::UpdateMoney() { OnMoneyChange.Emit(ConfigManager::CurrentStoreIndex(), lastMoney, GetMoney()); }

// The counter catches up by what has landed, but never past what the store holds: a payment announced while the
// money was in flight has shown the whole sum already.
void PersistenceData::UpdateMoney(int value) {
  // With 150 stored and lastMoney at 100, a step of 30 announces 100 to 130; a second step of 30
  // would reach 160 and is held at 150.
  const int before = std::exchange(lastMoney, std::min(SaturatingAdd(lastMoney, value), GetMoney()));
  OnMoneyChange.Emit(ConfigManager::CurrentStoreIndex(), before, lastMoney);
}

void PersistenceData::AddMoneyByStoreIdx(int delta, int storeIdx, const std::string& eventName, bool isPay) {
  ExistingStoreData(storeIdx).AddMoney(delta, eventName, isPay);
}

void PersistenceData::AddStar(int addCount, bool isUpdateCallback) {
  const int before = CurrentStoreStar();
  // The type of the second argument picks the overload: an int names a store and adds silently, a
  // bool is the callback flag.
  AddStar(addCount, ConfigManager::CurrentStoreIndex());
  // Counts what was really gained, not addCount: 95 stars under a limit of 100 gain 5 from an
  // addCount of 10. UpdateStar subtracts this sum to find the earlier total.
  diffStar += CurrentStoreStar() - before;
  // The test is for 30 or more because one gain can jump past 30.
  if (CurrentStoreStar() >= kTutorialStars) TutorialCommonTrigger::PublishAndSave("StarBigger30");
  if (isUpdateCallback) UpdateStar();
}

void PersistenceData::AddStar(int addCount, int storeIndex) {
  StoreDataGlobal& store = GetStoreDataGlobalByIdx(storeIndex);
  const StoreLevelConfigDatabase& levels = ConfigStoresManager::Store(storeIndex).StoreLevelConfigDatabase();
  const int oldLevel = store.StoreLevel();
  // The limit is the one for the next rebirth, so stars beyond it are lost rather than carried
  // over.
  store.Star = std::min(SaturatingAdd(store.Star, addCount), levels.GetRebirthStarLimit(store.RebirthLevel + 1));
  const int newLevel = store.StoreLevel();
  if (newLevel <= oldLevel) return;

  // The very first level-up of a game pays double. A leap over several levels pays only for the last.
  const int times = storeIndex == 0 && oldLevel == 1 ? 2 : 1;
  // AddSkillCoin asks for a save by itself. Without the bracket a file could hold the coins and
  // the money in different states.
  SaveTogether([&] {
    // The reward entry is one below the level reached: going from 2 to 5 pays entry 4 once, and
    // going from 1 to 2 in store 0 pays entry 1 twice.
    store.AddMoney(times * levels.GetLevelRewardMoney(newLevel - 1), "StoreUpgradeReward");
    // The coins are stored without a signal; their counter moves when UpdateSkillCoin is called.
    AddSkillCoin(times * levels.GetLevelRewardToken(newLevel - 1), "StoreUpgradeReward", false);
  });
}

void PersistenceData::UpdateStar() {
  const int after = CurrentStoreStar();
  // Clears diffStar before any listener runs, so stars added by a listener start a new count. With
  // 40 stars and 5 unannounced, listeners hear 35 to 40.
  const int before = after - std::exchange(diffStar, 0);
  OnStarChange.Emit(before, after);
  CheckUpgradeStoreLevel(before, after);
}

void PersistenceData::CheckUpgradeStoreLevel(int lastStar, int currentStoreStar) {
  // GetStarAtLevel is given a number of stars here, and its result is used as a level.
  const int oldLevel = ConfigManager::StoreLevelConfigDatabase().GetStarAtLevel(lastStar);
  const int newLevel = ConfigManager::StoreLevelConfigDatabase().GetStarAtLevel(currentStoreStar);
  if (oldLevel >= newLevel) return;
  // A leap over several levels is announced once, from the old level straight to the new one.
  OnStoreLevelChange.Emit(oldLevel, newLevel);
  DontDestroy_OnStoreLevelChange.Emit(oldLevel, newLevel);
  Analytics::CreateEvent("T0Q", Analytics::ReportLevel::Basic)
      .Record("M", IsInFestivalStore() ? 2 : 1)
      .Record("STORE_ID", GlobalData.LastVisitStoreIndex)
      .Record("RESPAWN_TIMES", CurrentRebirthCount())
      .Record("L", CurrentStoreLevel())
      .Send(Analytics::ReportPlatform::TrackingSdk);
  TutorialCommonTrigger::PublishAndSave(StoreLevelReachedId(ConfigManager::CurrentStoreIndex(), CurrentStoreLevel()));
}

int PersistenceData::GetLevelSum() const { return SumOfMainStoreLevels(GlobalData, /*countStarless=*/true); }

int PersistenceData::GetLevelSumFixed() const { return SumOfMainStoreLevels(GlobalData, /*countStarless=*/false); }

int PersistenceData::GetRebirthCount(int storeIndex) const {
  // Uses find so that asking about a store without a record does not create one; such a store
  // counts as never reborn.
  const auto store = GlobalData.GlobalStoreDatas.find(storeIndex);
  return store == GlobalData.GlobalStoreDatas.end() ? 0 : store->second.RebirthLevel;
}

int PersistenceData::CurrentRebirthCount() const { return GetRebirthCount(ConfigManager::CurrentStoreIndex()); }

void PersistenceData::IncreaseRebirthCount(int storeIndex) { ++ExistingStoreData(storeIndex).RebirthLevel; }

double PersistenceData::GetRebirthRate(int storeIndex) const {
  const int rebirths = GetRebirthCount(storeIndex);
  // Returns before the lookup because the rates start at the first rebirth: one rebirth reads
  // entry 0, two read entry 1, and none would ask for entry -1.
  if (rebirths == 0) return 1;
  return ValueOr(ConfigStoresManager::Store(storeIndex).StoreLevelConfigDatabase().RebirthRate, rebirths - 1, 1);
}

int PersistenceData::GetRebirthMoney(int price, int storeIndex) const {
  return ScaleByRebirthRate(price, GetRebirthRate(storeIndex));
}

}  // namespace Tolvane
