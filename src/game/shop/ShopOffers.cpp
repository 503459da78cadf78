// The packs and offers that the shop puts forward on its own schedule.
#include <algorithm>

#include "engine/core/Random.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/services/ServerTimeLoader.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopRules.h"
#include "game/util/UITimeUtils.h"

namespace Tolvane {
namespace {

using State = DefaultPackDisplayState;
using Step = ShopPanelConfigSO::DefaultPackSequenceConfig;
using StepKind = Step::DefaultPackSequenceConfigShowType;

// An upper bound on the rounds of catching up after a scene load, so that a schedule that keeps
// changing cannot hold up the load.
constexpr int kCatchUpPasses = 10;
// Three hours, in seconds.
constexpr int64_t kCashOfferSeconds = 10800;

int64_t Now() { return ServerTimeLoader::TsInSec(); }
// The rules count stores from 1 and the game from 0, so index 0 is store 1.
int CurrentStoreNumber() { return ConfigManager::CurrentStoreIndex() + 1; }
// A countdown that has run out shows zero and not a negative time.
engine::TimeSpan Seconds(int64_t seconds) {
  return engine::TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(0, seconds)));
}

// A new-area pack of the rules asset, by position.
struct NewAreaPack {
  // Refers to the string inside the rules asset, so it must not outlive that asset.
  const std::string& id;
  int duration;
  bool ifEnterStoreShow;
};

// The rules keep three lists that belong together by position. A duration or flag list shorter
// than the list of ids makes at() throw.
std::vector<NewAreaPack> NewAreaPacks() {
  std::vector<NewAreaPack> packs;
  const auto& config = ShopItemManager::shopPanelConfigSO()._UnlockNewAreaPackConfig;
  if (!config) return packs;
  for (std::size_t index = 0; index < config->shopItemIds.size(); ++index) {
    packs.push_back({config->shopItemIds[index], config->durationSecs.at(index), config->ifEnterStoreShow.at(index)});
  }
  return packs;
}

// Null means that the pack was never armed or bought. Otherwise the pointer leads into the save,
// so a write through it is kept.
ShopSaveData::UnlockNewAreaPackConfig* NewAreaState(const std::string& id) {
  auto& states = ShopItemManager::ShopSaveData().idToUnlockNewAreaPackConfigDic;
  const auto state = states.find(id);
  return state == states.end() ? nullptr : &state->second;
}

bool IsLive(const NewAreaPack& pack) {
  const auto* state = NewAreaState(pack.id);
  // The last second still counts: armed at 1000 with a duration of 600, a pack is live at 1600 and
  // over at 1601. UpdateUnlockNewAreaPack uses the opposite test, so the two agree.
  return state && state->hasUnlocked && !state->hasPurchased && Now() - state->unlockTimeStamp <= pack.duration;
}

}  // namespace

// New-area packs are brought up to date first, then the default schedule, and the item contents
// are refreshed last, once both have settled.
void ShopItemManager::InitAfterSceneLoad() {
  OnEnterNewStoreUpdateNewAreaPack();
  // A call moves the schedule only a step or so, while several steps may already be sold out or
  // have their unlock met. Repeating the three updates passes over them within one load.
  for (int pass = 0; pass < kCatchUpPasses; ++pass) {
    UpdateDefaultPackPerSec();
    UpdateDefaultPackAfterPurchase();
    UpdateDefaultPackAfterUnlock();
  }
  UpdateAllShopItemContent();
}

// Both updates read the unlock progress, so the unlock must be recorded before this is called.
void ShopItemManager::OnUnlock() {
  OnUnlockUpdateNewAreaPack();
  UpdateDefaultPackAfterUnlock();
}

// The default packs

std::optional<ActivityPeriodConfig::SpecialEventPeriod> ShopItemManager::GetCurrentSpecialEventPeriod() {
  // When periods overlap, the first one in the list wins.
  for (const auto& period : GlobalConfigManager::Instance()->activityPeriodConfig.specialEventPeriods) {
    if (period.IsInPeriod()) return period;
  }
  return std::nullopt;
}

