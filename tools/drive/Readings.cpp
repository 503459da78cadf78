/*
 * Names the figures of the running game and reads them as plain numbers, so that a script can
 * print or test them. The table kGauges ties each key to a function; ReadState runs them all, and
 * a Condition looks up one by its key and compares it. Values are read afresh at each call, with
 * no caching. Most readers fall back on 0 when the manager they ask is absent, so a state can be
 * read outside a store as well.
 */
#include "drive/Readings.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "drive/Lessons.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/View.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/UnlockConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/persistence/RealTimer.h"
#include "game/events/festival/ActivityFsmManager.h"
#include "game/events/festival/ActivityRankManager.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/interface/hud/MoneyVeiw.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/progression/map/ChoseScenceManager.h"
#include "game/progression/map/ChoseSceneCanvas.h"
#include "game/progression/offline/OfflineRewardCollectPanel.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/services/cloud_save/CloudSaveManager.h"
#include "game/services/cloud_save/CloudSaveUI.h"
#include "game/shop/ShopPanel.h"
#include "game/store/customers/Customer.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/AreaManagerStaff.h"
#include "game/store/staff/AreaManagerStaffAssigner.h"
#include "game/store/staff/CleanBotStation.h"
#include "game/store/thieves/Patrol.h"
#include "game/tutorial/TutorialModule_CutOutMask.h"
#include "game/util/NumberToString.h"

