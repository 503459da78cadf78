/*
 * Runs the popup that shows one pack panel at a time, in the look that suits the current special
 * event. The opening methods for packs go through Prepare, which picks the look and hides its
 * panels, then open the wanted panel and let OpenIfShowing raise the popup round it. A panel may
 * close itself during its first refresh, so the popup comes last. Panels hold a link back to this
 * popup and close it along with themselves. Area managers take the same preparation but appear in
 * a separate window.
 */
#include "game/shop/PackPanelCanvas.h"

#include "engine/core/Fields.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/ActivityPeriodConfig.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/PackPanels.h"
#include "game/shop/ShopItemManager.h"
#include "game/store/staff/AreaManagerStaffCanvas.h"
#include "game/util/Debug.h"

namespace Tolvane {

void PackPanelCanvasContent::Describe(engine::Fields<PackPanelCanvasContent>& fields) {
  ENGINE_FIELDS(fields, starterPackPanels, unlockNewAreaPackPanel, defaultPackPanels, noADsPackPanel,
                sequencePackPanels, patrolPackPanel, cleanBotPanel);
}
ENGINE_REGISTER(PackPanelCanvasContent);

void PackPanelCanvas::Describe(engine::Fields<PackPanelCanvas>& fields) {
  fields.Inherit<PopCanvasPanelBase>();
  ENGINE_FIELDS(fields, packPanelCanvasContent_normal, packPanelCanvasContent_Halloween,
                packPanelCanvasContent_Christmas);
}
ENGINE_REGISTER(PackPanelCanvas);

// Gives null both when there is no manager and when the manager's panel is not of this type, so
// callers need to test the result.
PackPanelCanvas* PackPanelCanvas::Find() {
  PopPanelManager* manager = PopPanelManager::Instance();
  return manager ? dynamic_cast<PackPanelCanvas*>(manager->GetPopPanel(typeid(PackPanelCanvas))) : nullptr;
}

void PackPanelCanvas::OnWake() {
  PopCanvasPanelBase::OnWake();
  GetObject().KeepAcrossScenes();
  // Gives Using() something to dereference before OnStart looks at the events.
  packPanelCanvasContent_using = packPanelCanvasContent_normal;
}

void PackPanelCanvas::OnStart() {
  PopCanvasPanelBase::OnStart();
  UpdateUsingPackPanel();
}

void PackPanelCanvas::UpdateUsingPackPanel() {
  const auto event = ShopItemManager::GetCurrentSpecialEventPeriod();
  using Kind = ActivityPeriodConfig::SpecialEventType;
  // No event means the everyday look, and Christmas has its own. Every other event type falls
  // through to the Halloween look, so a new type would wear that one until it gets a branch here.
  packPanelCanvasContent_using = !event                           ? packPanelCanvasContent_normal
                                 : event->type == Kind::Christmas ? packPanelCanvasContent_Christmas
                                                                  : packPanelCanvasContent_Halloween;
  for (const auto& set :
       {packPanelCanvasContent_normal, packPanelCanvasContent_Halloween, packPanelCanvasContent_Christmas}) {
    set->GetObject().SetActive(set == packPanelCanvasContent_using);
  }

  // Only the look in use is linked to the popup, which is why this runs again whenever the look
  // may have changed. A panel without the link would hide itself on Close but leave the popup
  // standing.
  const PackPanelCanvasContent& set = Using();
  for (const auto& panel : set.defaultPackPanels) panel->SetPackPanelCanvas(*this);
  for (const auto& panel : set.starterPackPanels) panel->SetPackPanelCanvas(*this);
  set.unlockNewAreaPackPanel->SetPackPanelCanvas(*this);
  for (const auto& panel : set.sequencePackPanels) panel->SetPackPanelCanvas(*this);
  set.patrolPackPanel->SetPackPanelCanvas(*this);
  set.cleanBotPanel->SetPackPanelCanvas(*this);
  set.noADsPackPanel->SetPackPanelCanvas(*this);
}

// Switches the objects off directly instead of calling each panel's Close, which would play the
// click feedback, report to analytics and close the popup as well.
void PackPanelCanvas::CloseAllChildrenPanel() const {
  const PackPanelCanvasContent& set = Using();
  for (const auto& panel : set.starterPackPanels) panel->GetObject().SetActive(false);
  for (const auto& panel : set.defaultPackPanels) panel->GetObject().SetActive(false);
  set.noADsPackPanel->GetObject().SetActive(false);
  set.unlockNewAreaPackPanel->GetObject().SetActive(false);
  for (const auto& panel : set.sequencePackPanels) panel->GetObject().SetActive(false);
  set.patrolPackPanel->GetObject().SetActive(false);
  set.cleanBotPanel->GetObject().SetActive(false);
}

// The look must be settled first, because CloseAllChildrenPanel touches only the panels of the
// look in use.
void PackPanelCanvas::Prepare() {
  UpdateUsingPackPanel();
  CloseAllChildrenPanel();
}

void PackPanelCanvas::OpenIfShowing(const PackPanel* panel) {
  if (panel && panel->IsOpen()) Open();
}

// Opens the first panel whose store list has the current zero-based index. If none serves it, the
// panels stay hidden and the popup is not raised.
void PackPanelCanvas::OpenStarterPackPanel(const std::string& shopItemId) {
  Prepare();
  const int store = ConfigManager::CurrentStoreIndex();
  for (const auto& panel : Using().starterPackPanels) {
    if (!panel->Serves(store)) continue;
    panel->Open(shopItemId);
    return OpenIfShowing(panel.Get());
  }
}

void PackPanelCanvas::OpenCurrentStarterPackPanel() {
  const auto id = ShopItemManager::Instance()->GetCurrentAvaliableStartPackShopItemId();
  if (id && !id->empty()) OpenStarterPackPanel(*id);
}

void PackPanelCanvas::OpenDefaultPackPanel(const std::string& shopItemId) {
  Prepare();
  for (const auto& panel : Using().defaultPackPanels) {
    if (!panel->Lists(shopItemId)) continue;
    panel->Open();
    return OpenIfShowing(panel.Get());
  }
}

void PackPanelCanvas::OpenCurrentDefaultPack() {
  // The list is a member reused between calls, so it is emptied to keep an earlier offer from
  // being taken as the first one.
  currentDefaultPackShopItems.clear();
  ShopItemManager::Instance()->GetCurrentAvaliableDefaultPackShopItemsOnTopUI(currentDefaultPackShopItems);
  if (!currentDefaultPackShopItems.empty()) OpenDefaultPackPanel(currentDefaultPackShopItems.front()->id);
}

void PackPanelCanvas::OpenNoADsPackPanelIfNotHaveRemoveADs() {
  // Leaves before Prepare, so a player who already owns the removal keeps whatever the popup is
  // showing.
  if (Account().HasPurchaseRemoveAD()) return;
  Prepare();
  // Open2 puts the panel in its no-ads mode, which can fall back to a configured pack when none of
  // its own is on offer.
  Using().noADsPackPanel->Open2();
  OpenIfShowing(Using().noADsPackPanel.Get());
}

void PackPanelCanvas::OpenUnlockNewAreaPackPanel(const std::string& shopItemId) {
  Prepare();
  Using().unlockNewAreaPackPanel->Open(shopItemId);
  OpenIfShowing(Using().unlockNewAreaPackPanel.Get());
}

void PackPanelCanvas::OpenCurrentUnlockNewAreaPackPanel() {
  const auto id = ShopItemManager::Instance()->GetCurrentAvaliableUnlockNewAreaPack();
  if (id && !id->empty()) OpenUnlockNewAreaPackPanel(*id);
}

void PackPanelCanvas::OpenSequencePackPanel(const std::string& shopItemId) {
  Prepare();
  for (const auto& panel : Using().sequencePackPanels) {
    if (panel->ShopItemId() != shopItemId) continue;
    panel->Open();
    return OpenIfShowing(panel.Get());
  }
}

void PackPanelCanvas::OpenCurrentSequencePackPanel() {
  currentSequencePackShopItems.clear();
  ShopItemManager::Instance()->GetCurrentAvalibleSequencePackShopItemsOnTopUI(currentSequencePackShopItems);
  if (!currentSequencePackShopItems.empty()) OpenSequencePackPanel(currentSequencePackShopItems.front()->id);
}

void PackPanelCanvas::OpenPatrolPackPanel() {
  Prepare();
  Using().patrolPackPanel->Open();
  OpenIfShowing(Using().patrolPackPanel.Get());
}

void PackPanelCanvas::OpenCleanBotPanel(const std::string& shopItemId) {
  Prepare();
  Using().cleanBotPanel->Open(shopItemId);
  OpenIfShowing(Using().cleanBotPanel.Get());
}

void PackPanelCanvas::OpenAreaManagerStaffPanel(const std::string& areaID) {
  Prepare();
  ShowAreaManagers(areaID);
}

void PackPanelCanvas::OpenAllAreaManagerStaffPanel() {
  const ShopItem* candidate = nullptr;
  for (const ShopItem* item : ShopItemManager::Instance()->allManagerShopItems) {
    // More than one original content tells the bundle from a single manager. The loop does not
    // stop at a match, so the last fitting item in the list wins.
    if (item->CanDisplayInStore(ConfigManager::CurrentStoreIndex()) && item->originalContents.size() > 1) {
      candidate = item;
    }
  }
  if (!candidate) {
    // Nothing has been hidden yet at this point, so a store without a bundle only logs. The
    // message counts stores from one: index 0 is reported as store 1.
    return Debug::LogErrorFormat("商店{0}的全部经理礼包不存在或未配置!", ConfigManager::CurrentStoreIndex() + 1);
  }
  Prepare();
  ShowAreaManagers(candidate->id);
}

// The managers' window is a popup of the store's staff, shared by every look of this one.
void PackPanelCanvas::ShowAreaManagers(const std::string& shopItemId) {
  if (const auto managers = AreaManagerStaffCanvas::Instance()) managers->Show(shopItemId);
}

// The HUD's add button goes away while the popup is up, and Close brings it back.
void PackPanelCanvas::Open() {
  Analytics::OpenUI("Pack", Analytics::GetShopEntrance());
  if (const auto hud = UIManager::Instance()) hud->SetAddButton(false);
  PopCanvasPanelBase::Open();
}

void PackPanelCanvas::Close() {
  // A panel that fails its first refresh calls this before the popup was ever raised, and a second
  // tap can arrive during the hiding animation. Both must stop here, or the add button would be
  // switched back on out of turn.
  if (!IsShowing() || IsPlayingHideAnim()) return;
  PopCanvasPanelBase::Close();
  if (const auto hud = UIManager::Instance()) hud->SetAddButton(true);
}

}  // namespace Tolvane