// The choice changes when an event begins or ends, but the saved state and indices are shared by
// all the configurations. An index saved under one may lie outside the lists of another, which is
// why the methods below check the range before they use it.
const ShopPanelConfigSO::DefaultPackConfig& ShopItemManager::GetDefaultPackConfig() const {
  const ShopPanelConfigSO& rules = shopPanelConfigSO();
  const auto period = GetCurrentSpecialEventPeriod();
  if (!period) return rules._DefaultPackConfig;
  switch (period->type) {
    case ActivityPeriodConfig::SpecialEventType::Halloween:
      return rules._HalloweenDefaultPackConfig;
    case ActivityPeriodConfig::SpecialEventType::Christmas:
      return rules._ChristmasDefaultPackConfig;
  }
  // Any other kind of event keeps the ordinary packs.
  return rules._DefaultPackConfig;
}

bool ShopItemManager::IsDefaultPackStepStarted(const Step& step) const {
  switch (step.type) {
    // The level counts only in the store that the step names; the same level elsewhere does not
    // start it.
    case StepKind::StoreLevel:
      return step.storeLevelConfig.store == CurrentStoreNumber() &&
             PersistenceData::Instance().CurrentStoreLevel() >= step.storeLevelConfig.storeLevel;
    case StepKind::UnlockConfig:
      return step.unlockConfig.store == CurrentStoreNumber() &&
             PersistenceData::Instance().IsUnlocked(step.unlockConfig.branch, step.unlockConfig.order,
                                                    step.unlockConfig.id);
    // A timed step is never started by progress; UpdateDefaultPackPerSec moves to it when the wait
    // is over.
    case StepKind::PreviousCountDown:
      return false;
  }
  return false;
}

// Moves the schedule by progress in the game: out of the waiting state into step 0, and from a
// running step to the next one. Both can happen in one call when the conditions of steps 0 and 1
// are already met.
void ShopItemManager::UpdateDefaultPackAfterUnlock() {
  Tolvane::ShopSaveData& record = ShopSaveData();
  const auto& steps = GetDefaultPackConfig().defaultPackSequenceConfig;
  if (record.CanShowShop && record.defaultPackDisplayState == State::WaitForShopEntryShow && !steps.empty() &&
      IsDefaultPackStepStarted(steps.front())) {
    record.defaultPackDisplayState = State::Sequence;
    record.defaultPackSequenceConfigIndex = 0;
    record.defaultPackSequenceConfigBeginTimeStamp = Now();
  }
  if (record.defaultPackDisplayState != State::Sequence) return;
  const int next = record.defaultPackSequenceConfigIndex + 1;
  // On the last step the next index equals the size and the call stops here; the end of the
  // sequence is left to the timed and the purchase updates.
  if (next >= 0 && next < std::ssize(steps) && IsDefaultPackStepStarted(steps[next])) {
    record.defaultPackSequenceConfigIndex = next;
    record.defaultPackSequenceConfigBeginTimeStamp = Now();
  }
}

