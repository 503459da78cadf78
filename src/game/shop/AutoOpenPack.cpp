/*
 * Polls the shop's offers and turns a change in them into a queued opening of the matching pack
 * panel. The first tick records what is on offer as the baseline; each tick that no popup or mask
 * blocks then opens at most one queued entry and lets Detect compare the offers with those last
 * seen. Detect only adds to the queue, and UpdatePerSec takes from its front. What is remembered
 * must be updated whenever it is compared, or the same change would be queued again every second.
 */
#include "game/shop/AutoOpenPack.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/popups/WindowTurns.h"
#include "game/services/ServerTimeLoader.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopItemManager.h"

namespace Tolvane {
namespace {

std::vector<std::string> IdsOf(const std::vector<ShopItem*>& items) {
  std::vector<std::string> ids;
  for (const ShopItem* item : items) ids.push_back(item->id);
  return ids;
}

// The shop can answer with no id or with an empty one; both mean that nothing is on offer.
bool IsOnOffer(const std::optional<std::string>& id) { return id && !id->empty(); }

}  // namespace

void AutoOpenPack::Describe(engine::Fields<AutoOpenPack>&) {}
ENGINE_REGISTER(AutoOpenPack);

AutoOpenPack* AutoOpenPack::Find() {
  const auto hud = UIManager::Instance();
  return hud ? hud->GetObject().Get<AutoOpenPack>() : nullptr;
}

void AutoOpenPack::OnStart() {
  if (ConfigManager::CurrentStoreIndex() != 0 || Account().HasEnableAutoOpenPack) StartTicking(1);
}

void AutoOpenPack::EnableAutoOpenPackAfterTutorial() {
  if (ConfigManager::CurrentStoreIndex() != 0) return;
  StartTicking(3);
  Account().HasEnableAutoOpenPack = true;
}

void AutoOpenPack::StartTicking(float firstDelay) {
  // Ends an earlier run first, so that starting twice leaves one timer, not two.
  ticking.Stop();
  ticking = Every(firstDelay, 1, [this] { UpdatePerSec(); });
}

void AutoOpenPack::UpdatePerSec() {
  ShopItemManager& shop = *ShopItemManager::Instance();
  if (!hasInit) {
    hasInit = true;
    packPanelCanvas = PackPanelCanvas::Find();
    shop.GetCurrentAvaliableDefaultPackShopItemsOnTopUI(currentDefaultPackShopItems);
    lastDefaultPackShopItems = IdsOf(currentDefaultPackShopItems);
    lastHasStarterPack = IsOnOffer(shop.GetCurrentAvaliableStartPackShopItemId());
    lastHasUnlockNewAreaPack = IsOnOffer(shop.GetCurrentAvaliableUnlockNewAreaPack());
    shop.GetCurrentAvalibleSequencePackShopItemsOnTopUI(currentSequencePackShopItems);
    lastSequencePackShopItems = IdsOf(currentSequencePackShopItems);
  }
  // Nothing is compared while a popup or a lesson's mask is up, so that what changes meanwhile is noticed once they
  // are gone.
  const auto hud = UIManager::Instance();
  if (PopPanelManager::Instance()->AnyPopPanelOpen() || (hud && hud->TutorialHasAnyOpenMask())) return;

  // The next opening waits for its turn, until the player stands with the store his; what is noticed meanwhile is
  // still noticed, since an offer that starts again counts only in its first seconds.
  if (!openQueue.empty() && packPanelCanvas && WindowTurns::PlayerStands()) {
    Analytics::SetShopEntrance("Unlock");
    // Taken off the queue before it runs, so an action that throws is not tried again on the next
    // tick.
    const OpenQueue head = std::move(openQueue.front());
    openQueue.pop_front();
    if (head.openAction) {
      head.openAction(*packPanelCanvas);
    } else if (head.openActionWithId) {
      head.openActionWithId(*packPanelCanvas, head.id);
    }
  }
  Detect();
}

// Checks the four kinds of offer in turn and stops at the first change, leaving what is remembered
// of the later kinds untouched. If a default and a starter pack arrive together, this tick queues
// the default one and the next tick the starter.
bool AutoOpenPack::Detect() {
  ShopItemManager& shop = *ShopItemManager::Instance();

  currentDefaultPackShopItems.clear();
  shop.GetCurrentAvaliableDefaultPackShopItemsOnTopUI(currentDefaultPackShopItems);
  std::vector<std::string> currentIds = IdsOf(currentDefaultPackShopItems);
  const bool defaultsChanged = currentIds != lastDefaultPackShopItems;
  lastDefaultPackShopItems = std::move(currentIds);
  if (defaultsChanged) {
    openQueue.push_back({.openAction = [](PackPanelCanvas& host) { host.OpenCurrentDefaultPack(); }});
    return true;
  }

  const bool hasStarterPack = IsOnOffer(shop.GetCurrentAvaliableStartPackShopItemId());
  const bool starterAppeared = hasStarterPack && !lastHasStarterPack;
  lastHasStarterPack = hasStarterPack;
  if (starterAppeared) {
    openQueue.push_back({.openAction = [](PackPanelCanvas& host) { host.OpenCurrentStarterPackPanel(); }});
    return true;
  }

  const bool hasNewAreaPack = IsOnOffer(shop.GetCurrentAvaliableUnlockNewAreaPack());
  const int64_t now = ServerTimeLoader::TsInSec();
  const bool newAreaAppeared = hasNewAreaPack && !lastHasUnlockNewAreaPack;
  // A restarted offer is there on both ticks, so the flag alone cannot show it. The gap of 60
  // keeps it from being queued on every tick of its first seconds: after queueing at 1000, ticks
  // at 1001 to 1004 give gaps of 1 to 4 and are refused.
  const bool newAreaRestarted =
      !newAreaAppeared && shop.IsCurrentAvaliableUnlockNewAreaPassTimeWithinRange(5) && now - lastOpenTimeStamp > 60;
  lastHasUnlockNewAreaPack = hasNewAreaPack;
  if (newAreaAppeared || newAreaRestarted) {
    lastOpenTimeStamp = now;
    openQueue.push_back({.openAction = [](PackPanelCanvas& host) { host.OpenCurrentUnlockNewAreaPackPanel(); }});
    return true;
  }

  currentSequencePackShopItems.clear();
  shop.GetCurrentAvalibleSequencePackShopItemsOnTopUI(currentSequencePackShopItems);
  std::vector<std::string> sequenceIds = IdsOf(currentSequencePackShopItems);
  // Takes the first entry that the last tick did not have: s1, s2 turning into s2, s3 gives s3. A
  // pack that only left, or a new order, changes the ids but yields none.
  const ShopItem* fresh = nullptr;
  if (sequenceIds != lastSequencePackShopItems) {
    for (const ShopItem* item : currentSequencePackShopItems) {
      if (std::ranges::find(lastSequencePackShopItems, item->id) == lastSequencePackShopItems.end()) {
        fresh = item;
        break;
      }
    }
  }
  lastSequencePackShopItems = std::move(sequenceIds);
  if (!fresh) return false;
  openQueue.push_back(
      {.openActionWithId = [](PackPanelCanvas& host, const std::string& id) { host.OpenSequencePackPanel(id); },
       .id = fresh->id});
  return true;
}

}  // namespace Tolvane
