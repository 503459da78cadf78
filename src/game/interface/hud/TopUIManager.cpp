/*
 * Opens up the top HUD as the player advances, by looking once a second instead of listening for
 * events. Watch waits for the store's save data, drops the icons the account already has open, and
 * then in each round reveals icons, updates the festival's rebirth button and shows or hides the
 * groups.
 */
#include "game/interface/hud/TopUIManager.h"

#include "engine/core/Fields.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/interface/hud/BufferUI.h"
#include "game/store/facilities/InstanceManager.h"

namespace Tolvane::TopUI {
namespace {

constexpr int kFestivalRebirths = 2;

// A row of an earlier store counts as reached without asking the save: in store 2, a row of store
// 1 passes at once.
bool IsReached(const BranchOrderID& row) {
  return row.storeIdx < ConfigManager::CurrentStoreIndex() || PersistenceData::Instance().IsUnlocked(row);
}

// The rebirth count is also the index of the next threshold, so both limits are tested before the
// lookup. With thresholds 10 and 20 and a store at level 12, the first rebirth is due, but the
// second waits for level 20.
bool IsFestivalRebirthDue() {
  PersistenceData& data = PersistenceData::Instance();
  const std::vector<int>& thresholds = ConfigManager::StoreLevelConfigDatabase().StoreRebrithThresholds;
  const int rebirths = data.CurrentRebirthCount();
  return rebirths < kFestivalRebirths && rebirths < std::ssize(thresholds) &&
         data.CurrentStoreLevel() >= thresholds[rebirths];
}

}  // namespace

void TopUIManager::UIIconData::Describe(engine::Fields<UIIconData>& fields) { ENGINE_FIELDS(fields, UnlockData, Icon); }

void TopUIManager::Describe(engine::Fields<TopUIManager>& fields) {
  ENGINE_FIELDS(fields, parentTransforms, _uiIconDatas, _activityRebirthButton);
}
ENGINE_REGISTER(TopUIManager);

void TopUIManager::OnWake() { InstanceManager::Instance()->TopUIManager = this; }

void TopUIManager::OnStart() { StartRoutine(Watch()); }

engine::Routine TopUIManager::Watch() {
  if (_activityRebirthButton) _activityRebirthButton->SetActive(false);
  co_await engine::Until([] { return PersistenceData::Instance().HasLoadStoreData(); });
  for (BufferUI* badge : GetObject().GetAllInChildren<BufferUI>(engine::Inactive::Include)) badge->Init();
  // Icons already open in the account are authored active, so dropping them from the list leaves
  // them showing.
  std::erase_if(_uiIconDatas,
                [](const UIIconData& icon) { return Account().TopUIIconOpenState.IsOpen(icon.Icon->Name()); });
  const bool festival = IsInFestivalStore();
  for (;;) {
    RevealIcons();
    if (festival && _activityRebirthButton) _activityRebirthButton->SetActive(IsFestivalRebirthDue());
    // Comes after RevealIcons, because it judges a group by the icons that were just switched.
    ShowGroupsThatHoldSomething();
    co_await engine::Seconds(1);
  }
}

void TopUIManager::RevealIcons() {
  // The predicate also does the work: it switches the icon and, once reached, records it in the
  // account and drops it from the list. An icon still waiting is switched off again on every pass.
  std::erase_if(_uiIconDatas, [](const UIIconData& icon) {
    const bool reached = IsReached(icon.UnlockData);
    icon.Icon->SetActive(reached);
    if (reached) Account().TopUIIconOpenState.IconActivate(icon.Icon->Name());
    return reached;
  });
}

void TopUIManager::ShowGroupsThatHoldSomething() const {
  for (const auto& group : parentTransforms) {
    // ActiveSelf reads a child's own flag, which does not depend on its group. Otherwise a hidden
    // group would make its children look inactive and could never come back. A group without
    // children is hidden.
    group->SetActive(std::ranges::any_of(group->Children(), &engine::Object::ActiveSelf));
  }
}

}  // namespace Tolvane::TopUI