// Moves the schedule by time: a sequence step gives way to a timed successor, the last step to a
// random loop, and a loop to another pick once it expires. The waiting state is left alone, since
// only progress ends it.
void ShopItemManager::UpdateDefaultPackPerSec() {
  Tolvane::ShopSaveData& record = ShopSaveData();
  const auto& config = GetDefaultPackConfig();
  const auto& steps = config.defaultPackSequenceConfig;
  const auto& loops = config.defaultPackRandomLoopConfig;
  const int64_t now = Now();
  switch (record.defaultPackDisplayState) {
    case State::Sequence: {
      const int index = record.defaultPackSequenceConfigIndex;
      const int64_t age = now - record.defaultPackSequenceConfigBeginTimeStamp;
      if (index < 0 || index >= std::ssize(steps) - 1) {
        // The last step has no successor to hold its duration, so the configuration gives it one.
        // An index outside the list, as after a change of event, goes to the loops without
        // waiting.
        if (index != std::ssize(steps) - 1 || age > config.lastSequenceConfigDurationSec) PickLoop();
      } else if (steps[index + 1].type == StepKind::PreviousCountDown && age > steps[index + 1].waitForPreviousSec) {
        // The wait is stored on the following step: if step 1 waits 600 seconds, step 0 gives way
        // once its age passes 600. The new step starts its own clock now.
        record.defaultPackSequenceConfigIndex = index + 1;
        record.defaultPackSequenceConfigBeginTimeStamp = now;
      }
      break;
    }
    case State::RandomLoop: {
      const int index = record.defaultPackRandomLoopConfigIndex;
      const bool outside = index < 0 || index >= std::ssize(loops);
      // The range is tested first, so the duration is read only for an index inside the list.
      if (outside ? !loops.empty()
                  : now - record.defaultPackRandomLoopConfigBeginTimeStamp > loops[index].durationSec) {
        PickLoop();
      }
      // With no loops configured there is nothing to pick, so the schedule ends here.
      if (loops.empty()) record.defaultPackDisplayState = State::Finish;
      break;
    }
    case State::Finish:
      // The end is not final. A limit that runs out by day or duration can make a loop buyable
      // again, and the schedule then resumes.
      if (std::ranges::any_of(loops, [this](const auto& loop) { return !HasReachPurchaseLimit(loop.shopItemIds); })) {
        PickLoop();
      }
      break;
    case State::WaitForShopEntryShow:
      break;
  }
}

// Moves the schedule on when the current step or loop has nothing left to buy, without waiting for
// its time to run out.
void ShopItemManager::UpdateDefaultPackAfterPurchase() {
  Tolvane::ShopSaveData& record = ShopSaveData();
  const auto& config = GetDefaultPackConfig();
  const auto& steps = config.defaultPackSequenceConfig;
  const auto& loops = config.defaultPackRandomLoopConfig;
  if (record.defaultPackDisplayState == State::Sequence) {
    const int index = record.defaultPackSequenceConfigIndex;
    if (index < 0 || index >= std::ssize(steps)) return PickLoop();
    // One pack that can still be bought keeps the step on show.
    if (!HasReachPurchaseLimit(steps[index].shopItemIds)) return;
    record.defaultPackSequenceConfigIndex = index + 1;
    // The next step starts at once, even if it is one that normally waits for a level, an unlock
    // or a countdown.
    if (index + 1 < std::ssize(steps)) {
      record.defaultPackSequenceConfigBeginTimeStamp = Now();
    } else {
      // The saved index now equals the number of steps. It stays so while the loops run, so a
      // reader must look at the state before using it.
      PickLoop();
    }
  } else if (record.defaultPackDisplayState == State::RandomLoop) {
    const int index = record.defaultPackRandomLoopConfigIndex;
    if (index < 0 || index >= std::ssize(loops) || HasReachPurchaseLimit(loops[index].shopItemIds)) PickLoop();
  }
}

// Sold-out loops are removed before the draw, so a loop drawn here has something to buy. The
// current loop is not excluded: it may be drawn again, and its time then starts afresh.
void ShopItemManager::PickLoop() {
  Tolvane::ShopSaveData& record = ShopSaveData();
  const auto& loops = GetDefaultPackConfig().defaultPackRandomLoopConfig;
  std::vector<int> candidates;
  for (int index = 0; index < std::ssize(loops); ++index) {
    if (!HasReachPurchaseLimit(loops[index].shopItemIds)) candidates.push_back(index);
  }
  // Also covers an empty list, so the draw below always has a candidate.
  if (candidates.empty()) {
    record.defaultPackDisplayState = State::Finish;
    return;
  }
  record.defaultPackDisplayState = State::RandomLoop;
  record.defaultPackRandomLoopConfigIndex = engine::Random::Instance().Pick(candidates);
  record.defaultPackRandomLoopConfigBeginTimeStamp = Now();
}

