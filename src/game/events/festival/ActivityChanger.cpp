/*
 * Keeps the children of assetsParent in step with the current activity store. Swap runs on
 * enabling and on the store-changed event: it removes the old children one by one, waiting for
 * open popups, and then instantiates the assets listed for the new store.
 */
#include "game/events/festival/ActivityChanger.h"

#include <typeinfo>

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/data/config/ConfigManager.h"
#include "game/interface/popups/PopCanvasPanelBase.h"
#include "game/interface/popups/PopPanelManager.h"

namespace Tolvane {

void ActivityChanger::AssetInfo::Describe(engine::Fields<AssetInfo>& fields) {
  ENGINE_FIELDS(fields, storeIdx, assets);
}

void ActivityChanger::Describe(engine::Fields<ActivityChanger>& fields) {
  ENGINE_FIELDS(fields, assetInfos, assetsParent);
}
ENGINE_REGISTER(ActivityChanger);

void ActivityChanger::OnEnable() {
  StartLastingRoutine(Swap());
  engine::EventBus::Subscribe<LevelMapperConfigDatabase::ActivityStoreIDChangedPayload>(
      *this, [this] { StartLastingRoutine(Swap()); });
}

void ActivityChanger::OnDisable() {
  engine::EventBus::Unsubscribe<LevelMapperConfigDatabase::ActivityStoreIDChangedPayload>(*this);
}

engine::Routine ActivityChanger::Swap() {
  const int store = ConfigManager::CurrentActivityStoreIdx();
  if (store == activitedStoreIdx) co_return;
  // Recorded before the first wait, so that another event for the same store ends at the check
  // above and installs nothing twice.
  activitedStoreIdx = store;
  while (!assetsParent->Children().empty()) {
    const engine::Ref<engine::Object> old = *assetsParent->Children().front();
    engine::Ref<PopCanvasPanelBase> popup;
    const std::type_info* type = nullptr;
    if (PopCanvasPanelBase* panel = old->Get<PopCanvasPanelBase>()) {
      popup = *panel;
      // The runtime class, kept by an address that outlives the panel, for the wait on
      // PopPanelManager below.
      type = &typeid(*panel);
    }
    // A popup that the player is looking at goes only once they have closed it.
    while (popup && popup->IsShowing()) co_await engine::NextFrame();
    // The object may have gone during the wait.
    if (!old) continue;
    // Detached first, so that the next pass finds a different front child.
    old->SetParent(nullptr);
    old->Destroy();
    while (type && PopPanelManager::Instance()->GetPopPanel(*type)) co_await engine::NextFrame();
  }
  for (const AssetInfo& info : assetInfos) {
    if (info.storeIdx != store) continue;
    for (const engine::Template& asset : info.assets) asset.Instantiate(assetsParent.Get());
  }
}

}  // namespace Tolvane
