/*
 * Takes a loaded store into play. OnStart runs OnSceneLoad, which prepares the save and the
 * panels, waits a frame and then splits: a cold start launches the popup sequence, while a later
 * scene goes straight to the offline reward and the tutorial. The first three offers of the
 * sequence return at once when they have nothing to show, and otherwise wait for their popup to
 * finish and then for _delayTime. The joystick and HUD gates stay shut until those three are over,
 * and holdsGates remembers that this object shut them.
 */
#include "game/progression/unlocks/SceneEventManager.h"

#include <vector>

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "game/boot/GlobalInstanceManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/daily/DailyLoginCanvas.h"
#include "game/events/daily/DailyTaskCanvas.h"
#include "game/events/festival/ActivityHotelPassCanvas.h"
#include "game/events/pass/HotelPassCanvas.h"
#include "game/events/pass/HotelPassCollectPanel.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/popups/WindowTurns.h"
#include "game/progression/map/ChoseScenceManager.h"
#include "game/progression/map/ChoseSceneCanvas.h"
#include "game/progression/offline/OfflineRewardCollectPanel.h"
#include "game/progression/offline/OfflineRewardPanel.h"
#include "game/progression/player_level/PlayerLevelManger.h"
#include "game/progression/unlocks/StoreUpgradeCanvas.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/services/Platform.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopItemManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/tutorial/TutrialRoot.h"
#include "platform/Tracking.h"