// An index past the end, as after a change of event, runs the timed update once. That update may
// switch to the loops and leave this index as it was, so the result can still be out of range and
// callers must check the state and the bounds again.
int ShopItemManager::GetDefaultPackSequenceConfigIndex() {
  const int count = static_cast<int>(GetDefaultPackConfig().defaultPackSequenceConfig.size());
  if (ShopSaveData().defaultPackSequenceConfigIndex >= count) UpdateDefaultPackPerSec();
  return ShopSaveData().defaultPackSequenceConfigIndex;
}

// Repairs in the same manner, and a negative index is returned as it stands.
int ShopItemManager::GetDefaultPackRandomLoopConfigIndex() {
  const int count = static_cast<int>(GetDefaultPackConfig().defaultPackRandomLoopConfig.size());
  if (ShopSaveData().defaultPackRandomLoopConfigIndex >= count) UpdateDefaultPackPerSec();
  return ShopSaveData().defaultPackRandomLoopConfigIndex;
}

// Fills the caller's list with the packs on show and returns that same list. Former entries are
// dropped, and sold-out packs of the current step or loop are left out.
std::vector<ShopItem*>& ShopItemManager::GetCurrentAvaliableDefaultPackShopItemsOnTopUI(std::vector<ShopItem*>& list) {
  list.clear();
  const auto& config = GetDefaultPackConfig();
  const std::vector<std::string>* ids = nullptr;
  // Repairing an index may move the schedule on, so the state is read after it.
  if (ShopSaveData().defaultPackDisplayState == State::Sequence) {
    const int index = GetDefaultPackSequenceConfigIndex();
    if (ShopSaveData().defaultPackDisplayState == State::Sequence && index >= 0 &&
        index < std::ssize(config.defaultPackSequenceConfig)) {
      ids = &config.defaultPackSequenceConfig[index].shopItemIds;
    }
  }
  // Not an else: when the repair above has just ended the sequence, the loop it picked is shown in
  // the same call.
  if (ShopSaveData().defaultPackDisplayState == State::RandomLoop) {
    const int index = GetDefaultPackRandomLoopConfigIndex();
    if (ShopSaveData().defaultPackDisplayState == State::RandomLoop && index >= 0 &&
        index < std::ssize(config.defaultPackRandomLoopConfig)) {
      ids = &config.defaultPackRandomLoopConfig[index].shopItemIds;
    }
  }
  // Neither waiting nor finished has packs to show.
  if (!ids) return list;
  for (const std::string& id : *ids) {
    if (ShopItem* item = GetShopItemByID(id); item && !HasReachPurchaseLimit(*item)) list.push_back(item);
  }
  return list;
}

// No value means that no end is known, while zero means that the time is up; callers tell the two
// apart.
std::optional<engine::TimeSpan> ShopItemManager::DefaultPackLeft(const std::string& shopItemId) {
  const auto& config = GetDefaultPackConfig();
  if (std::ranges::find(config.useSpecialEventTimerShopItemIds, shopItemId) !=
      config.useSpecialEventTimerShopItemIds.end()) {
    // Outside an event, these items fall back to the countdown of the schedule.
    if (const auto period = GetCurrentSpecialEventPeriod()) return Seconds(period->GetEndRemainTime());
  }
  const Tolvane::ShopSaveData& record = ShopSaveData();
  const int64_t now = Now();
  switch (record.defaultPackDisplayState) {
    case State::WaitForShopEntryShow:
      return std::nullopt;
    case State::Sequence: {
      const auto& steps = config.defaultPackSequenceConfig;
      const int index = record.defaultPackSequenceConfigIndex;
      if (index < 0 || index >= std::ssize(steps)) return std::nullopt;
      const auto& ids = steps[index].shopItemIds;
      const bool inStep = std::ranges::find(ids, shopItemId) != ids.end();
      const int64_t begin = record.defaultPackSequenceConfigBeginTimeStamp;
      if (index == std::ssize(steps) - 1) {
        if (!inStep) return std::nullopt;
        // Begun at 1000 with a duration of 600, the last step has 400 seconds left at 1200.
        return Seconds(begin + config.lastSequenceConfigDurationSec - now);
      }
      // A step that waits for a level or an unlock has no fixed end, so the one before it shows no
      // countdown. Items outside the current step have none either.
      if (steps[index + 1].type != StepKind::PreviousCountDown || !inStep) return std::nullopt;
      return Seconds(begin + steps[index + 1].waitForPreviousSec - now);
    }
    case State::RandomLoop: {
      const auto& loops = config.defaultPackRandomLoopConfig;
      const int index = record.defaultPackRandomLoopConfigIndex;
      if (index < 0 || index >= std::ssize(loops)) return Seconds(0);
      // The id is not compared here: any item asked about during a loop gets the time left for
      // that loop.
      return Seconds(record.defaultPackRandomLoopConfigBeginTimeStamp + loops[index].durationSec - now);
    }
    case State::Finish:
      return Seconds(0);
  }
  return std::nullopt;
}

