/*
 * Runs one looping routine for each kind of boost circle and answers what the running boosts are
 * worth. A spawner asks for the nearest free spot that takes its kind, borrows a model copy, hands
 * both to the spot's Show and then waits out the cooldown. The spots themselves hold whether a
 * circle lies and which model it uses; FindPoint and ModelFor read that back through the shared
 * list of registered spots, so nothing has to be returned when a circle closes. The static
 * questions need no spawner: they combine the settings with the real-time timers and the account.
 */
#include "game/shop/circles/CircleAdRewardManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/persistence/RealTimer.h"
#include "game/gameplay/actors/MarlowMover.h"
#include "game/interface/hud/BufferUI.h"
#include "game/shop/circles/CircleAdBufferPoint.h"
#include "game/store/thieves/PatrolHouse.h"

namespace Tolvane::CircleAdReward {
namespace {

using Spot = Brimwork::Interactables::CircleAdBufferPoint;
using RewardType = CircleAdRewardManager::RewardType;

bool IsUnlockedRow(const CircleAdRewardManager::BranchOrderId& row) {
  return PersistenceData::Instance().IsUnlocked(row.branch, row.order, row.ID);
}

// Every wanted bit must be accepted. A spot with Money and Carry has 2 + 4 = 6, and 6 & 4 = 4 lets
// Carry in, while 6 & 8 = 0 refuses Security. Any is -1, with all bits set, so it takes each kind.
// None as the wanted flag would pass on every spot, which is why FindPoint turns that kind away
// beforehand.
bool Holds(CircleAdRewardManager::RewardFlag accepted, CircleAdRewardManager::RewardFlag wanted) {
  return (static_cast<int>(accepted) & static_cast<int>(wanted)) == static_cast<int>(wanted);
}

}  // namespace

void AdBufferModelsSO::StoreSpecificTemplates::Describe(engine::Fields<StoreSpecificTemplates>& fields) {
  ENGINE_FIELDS(fields, templates);
}

void AdBufferModelsSO::Describe(engine::Fields<AdBufferModelsSO>& fields) {
  ENGINE_FIELDS(fields, money, movement, carry, security, diamond, cleaner, staff);
}

void CircleAdRewardSettings::Describe(engine::Fields<CircleAdRewardSettings>& fields) {
  ENGINE_FIELDS(fields, TimeMoneyShowSeconds, TimeMoneyCDSeconds, TimeMoventShowSeconds, TimeMovementCDSeconds,
                TimeCarryShowSeconds, TimeCarryCDSeconds, TimeSecurityShowSeconds, TimeSecurityCDSeconds,
                TimeDiamondShowSeconds, TimeDiamondCDSeconds, TimeCleanerShowSeconds, TimeCleanerCDSeconds,
                TimeStaffShowSeconds, TimeStaffCDSeconds, bufferSpeedUp, carryItemsUp, speedUpDuration, carryUpDuration,
                securityUpDuration, _maxAddDiamondBuffCount, _addDiamondValue, _costDiamond, _cleanerBuffSpeed,
                _staffBuffSpeed, _cleanerBuffTimeByDiamond, _staffBuffTimeByDiamond, _cleanerBuffTimeByAD,
                _staffBuffTimeByAD);
}

void CircleAdRewardManager::BranchOrderId::Describe(engine::Fields<BranchOrderId>& fields) {
  ENGINE_FIELDS(fields, branch, order, ID);
}

void CircleAdRewardManager::GenerateLimit::Describe(engine::Fields<GenerateLimit>& fields) {
  ENGINE_FIELDS(fields, storeIdx, movement, money, carry);
}

void CircleAdRewardManager::Describe(engine::Fields<CircleAdRewardManager>& fields) {
  // The manager is itself the settings object, so its inherited values are described together with
  // its own two fields. The store map, spots, model copies and spawners are left out, as they are
  // built while the game runs.
  fields.Inherit<CircleAdRewardSettings>();
  ENGINE_FIELDS(fields, models, generateLimits);
}

ENGINE_REGISTER(CircleAdRewardManager);

// Kind n becomes bit n - 1: value 3 gives 1 << 2 = 4, the Carry flag. This holds only while the
// kinds are numbered in the order of the flags, so a new kind needs a matching flag and a wider
// range here. Values outside 1 to 7 give None.
CircleAdRewardManager::RewardFlag CircleAdRewardManager::RewardTypeToRewardFlag(RewardType kind) {
  const int value = static_cast<int>(kind);
  return value >= 1 && value <= 7 ? static_cast<RewardFlag>(1 << (value - 1)) : RewardFlag::None;
}

const CircleAdRewardSettings& CircleAdRewardManager::Settings() {
  if (const auto manager = Instance()) return *manager;
  return engine::State<CircleAdRewardSettings>();
}

// The setting is a percentage and the result is the added share, not a factor: 50 gives 0.5, and 0
// means no change.
float CircleAdRewardManager::SpeedRate() { return isSpeedUpOn() ? Settings().bufferSpeedUp / 100 : 0; }
int CircleAdRewardManager::CarryItems() { return isCarryItemsUpOn() ? Settings().carryItemsUp : 0; }
bool CircleAdRewardManager::isSpeedUpOn() { return Misc::RealTimer::IsMovementBufferOn(); }
bool CircleAdRewardManager::isCarryItemsUpOn() { return Misc::RealTimer::IsCarryUpBufferOn(); }
bool CircleAdRewardManager::isSecurityUpOn() { return Misc::RealTimer::IsSecurityBufferOn(); }
bool CircleAdRewardManager::isCleanerUpOn() { return Misc::RealTimer::IsCleanerBufferOn(); }
bool CircleAdRewardManager::isStaffUpOn() { return Misc::RealTimer::IsStaffBufferOn(); }

// The limit itself already counts as reached: with a maximum of 3, collect counts 0 to 2 still
// allow a diamond circle and 3 does not.
bool CircleAdRewardManager::isMaxDiamondBuffCount() {
  return Account().DiamondBuffCollectTime >= Settings()._maxAddDiamondBuffCount;
}

// Cleaner and staff times are set in minutes and the others in seconds, hence the factor 60: by
// default 10 minutes by diamond give 600 and 3 minutes by advert give 180. The account flag picks
// between the two, so it must already tell how the boost was taken when this is asked.
double CircleAdRewardManager::DurationSeconds(RewardType kind) {
  const CircleAdRewardSettings& settings = Settings();
  switch (kind) {
    case RewardType::Movement:
      return settings.speedUpDuration;
    case RewardType::Carry:
      return settings.carryUpDuration;
    case RewardType::Security:
      return settings.securityUpDuration;
    case RewardType::Cleaner:
      return 60.0 *
             (Account().isCleanerBufferByDiamond ? settings._cleanerBuffTimeByDiamond : settings._cleanerBuffTimeByAD);
    case RewardType::Staff:
      return 60.0 * (Account().isStaffBufferByDiamond ? settings._staffBuffTimeByDiamond : settings._staffBuffTimeByAD);
    default:
      return 0;
  }
}

// OnSceneLoaded starts spawners from this list alone, so a kind missing here never gets a circle.
const std::vector<RewardType>& CircleAdRewardManager::SpawnOrder() {
  static const std::vector<RewardType> order{RewardType::Money,   RewardType::Movement, RewardType::Carry,
                                             RewardType::Diamond, RewardType::Cleaner,  RewardType::Staff,
                                             RewardType::Security};
  return order;
}

void CircleAdRewardManager::OnWake() {
  DontDestroySingleton::OnWake();
  limitsByStore.clear();
  // An emplace does not overwrite, so if two limits name the same store, the first in the list
  // counts.
  for (const GenerateLimit& limit : generateLimits) limitsByStore.emplace(limit.storeIdx, limit);
  engine::World::Instance().sceneLoaded.Add(*this, [this](const std::string&) { OnSceneLoaded(); });
}

void CircleAdRewardManager::OnSceneLoaded() {
  for (const RewardType kind : SpawnOrder()) {
    // Stopping the old task before its slot is filled again keeps a kind from having two loops
    // that both lay circles. The restart also revives a spawner that had ended for want of a
    // player.
    if (auto running = spawners.find(kind); running != spawners.end()) running->second.Stop();
    spawners[kind] = StartLastingRoutine(Spawn(kind));
  }
  TopUI::BufferUI::CheckBufferUI();
}

// A spot that registers twice is kept once. FindPoint breaks ties by place in this list.
void CircleAdRewardManager::RegisterCircleAdBufferPoint(Spot& spot) {
  if (std::find(points.begin(), points.end(), &spot) == points.end()) points.emplace_back(&spot);
}

void CircleAdRewardManager::UnRegisterCircleAdBufferPoint(Spot& spot) { std::erase(points, &spot); }

// Gives the show time first and the cooldown second, both in seconds.
std::pair<float, float> CircleAdRewardManager::ShowAndCooldown(RewardType kind) const {
  switch (kind) {
    case RewardType::Money:
      return {TimeMoneyShowSeconds, TimeMoneyCDSeconds};
    case RewardType::Movement:
      return {TimeMoventShowSeconds, TimeMovementCDSeconds};
    case RewardType::Carry:
      return {TimeCarryShowSeconds, TimeCarryCDSeconds};
    case RewardType::Security:
      return {TimeSecurityShowSeconds, TimeSecurityCDSeconds};
    case RewardType::Diamond:
      return {TimeDiamondShowSeconds, TimeDiamondCDSeconds};
    case RewardType::Cleaner:
      return {TimeCleanerShowSeconds, TimeCleanerCDSeconds};
    case RewardType::Staff:
      return {TimeStaffShowSeconds, TimeStaffCDSeconds};
    default:
      return {0, 0};
  }
}

// The times are read once, at the start, so changed settings count from the next scene load. Every
// way round the loop awaits something; a branch without an await would never hand control back.
engine::Routine CircleAdRewardManager::Spawn(RewardType kind) {
  const auto [showSeconds, cooldown] = ShowAndCooldown(kind);
  // The player is looked for once, after this second. If there is none, the spawner ends until the
  // next scene load.
  co_await engine::Seconds(1);
  engine::Ref<engine::Object> player;
  if (auto* mover = engine::World::Instance().FindFirst<Brimwork::MarlowMover>()) player = &mover->GetObject();
  if (!player) co_return;
  while (player) {
    // Asked again each second, because a purchase or a collected diamond can change the answer
    // during play.
    if (IsSkipped(kind)) {
      co_await engine::Seconds(1);
      continue;
    }
    Spot* spot = FindPoint(kind, player->Position());
    const auto* templates = spot ? TemplatesOf(kind) : nullptr;
    if (!templates || templates->empty()) {
      // With no spot or no model to be had, Security tries again on the next frame and the other
      // kinds a second later.
      if (kind == RewardType::Security) {
        co_await engine::NextFrame();
      } else {
        co_await engine::Seconds(1);
      }
      continue;
    }
    // No await stands between finding the spot, borrowing the copy and Show. Another spawner
    // running in between could otherwise pick the same spot or copy, as neither counts as taken
    // until it is shown.
    engine::Object& model = ModelFor(engine::Random::Instance().Pick(*templates));
    model.SetActive(true);
    spot->Show(kind, model, showSeconds);
    // The cooldown runs from the moment the circle is laid, not from its end. With 90 seconds of
    // show time and 60 of cooldown, the next search may come while the first circle still lies,
    // and then picks another spot. A cooldown of 0 searches on the next frame, so free spots that
    // take the kind are filled one after another.
    if (cooldown > 0) {
      co_await engine::Seconds(cooldown);
    } else {
      co_await engine::NextFrame();
    }
  }
}

bool CircleAdRewardManager::IsSkipped(RewardType kind) const {
  switch (kind) {
    case RewardType::Movement:
      return Account().HasPurchasePermanentIncreaseSpeed();
    case RewardType::Carry:
      return Account().HasPurchasePermanentIncreaseCapacity();
    case RewardType::Security:
      return PatrolHouse::IsCurrentStorePatrolHasPurchase();
    case RewardType::Diamond:
      return isMaxDiamondBuffCount();
    default:
      return false;
  }
}

bool CircleAdRewardManager::IsUnlocked(RewardType kind) const {
  const PersistenceData& save = PersistenceData::Instance();
  // A store without an entry has no unlock rows to wait for, so its money, movement and carry
  // circles may come at once.
  const auto limit = limitsByStore.find(ConfigManager::CurrentStoreIndex());
  switch (kind) {
    case RewardType::Staff:
      // Store 0 needs two unlocked shelf employees, the other stores one.
      return save.HasEnoughUnlockShelfEmployee(ConfigManager::CurrentStoreIndex() == 0 ? 2 : 1);
    case RewardType::Cleaner:
      return save.HasAnyUnlockCleaner();
    case RewardType::Diamond:
      return Account().ShopSaveData.CanShowShop && !isMaxDiamondBuffCount();
    case RewardType::Movement:
      return limit == limitsByStore.end() || IsUnlockedRow(limit->second.movement);
    case RewardType::Money:
      return limit == limitsByStore.end() || IsUnlockedRow(limit->second.money);
    case RewardType::Carry:
      return limit == limitsByStore.end() || IsUnlockedRow(limit->second.carry);
    case RewardType::Security:
      return true;
    default:
      return false;
  }
}

Spot* CircleAdRewardManager::FindPoint(RewardType kind, engine::Vec3 player) const {
  if (kind == RewardType::None || !IsUnlocked(kind)) return nullptr;
  const RewardFlag wanted = RewardTypeToRewardFlag(kind);
  Spot* nearest = nullptr;
  // Read only once a nearest spot exists, so the starting 0 never wins. Squared distances order
  // the spots just as true ones would: with 9, 4 and 4 the second spot is chosen, since an equal
  // distance does not replace it.
  float nearestDistance = 0;
  for (const auto& spot : points) {
    // The null test has to come first, as the others reach into the spot.
    if (!spot || spot->IsShown() || !spot->GetObject().IsActive() || !Holds(spot->Accepts(), wanted)) continue;
    const float distance = engine::SquaredDistance(spot->GetObject().Position(), player);
    if (nearest && distance >= nearestDistance) continue;
    nearest = spot.Get();
    nearestDistance = distance;
  }
  return nearest;
}

// Null means that there are no models at all or none for this store; a list that exists may still
// be empty, so Spawn tests for both.
const std::vector<engine::Template>* CircleAdRewardManager::TemplatesOf(RewardType kind) const {
  if (!models) return nullptr;
  switch (kind) {
    case RewardType::Money: {
      // A negative index turns into a huge unsigned number here and fails the size test below,
      // like a store past the end of the list.
      const auto store = static_cast<std::size_t>(ConfigManager::CurrentStoreIndex());
      return store < models->money.size() ? &models->money[store].templates : nullptr;
    }
    case RewardType::Movement:
      return &models->movement.templates;
    case RewardType::Carry:
      return &models->carry.templates;
    case RewardType::Security:
      return &models->security.templates;
    case RewardType::Diamond:
      return &models->diamond.templates;
    case RewardType::Cleaner:
      return &models->cleaner.templates;
    case RewardType::Staff:
      return &models->staff.templates;
    default:
      return nullptr;
  }
}

// Copies are kept per template and used again once their circle has closed. A new one is made only
// when all copies of that template are showing, so the cache grows to the largest number shown at
// once.
engine::Object& CircleAdRewardManager::ModelFor(const engine::Template& model) {
  auto cached = std::ranges::find(modelCache, model, [](const auto& entry) { return entry.first; });
  if (cached == modelCache.end()) cached = modelCache.insert(modelCache.end(), {model, {}});
  auto& copies = cached->second;
  // Copies destroyed elsewhere leave empty references, which must go before the loop below
  // dereferences each entry.
  std::erase_if(copies, [](const engine::Ref<engine::Object>& copy) { return !copy; });
  // Two circles never share a model: the second would take it from the first.
  const auto shownBy = [this](const engine::Object& copy) {
    return std::ranges::any_of(points,
                               [&](const auto& spot) { return spot && spot->IsShown() && spot->Model() == &copy; });
  };
  for (const auto& copy : copies) {
    if (!shownBy(*copy)) return *copy;
  }
  engine::Object& copy = model.Instantiate();
  copy.SetName(model.Name());
  copies.emplace_back(&copy);
  return copy;
}

}  // namespace Tolvane::CircleAdReward