namespace drive {
namespace {

using Tolvane::ConfigManager;
using Tolvane::PersistenceData;

// The reader is a bare function pointer, so a lambda in the table cannot capture; whatever it
// needs comes from the Rig or from the game's globals.
struct Gauge {
  std::string_view key;
  double (*read)(const Rig&);
};

// What belongs to a store reads 0 until one has been entered.
template <auto Read>
double OfStore(const Rig&) {
  // The test is whether there is an index, not whether it is nonzero, so a store with index 0 is
  // read as well. std::invoke lets Read be a member function of the save or a function that takes
  // the save.
  return ConfigManager::LastStoreIndex() ? static_cast<double>(std::invoke(Read, PersistenceData::Instance())) : 0;
}

const auto& Rows() { return ConfigManager::UnlockConfigDB().UnlockConfigs; }

// The map, its store panel and the rebirth window lie on top of each other.
int OpenMapScreens() {
  const auto map = Tolvane::ChoseScenceManager::Instance();
  // Adds up yes and no: the map with its store panel and the rebirth window open counts 3.
  return map ? map->IsOpen() + map->choseSceneCanvas->IsShowing() + map->choseSceneCanvas->RebirthPanel->IsActive() : 0;
}

double OpenPopups(const Rig&) {
  const auto manager = Tolvane::PopPanelManager::Instance();
  const auto cloud = Tolvane::CloudSaveManager::Instance();
  const auto views = engine::World::Instance().FindAll<ui::View>();
  // A sum over separate sources, so it tells how much is open, not what. The last term adds 1
  // while the offline reward withholds the joystick.
  return static_cast<double>((manager ? manager->OpenPanels().size() : 0) +
                             std::ranges::count_if(views, &ui::View::IsVisible) + OpenMapScreens() +
                             (cloud && cloud->cloudSaveUI->IsOpening()) +
                             !Tolvane::OfflineRewardCollectPanel::EnableJoystick());
}

// Cells of this store's pass that are collected, besides the free one of the first row, which comes collected.
int PassClaimed(PersistenceData& save) {
  const Tolvane::StoreDataGlobal& store = save.CurrentStoreDataGlobal();
  const auto claimed = [](const std::vector<bool>& track) { return std::ranges::count(track, true); };
  // The first cell is taken off only if it is set. With free cells {true, true, false}, one expert
  // cell and no elite cell collected, the result is 2 - 1 + 1 = 2.
  const int free = static_cast<int>(claimed(store.StorePassFreeRewards)) -
                   (!store.StorePassFreeRewards.empty() && store.StorePassFreeRewards[0]);
  return free + static_cast<int>(claimed(store.StorePassExpertRewards) + claimed(store.StorePassEliteRewards));
}

double FestivalState(const Rig&) {
  const auto festival = Tolvane::ActivityFsmManager::Instance();
  // The state's number as the enum has it. Without a manager it reads 0, the same as a state
  // numbered 0.
  return festival ? static_cast<double>(festival->GetCurrentState()) : 0;
}

// As the HUD shows it: 0 while there is no number to show.
double FestivalRank(const Rig&) {
  const auto board = Tolvane::ActivityRankManager::Instance();
  const auto& view = board ? board->CachedRankView() : std::nullopt;
  // No board, no view and a rank of 0 or less all read 0.
  return view && view->ShowRank > 0 ? view->ShowRank : 0;
}

double GoodsInHand(const Rig&) {
  const auto store = Tolvane::InstanceManager::Instance();
  // Each link may be missing: the store, its player, or the inventory on the player.
  const auto* hands = store && store->Player ? store->Player->Get<Tolvane::Brimwork::InventoryManager>() : nullptr;
  return hands ? hands->GetAllVisiblePickableCount() : 0;
}

// 1 when every money counter on show reads as the current store's money.
int MoneyShown(PersistenceData& save) {
  // Compares the text, not the amount, so the money goes through NumberToString first. With no
  // active counter there is nothing to contradict it, and the result is 1.
  const std::string money = Tolvane::NumberToString::ToString(save.GetMoney());
  for (const Tolvane::MoneyVeiw* counter : engine::World::Instance().FindAll<Tolvane::MoneyVeiw>()) {
    if (counter->GetObject().IsActive() && counter->ShownText() != money) return 0;
  }
  return 1;
}

double MasksUp(const Rig&) {
  const auto masks = engine::World::Instance().FindAll<Quenby::TUTORIAL_SYSTEM::TutorialModule_CutOutMask>();
  return static_cast<double>(
      std::ranges::count_if(masks, [](const Quenby::TUTORIAL_SYSTEM::TutorialModule_CutOutMask* mask) {
        // The module can be active while its mask is not, so both are asked.
        return mask->GetObject().IsActive() && mask->MaskObject && mask->MaskObject->GetObject().IsActive();
      }));
}

// Along x (0) or z (2), in metres.
double PlayerAt(int axis) {
  const auto store = Tolvane::InstanceManager::Instance();
  // Rounded to centimetres: 1.2345 becomes 123.45, then 123, then 1.23.
  return store && store->Player ? std::round(double{store->Player->Position()[axis]} * 100) / 100 : 0;
}

int RunningBoosts(PersistenceData&) {
  using Clock = Tolvane::Misc::RealTimer;
  // One for each boost that is on, so from 0 to 5.
  return Clock::IsMovementBufferOn() + Clock::IsCarryUpBufferOn() + Clock::IsSecurityBufferOn() +
         Clock::IsCleanerBufferOn() + Clock::IsStaffBufferOn();
}

// Guards on duty, area managers in force and bought clean bots.
int HiredHelp(PersistenceData&) {
  const auto guards = engine::World::Instance().FindAll<Tolvane::Patrol>();
  // Three separate tallies. A missing store or assigner leaves out its own part, and the rest
  // still counts.
  int hired = static_cast<int>(std::ranges::count_if(
      guards, [](const Tolvane::Patrol* guard) { return guard->CurrentState() != Tolvane::Patrol::State::Deactive; }));
  if (const auto store = Tolvane::InstanceManager::Instance()) {
    hired += static_cast<int>(std::ranges::count_if(
        store->cleanBotStations, [](const auto& station) { return station && station->HasPurchaseThis(); }));
  }
  if (const auto managers = Tolvane::AreaManagerStaffAssigner::Instance()) {
    for (const auto& [area, stand] : managers->Stands())
      hired += stand && !stand->IsNotVisible() && managers->IsUnlocked(area);
  }
  return hired;
}

// Pads grown into view that still want goods besides cash.
int GoodsPadsOnShow(PersistenceData&) {
  const auto store = Tolvane::InstanceManager::Instance();
  if (!store || !store->unlockManager) return 0;
  const auto pads = store->unlockManager->ShowingUnlockers();
  return static_cast<int>(std::ranges::count_if(pads, [](const Tolvane::Unlocker* pad) {
    // A pad grows in by its scale, and up to 0.5 it is not counted yet. A limited pad that is
    // already full wants nothing more.
    return pad->UnlockNeedPickable() && !pad->IsFullIfLimited() && pad->GetObject().LocalScale().x > 0.5f;
  }));
}

// Keys must differ, since GaugeOf takes the first match. They are also what conditions are written
// with, so renaming one makes conditions that use the old name fail. Rows that belong to a store
// go through OfStore, which keeps their readers from running before one has been entered.
constexpr Gauge kGauges[] = {
    {"store", [](const Rig&) -> double { return ConfigManager::LastStoreIndex().value_or(-1); }},
    {"seconds", [](const Rig& rig) { return std::round(rig.Seconds() * 100) / 100; }},
    {"money", OfStore<&PersistenceData::GetMoney>},
    {"floor_money", OfStore<[](PersistenceData& save) { return save.CurrentStoreDataGlobal().GetStorageMoney(); }>},
    {"diamonds", OfStore<&PersistenceData::GetDiamond>},
    {"skill_coins", OfStore<&PersistenceData::GetSkillCoin>},
    {"stars", OfStore<&PersistenceData::CurrentStoreStar>},
    {"level", OfStore<&PersistenceData::CurrentStoreLevel>},
    {"rebirths", OfStore<&PersistenceData::CurrentRebirthCount>},
    {"rows_done",
     OfStore<[](PersistenceData&) { return std::ranges::count_if(Rows(), &Tolvane::UnlockManager::IsUnlocked); }>},
    {"rows_total", OfStore<[](PersistenceData&) { return Rows().size(); }>},
    {"goods_pads", OfStore<GoodsPadsOnShow>},
    {"carrying", GoodsInHand},
    {"guests", OfStore<[](PersistenceData&) { return engine::World::Instance().FindAll<Tolvane::Customer>().size(); }>},
    {"boosts", OfStore<RunningBoosts>},
    {"hired", OfStore<HiredHelp>},
    {"takings", OfStore<[](PersistenceData& save) { return save.CurrentStoreDataGlobal().TotalIncoming; }>},
    {"money_shown", OfStore<MoneyShown>},
    {"popups", OpenPopups},
    {"masks", MasksUp},
    {"player_x", [](const Rig&) { return PlayerAt(0); }},
    {"player_z", [](const Rig&) { return PlayerAt(2); }},
    {"tutorial", [](const Rig&) -> double { return CountLessons().done; }},
    {"tutorial_left", [](const Rig&) -> double { return CountLessons().left; }},
    {"shop",
     [](const Rig&) -> double {
       const Tolvane::ShopPanel* shop = Tolvane::ShopPanel::Find();
       return shop && shop->IsShowing() ? 1 : 0;
     }},
    {"objects", [](const Rig&) -> double { return engine::World::Instance().ObjectCount(); }},
    {"errors", [](const Rig& rig) -> double { return rig.Errors(); }},
    {"login_days", [](const Rig&) -> double { return Tolvane::Account().DailyLoginPersistData.TotalMonthLoginDay; }},
    {"tasks_done", [](const Rig&) -> double { return Tolvane::Account().DailyTaskPersistData.GetCollectTaskCount(); }},
    {"pass_claimed", OfStore<&PassClaimed>},
    {"festival", FestivalState},
    {"rank", FestivalRank},
    {"paid", [](const Rig& rig) -> double { return rig.StoreFigures().paid; }},
    {"pending", [](const Rig& rig) -> double { return rig.StoreFigures().pending; }},
};

const Gauge& GaugeOf(const std::string& key) {
  // The reference points into the constant table, so it stays good. An unknown key fails with the
  // full list of keys.
  const Gauge* gauge = std::ranges::find(kGauges, key, &Gauge::key);
  if (gauge != std::end(kGauges)) return *gauge;
  std::string known;
  for (const Gauge& other : kGauges) known += fmt::format(" {}", other.key);
  throw Failure(fmt::format("\"{}\" is no state key; the keys are{}", key, known));
}

// Equality is exact, with no tolerance. That suits counts and the rounded readings: 123 / 100 is
// the same double as a written 1.23.
bool Compare(double value, const std::string& comparison, double wanted) {
  if (comparison == "==") return value == wanted;
  if (comparison == "!=") return value != wanted;
  if (comparison == "<") return value < wanted;
  if (comparison == "<=") return value <= wanted;
  if (comparison == ">") return value > wanted;
  if (comparison == ">=") return value >= wanted;
  throw Failure(fmt::format("\"{}\" is none of == != < <= > >=", comparison));
}

}  // namespace

engine::Json ReadState(const Rig& rig) {
  engine::Json state;
  for (const Gauge& gauge : kGauges) state.Set(gauge.key, gauge.read(rig));
  return state;
}

Condition::Condition(std::string key, std::string comparison, double wanted)
    : key(std::move(key)), comparison(std::move(comparison)), wanted(wanted) {
  // Both calls are made only for the failure they may throw, so a misspelt key or comparison comes
  // out when the condition is made, not when it is first tested. `this->` is needed, as the
  // parameters of the same names have been moved from.
  GaugeOf(this->key);
  Compare(0, this->comparison, 0);
}

bool Condition::Holds(const Rig& rig) const { return Compare(GaugeOf(key).read(rig), comparison, wanted); }

std::string Condition::Complaint(const Rig& rig) const {
  // Reads the gauge again, so the value told is that of this moment. Called after further frames,
  // it may differ from what Holds saw.
  return fmt::format("expected {} {} {}, but it is {}", key, comparison, wanted, GaugeOf(key).read(rig));
}

}  // namespace drive