// Also true for an item outside the current sequence step and before the schedule has started,
// since neither has a countdown.
bool ShopItemManager::IsCurrentDefaultPackHasInfinityTime(const std::string& shopItemId) {
  return !DefaultPackLeft(shopItemId);
}

std::string ShopItemManager::GetCurrentDefaultPackLeftTime(const std::string& shopItemId) {
  const auto left = DefaultPackLeft(shopItemId);
  return left ? GetTimeString(*left) : std::string();
}

std::string ShopItemManager::GetTimeString(engine::TimeSpan span) {
  // A span of 86399 seconds still gets the clock text; from 86400 on the longer form is used.
  if (span.TotalDays() < 1) return ShopRules::ClockText(span);
  return Utils::UITimeUtils::TimeFormatFor2Element(span, true);
}

// Starter packs

std::optional<std::string> ShopItemManager::GetCurrentAvaliableStartPackShopItemId() {
  const auto& config = shopPanelConfigSO()._StarterPackConfig;
  const int store = ConfigManager::CurrentStoreIndex();
  PersistenceData& save = PersistenceData::Instance();
  // An id counts only if it names a known item that is not used up and may be shown in this store.
  const auto offered = [&](const std::string& id) {
    const ShopItem* item = GetShopItemByID(id);
    return item && !HasReachPurchaseLimit(*item) && item->CanDisplayInStore(store);
  };
  // The general pack goes before the festival one, which is considered only when this pack is
  // unavailable or not yet unlocked.
  if (offered(config.shopItemId)) {
    if (ShopSaveData().HasUnlockStarterPack) return config.shopItemId;
    if (save.IsUnlocked(config.unlock_branch, config.unlock_order, config.unlock_id)) {
      // Remembered in the save, so later calls no longer ask for the unlock itself.
      ShopSaveData().HasUnlockStarterPack = true;
      return config.shopItemId;
    }
  }
  const ShopPanelConfigSO::FestivalStarterPackConfig* festival = nullptr;
  for (const auto& entry : config.FestivalStarterPackConfigs) {
    // The search does not stop at a match, so the last entry for a store wins.
    if (entry.store == store + 1) festival = &entry;
  }
  if (!festival || !offered(festival->shopItemId)) return std::nullopt;
  // Kept in the data of the current store, unlike the general flag, so each store unlocks its
  // festival pack for itself. The reference makes the assignment below reach the save.
  bool& latch = save.CurrentStoreDataGlobal().SceneShopSaveData.HasUnlockStarterPack;
  if (!latch && save.IsUnlocked(festival->unlock_branch, festival->unlock_order, festival->unlock_id)) latch = true;
  if (latch) return festival->shopItemId;
  return std::nullopt;
}

// New-area packs

bool ShopItemManager::IsShopItemUnlockNewAreaPackStatic(const std::string& shopItemId) {
  const auto& config = shopPanelConfigSO()._UnlockNewAreaPackConfig;
  return config && std::ranges::find(config->shopItemIds, shopItemId) != config->shopItemIds.end();
}