namespace Tolvane {
namespace {

// A player who quit with the first level-up popup open still gets what closing it would have brought.
void ProtectStoreUpgadeTutriol() {
  PersistenceData& save = PersistenceData::Instance();
  // This runs on each load while the current store is at level 2, so what it writes has to bear
  // repeating.
  if (save.CurrentStoreLevel() != 2) return;
  save.GlobalData.isFirstUpgradeStore = false;
  // StoreUpgradeCanvas::Close checks the same id, so once it is published here a later close skips
  // its first-time step.
  TutorialCommonTrigger::PublishAndSave(StoreUpgradeCanvas::kFirstCloseId);
  save.GlobalData.isStorePassButtonActive = true;
}

void PlayerLevelInit() {
  PopPanelManager::Instance()->GetPopPanel<PlayerLevelManger>().Init();
  PlayerLevelManger::ActiveRedPoint();
}

// The bakery's tutorial waits to hear that the garden shop can be reborn, which this check tells it.
void CheckTutorialRebirth() {
  if (const auto map = ChoseScenceManager::Instance())
    map->choseSceneCanvas->offlineRewardPanel->IsTutorialRebirthOpen();
}

void StartTutorial() {
  CheckTutorialRebirth();
  // A store without a tutorial root simply starts none.
  if (const auto root = InstanceManager::Instance()->TutrialRoot) root->Init();
}

// Sends the stored conversion data to be classified and records the resulting label on the
// analytics user. Without data nothing is asked, and an answer through the second callback leaves
// the label unset.
void GetPlayerLabel() {
  const std::string& conversionData = GlobalInstanceManager::Instance()->conversionData;
  if (conversionData.empty()) return;
  Platform().tracking.ClassifyConversionData(
      conversionData, [](const std::string& label) { Analytics::SetUser("Player_Label", label); },
      [](const std::string&) {});
}

}  // namespace

void SceneEventManager::Describe(engine::Fields<SceneEventManager>& fields) {
  ENGINE_FIELDS(fields, offlineRewardCollectPanel, hotelPassCollectPanel, _delayTime);
}
ENGINE_REGISTER(SceneEventManager);

void SceneEventManager::OnStart() {
  // Lifted before the routine starts, because the first steps of OnSceneLoad already change the
  // save.
  PersistenceData::Instance().isDisableSave = false;
  // Repeats the rebirth check after unlocks; otherwise it runs only when the tutorial starts.
  InstanceManager::Instance()->unlockManager->OnUnlockUpdateAfter.Add(*this, CheckTutorialRebirth);
  StartRoutine(OnSceneLoad());
}

void SceneEventManager::OnFocus(bool focused) {
  // While the opening sequence holds the gate shut, a return to the app does not reach the offline
  // panel, so it cannot cut in on the sequence's own popups.
  if (focused && UIJoystick::Flags().EnableColdOpenUI) offlineRewardCollectPanel->OnApplicationReFocus();
}

// The joystick's gate outlives the scene, and a scene can be left in the middle of its opening.
void SceneEventManager::OnDestroy() {
  // Gates that this object did not shut, or has opened again, are left as they are.
  if (holdsGates) SetGatesOpen(true);
}

engine::Routine SceneEventManager::OnSceneLoad() {
  PersistenceData& save = PersistenceData::Instance();
  save.CurrentStoreDataGlobal().RefreshStoreOfflineInfo();
  save.SetSceneLocked(ConfigManager::CurrentStoreIndex(), false);
  // Has to come before CheckStorePassState below, because it may set the flag for the pass button.
  ProtectStoreUpgadeTutriol();
  PopPanelManager::Instance()->GetPopPanel<Daily::DailyTaskCanvas>().Init();
  // Looked up with Find because this panel may be absent; the panels around it are taken for
  // granted.
  if (auto* festivalPass = PopPanelManager::Instance()->FindPopPanel<ActivityHotelPassCanvas>()) festivalPass->Init();
  PopPanelManager::Instance()->GetPopPanel<Pass::HotelPassCanvas>().Init();
  hotelPassCollectPanel->Init();
  offlineRewardCollectPanel->Init();
  ChoseScenceManager::Instance()->Close();
  UIManager::Instance()->CheckStorePassState();
  PlayerLevelInit();
  co_await engine::NextFrame();

  if (GlobalInstanceManager::Instance()->IsColdStartUI) {
    // Not awaited, so the two load signals below go out while the popups are still being worked
    // through. Whoever needs the gated part to be over listens to OnAllPopUIDone.
    StartLastingRoutine(FirstOpenUIPopSequence());
    GetPlayerLabel();
    // Cleared so that the next store loaded in this run takes the other branch.
    GlobalInstanceManager::Instance()->IsColdStartUI = false;
  } else {
    // Nothing waits for this popup, so the tutorial can start while it is still open.
    offlineRewardCollectPanel->CheckAndShow();
    try {
      StartTutorial();
    } catch (const std::exception&) {
      // A tutorial that cannot start leaves the store as it is.
    }
  }
  // Reached on both paths, and also after a tutorial that threw a standard exception.
  engine::EventBus::Publish<SceneLoadDonePayload>();
  OnSceneLoadDone.Emit();
}

engine::Routine SceneEventManager::FirstOpenUIPopSequence() {
  Analytics::SetShopEntrance("FirstOpenUIPopup");
  SetGatesOpen(false);
  // The gates are shut before the camera sets off, and the call's result is the number of seconds
  // to wait before the first popup.
  co_await engine::Seconds(InstanceManager::Instance()->unlockManager->CameraViewAllNextUnlockWithTotalTime(1));
  co_await OfferOfflineMoney();
  co_await OfferDailyLogin();
  co_await RemindOfPass();
  // The gates open before the signal and the tutorial, so that both find the joystick and HUD
  // working. The packs come last, when the player is already in control.
  SetGatesOpen(true);
  OnAllPopUIDone.Emit();
  StartTutorial();
  co_await OfferPacks();
}

engine::Routine SceneEventManager::OfferOfflineMoney() {
  if (!offlineRewardCollectPanel->CheckAndShow()) co_return;
  co_await engine::Until([this] { return offlineRewardCollectPanel->IsCollectOfflineMoneyDone(); });
  co_await engine::Seconds(_delayTime);
}

engine::Routine SceneEventManager::OfferDailyLogin() {
  auto& dailyLogin = PopPanelManager::Instance()->GetPopPanel<Daily::DailyLoginCanvas>();
  if (!dailyLogin.CheckShow()) co_return;
  co_await engine::Until([&dailyLogin] { return !dailyLogin.IsShowing(); });
  co_await engine::Seconds(_delayTime);
}

engine::Routine SceneEventManager::RemindOfPass() {
  if (!hotelPassCollectPanel->CheckAndShow()) co_return;
  co_await engine::Until([this] { return hotelPassCollectPanel->IsStorePassDone(); });
  co_await engine::Seconds(_delayTime);
}

// The offers of the start are those that the store has when it opens. The start hands the store over first, and each
// offer then waits its turn until the player stands, one after another as he closes them; an offer that he has taken
// meanwhile is not made.
engine::Routine SceneEventManager::OfferPacks() {
  using Offer = void (PackPanelCanvas::*)();
  ShopItemManager& shop = *ShopItemManager::Instance();
  std::vector<ShopItem*> items;
  std::vector<Offer> due;
  // A missing id and an empty one both mean that there is no pack to offer.
  if (shop.GetCurrentAvaliableStartPackShopItemId().value_or("") != "") {
    due.push_back(&PackPanelCanvas::OpenCurrentStarterPackPanel);
  }
  if (!shop.GetCurrentAvaliableDefaultPackShopItemsOnTopUI(items).empty()) {
    due.push_back(&PackPanelCanvas::OpenCurrentDefaultPack);
  }
  if (shop.GetCurrentAvaliableUnlockNewAreaPack().value_or("") != "") {
    due.push_back(&PackPanelCanvas::OpenCurrentUnlockNewAreaPackPanel);
  }
  // Both queries share this vector, and default packs left in it could make the next check pass
  // with no sequence pack due.
  items.clear();
  if (!ShopItemManager::GetCurrentAvalibleSequencePackShopItemsOnTopUI(items).empty()) {
    due.push_back(&PackPanelCanvas::OpenCurrentSequencePackPanel);
  }
  if (due.empty()) co_return;

  // Found once but tested again in every turn, since the canvas may be gone by the time an offer's
  // turn comes.
  const engine::Ref<PackPanelCanvas> packs = PackPanelCanvas::Find();
  for (const Offer offer : due) {
    co_await WindowTurns::InTurn([&packs, offer] {
      if (!packs) return;
      // Set anew for each offer, because another window may have named its own entrance during the
      // wait.
      Analytics::SetShopEntrance("FirstOpenUIPopup");
      (packs.Get()->*offer)();
    });
  }
}

void SceneEventManager::SetGatesOpen(bool open) {
  holdsGates = !open;
  UIJoystick::Flags().EnableColdOpenUI = open;
  // OnDestroy can come here after the HUD has gone, hence the check; the joystick's flags need no
  // instance.
  if (UIManager* hud = UIManager::Instance()) hud->EnableForCoolStartGame = open;
}

}  // namespace Tolvane