// Ends the offers whose time is over but keeps their entries, because entering a store looks at
// whether an entry exists.
void ShopItemManager::UpdateUnlockNewAreaPack() {
  for (const NewAreaPack& pack : NewAreaPacks()) {
    auto* state = NewAreaState(pack.id);
    if (state && state->hasUnlocked && Now() - state->unlockTimeStamp > pack.duration) state->hasUnlocked = false;
  }
}

void ShopItemManager::OnEnterNewStoreUpdateNewAreaPack() {
  UpdateUnlockNewAreaPack();
  const int store = ConfigManager::CurrentStoreIndex();
  for (const NewAreaPack& pack : NewAreaPacks()) {
    const ShopItem* item = GetShopItemByID(pack.id);
    // An existing entry, even an expired or purchased one, rules the pack out here, so entering a
    // store can only give a pack its first offer.
    if (IsLive(pack) || !item || !item->CanDisplayInStore(store) || !pack.ifEnterStoreShow || NewAreaState(pack.id)) {
      continue;
    }
    ArmNewAreaPack(pack.id);
  }
}

void ShopItemManager::OnUnlockUpdateNewAreaPack() {
  UpdateUnlockNewAreaPack();
  const UnlockConfig* row = UnlockManager::LastUnlockConfig();
  // Only an unlock that opens a new area arms packs; other unlocks stop here.
  if (!row || !UnlockManager::IsUnlockConfig_UnlockNewArea(*row)) return;
  const int store = ConfigManager::CurrentStoreIndex();
  for (const NewAreaPack& pack : NewAreaPacks()) {
    const ShopItem* item = GetShopItemByID(pack.id);
    // Unlike entering a store, this can arm a pack again after it expired or was bought. A live
    // pack is left alone so that its time does not start over.
    if (!IsLive(pack) && item && item->CanDisplayInStore(store)) ArmNewAreaPack(pack.id);
  }
}

void ShopItemManager::ArmNewAreaPack(const std::string& shopItemId) {
  // The whole entry is replaced, so an earlier purchase no longer counts and the pack can be
  // bought once more.
  ShopSaveData().idToUnlockNewAreaPackConfigDic[shopItemId] = {{}, true, Now(), false};
  // Hands over the ad reward and the store of this moment, when the offer begins.
  SetShopItemCashMultiplyStaticValue(shopItemId,
                                     static_cast<float>(PersistenceData::Instance().SceneData.CurrentAdCashReward),
                                     ConfigManager::CurrentStoreIndex());
}

std::optional<std::string> ShopItemManager::GetCurrentAvaliableUnlockNewAreaPack() {
  UpdateUnlockNewAreaPack();
  const NewAreaPack* shown = nullptr;
  // Held in a variable because the chosen pack is pointed to after the loop; the pointer would
  // dangle if the list were a temporary of the loop.
  const auto packs = NewAreaPacks();
  const int store = ConfigManager::CurrentStoreIndex();
  for (const NewAreaPack& pack : packs) {
    const ShopItem* item = GetShopItemByID(pack.id);
    if (item && item->CanDisplayInStore(store) && IsLive(pack)) {
      shown = &pack;
      // The order of the rules decides when several packs are live.
      break;
    }
  }
  if (!shown) return std::nullopt;
  return shown->id;
}

bool ShopItemManager::IsCurrentAvaliableUnlockNewAreaPassTimeWithinRange(int rangeSec) {
  const int store = ConfigManager::CurrentStoreIndex();
  for (const NewAreaPack& pack : NewAreaPacks()) {
    const ShopItem* item = GetShopItemByID(pack.id);
    if (item && item->CanDisplayInStore(store) && IsLive(pack)) {
      // Measures the time since the offer began, not the time left: with a range of 60, an offer
      // 59 seconds old passes and one 60 seconds old does not. A live pack has an entry, so the
      // pointer is not null.
      return Now() - NewAreaState(pack.id)->unlockTimeStamp < rangeSec;
    }
  }
  return false;
}

std::string ShopItemManager::GetCurrentAvaliableUnlockNewAreaLeftTime() {
  const int store = ConfigManager::CurrentStoreIndex();
  for (const NewAreaPack& pack : NewAreaPacks()) {
    const ShopItem* item = GetShopItemByID(pack.id);
    if (item && item->CanDisplayInStore(store) && IsLive(pack)) {
      return GetTimeString(Seconds(NewAreaState(pack.id)->unlockTimeStamp + pack.duration - Now()));
    }
  }
  // Without a live pack for this store the text is empty.
  return {};
}

void ShopItemManager::AfterPurchaseUnlockNewAreaPack(const std::string& shopItemId) {
  if (!IsShopItemUnlockNewAreaPackStatic(shopItemId)) return;
  // A pack bought without being offered, as the debug list can, gets its state here.
  ShopSaveData::UnlockNewAreaPackConfig& state = ShopSaveData().idToUnlockNewAreaPackConfigDic[shopItemId];
  // This both ends the offer, since a purchased pack is not live, and closes the purchase limit of
  // the pack.
  state.hasPurchased = true;
}

// Sequence packs

std::vector<ShopItem*>& ShopItemManager::GetCurrentAvalibleSequencePackShopItems(std::vector<ShopItem*>& list) {
  list.clear();
  const auto& config = shopPanelConfigSO()._SequencePackConfig;
  if (!config) return list;
  const int store = ConfigManager::CurrentStoreIndex();
  for (const auto& chain : config->sequencePacks) {
    for (std::size_t k = 0; k < chain.shopItemIds.size(); ++k) {
      // A pack waits until the one before it is used up. In a chain A, B, C, buying out A brings B
      // forward while C still waits for B. A predecessor that matches no item does not hold up the
      // chain.
      if (k > 0) {
        const ShopItem* previous = GetShopItemByID(chain.shopItemIds[k - 1]);
        if (previous && !HasReachPurchaseLimit(*previous)) continue;
      }
      ShopItem* item = GetShopItemByID(chain.shopItemIds[k]);
      if (item && !HasReachPurchaseLimit(*item) && item->CanDisplayInStore(store)) list.push_back(item);
    }
  }
  return list;
}

std::vector<ShopItem*>& ShopItemManager::GetCurrentAvalibleSequencePackShopItemsOnTopUI(std::vector<ShopItem*>& list) {
  list.clear();
  return list;
}

// Cash offers

bool ShopItemManager::IsCashOfferAvailable() {
  const int64_t stamp = ShopSaveData().LastCashOfferTimeStamp;
  // A stamp of 0 means that no offer was ever begun. An offer begun at 1000 is still open at 11800
  // and closed at 11801.
  return stamp != 0 && Now() <= stamp + kCashOfferSeconds;
}

std::string ShopItemManager::GetCashOfferLeftTime() {
  return ShopRules::ClockText(Seconds(ShopSaveData().LastCashOfferTimeStamp + kCashOfferSeconds - Now()));
}

void ShopItemManager::BeginNewCashOffer() { ShopSaveData().LastCashOfferTimeStamp = Now(); }

// Adds to the caller's list without emptying it first, unlike the pack lists above, so pass an
// empty list to get the offer alone.
std::vector<ShopItem*>& ShopItemManager::GetCashOffer(std::vector<ShopItem*>& list) {
  Tolvane::ShopSaveData& record = ShopSaveData();
  // A running offer is rebuilt from its saved ids, so reopening the shop shows the same items
  // until the time is up; ids that no longer match an item are dropped.
  if (IsCashOfferAvailable()) {
    for (const std::string& id : record.currentCashOfferShopItemIdList) {
      if (ShopItem* item = GetShopItemByID(id)) list.push_back(item);
    }
    return list;
  }
  // The clock starts when the new offer is first asked for, not when the old one ran out.
  BeginNewCashOffer();
  // The saved ids must go before new ones are generated, or the old offer would remain among them.
  record.currentCashOfferShopItemIdList.clear();
  shopPanelConfigSO().GenerateNewCashShopItems(list, record.currentCashOfferShopItemIdList);
  return list;
}

}  // namespace Tolvane
