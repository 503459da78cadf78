/*
 * Offers a way to finish a pad for diamonds or with the help of an advert. Open binds one pad and
 * starts a repeating refresh of prices and amounts, while the frame update keeps the bubble over
 * the pad and pops it in after a delay. Both ways of paying work from a fresh reading of the pad's
 * debt and end in PerformUnlock and Close, except that an advert may leave something missing. The
 * bound pad is the state everything here shares, and Close clears it.
 */
#include "game/progression/unlocks/UseGemUnlockPanel.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Framing.h"
#include "engine/core/Fields.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/EconomyTables.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/MiscConfig.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/pickables/PickableDefinition.h"
#include "game/interface/popups/DiamondPrice.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/ShopPanel.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/util/Debug.h"
#include "game/util/NumberToString.h"

namespace Tolvane {
namespace {

// In the canvas's units: the least room between the bubble and the screen's sides, and how far in from the bubble's
// ends its tail must stay.
constexpr float kScreenMargin = 12;
constexpr float kTailReach = 100;

constexpr char kPlacement[] = "useGemUnlock";
// The tutorial's step of carrying goods to a pad is over once the pad is finished some other way.
constexpr char kCarryGoodsTutorialId[] = "hold_goods_Store1 Quib Bag";

float GemsPerAdvert() { return GlobalSetting<float>("rwd_ad_diamond_price"); }
int CashPerAdvert() { return PersistenceData::Instance().SceneData.CurrentAdCashReward; }
// Capped at what is missing, so an advert can't overpay: 500 a view against 300 missing covers
// 300.
int MoneyCoveredByAdvert(const PadDebt& debt) { return std::min(CashPerAdvert(), debt.MissingMoney()); }

void ShowMissing(const UseGemUnlockPanel::Slot& slot, const PickableDefinition& kind, int missing, std::string text) {
  slot.pickableImage->SetSprite(Unlocker::IconOf(kind));
  slot.pickableImageText->SetText(std::move(text));
  // The number and the tick exclude each other: a thing that is fully delivered shows only its
  // tick.
  slot.pickableImageText->GetObject().SetActive(missing > 0);
  slot.pickableTick->SetActive(missing <= 0);
  // The search button is optional here, but OnWake needs one in each slot after the first.
  if (slot.searchButton) slot.searchButton->GetObject().SetActive(missing > 0);
  slot.adButtonPickableImage->SetSprite(Unlocker::IconOf(kind));
}

// True when the advert leaves some of it missing.
bool ShowCovered(const UseGemUnlockPanel::Slot& slot, float covered, int missing) {
  // Covering 2 of 5 shows the two amounts and returns true. With nothing missing the icon goes and
  // the result is false, so a finished kind doesn't count as partial.
  slot.adButtonPickableImage->GetObject().SetActive(missing > 0);
  slot.adButtonPickableImageText->SetText(NumberToString::ToString(covered) + "/" + NumberToString::ToString(missing));
  return covered < static_cast<float>(missing);
}

}  // namespace

void UseGemUnlockPanel::Panel1::Describe(engine::Fields<Panel1>& fields) {
  ENGINE_FIELDS(fields, panelObject, gemText, gemButton);
}

void UseGemUnlockPanel::Slot::Describe(engine::Fields<Slot>& fields) {
  ENGINE_FIELDS(fields, pickableImage, pickableImageText, pickableTick, searchButton, adButtonPickableImage,
                adButtonPickableImageText);
}

void UseGemUnlockPanel::Panel2::Describe(engine::Fields<Panel2>& fields) {
  ENGINE_FIELDS(fields, panelObject, slots, gemButton, gemButtonText, adButton, adButtonGetAllText);
}

void UseGemUnlockPanel::Describe(engine::Fields<UseGemUnlockPanel>& fields) {
  ENGINE_FIELDS(fields, canvas, panel, animationParent, bias, gemEnoughColor, gemNotEnoughColor, displayDelay, panel1,
                panel2);
}
ENGINE_REGISTER(UseGemUnlockPanel);

void UseGemUnlockPanel::OnWake() {
  panel1.gemButton->onClick.Add(*this, &UseGemUnlockPanel::OnClickPanel1GemButton);
  panel2.gemButton->onClick.Add(*this, &UseGemUnlockPanel::OnClickPanel2GemButton);
  panel2.adButton->onClick.Add(*this, &UseGemUnlockPanel::OnClickPanel2ADButton);
  // Slot 0 is the money, so the goods kind n sits in slot n + 1. The handler looks the kind up in
  // the bound pad when it is clicked, so it needs binding only once for all pads.
  for (size_t kind = 0; kind + 1 < panel2.slots.size(); ++kind) {
    panel2.slots[kind + 1].searchButton->onClick.Add(
        *this, [this, kind] { OnClickSearchButton(*unlockerInstance->RequiredPickableDefinitions.at(kind)); });
  }
  Close();
}

void UseGemUnlockPanel::Open(Unlocker& unlocker) {
  // Drops what was left of the pad before: its refresh task, its running pop-in and its visible
  // body. The new pad then waits out the whole display delay.
  Close();
  unlockerInstance = unlocker;
  canvas->SetEnabled(true);
  timer = 0;
  // Needs the pad to be bound already, since Refresh returns at once without one. It fills the
  // texts now, so the bubble needn't wait for the first repeat.
  Refresh();
  refreshing = Every(1, 1, [this] { Refresh(); });
}

void UseGemUnlockPanel::Close() {
  canvas->SetEnabled(false);
  refreshing.Stop();
  // From here on the price can't be asked for, as GetNeededGem reads the pad without checking.
  unlockerInstance = nullptr;
  HideBody();
}

bool UseGemUnlockPanel::IsShowing() const { return canvas->Enabled(); }

void UseGemUnlockPanel::OnUpdate() {
  // This return also stops the timer, so the delay counts only frames in which the bubble could be
  // shown.
  if (!unlockerInstance || !Account().ShopSaveData.CanShowShop) return HideBody();
  Place(engine::Camera::Main()->WorldToScreen(unlockerInstance->GetObject().Position() + bias));
  timer += engine::Time::Delta();
  if (timer >= displayDelay && !animationParent->ActiveSelf()) PopIn();
}

void UseGemUnlockPanel::Place(engine::Vec2 overPad) {
  const engine::Vec2 screen = engine::Screen::Instance().Size();
  const float toPixels = canvas->ScaleFactor();
  const float top = engine::ClearArea::Instance().underBars * screen.y;
  // The panel stays on the pad and only the view inside it slides sideways, which is what lets the
  // tail keep pointing at the pad. Sizes are turned into pixels to compare with the screen, and
  // the shift is turned back into canvas units.
  for (engine::Object* view : {panel1.panelObject.Get(), panel2.panelObject.Get()}) {
    if (!view || !view->ActiveSelf()) continue;
    // Measured as built, not as the pop-in scales it.
    ui::Rect& rect = ui::Rect::Of(*view);
    const engine::Vec2 size = rect.Size() * toPixels;
    // How far the view may slide before its tail leaves the allowed stretch. A view must be at
    // least twice kTailReach wide, or the bounds of the clamp below would cross.
    const float margin = kScreenMargin * toPixels, tailRoom = size.x / 2 - kTailReach * toPixels;
    const float overLeft = std::max(margin - (overPad.x - size.x / 2), 0.f);
    const float overRight = std::max(overPad.x + size.x / 2 - (screen.x - margin), 0.f);
    // At scale 1, a view 400 wide over x = 100 has its left end at -100 and would need a shift of
    // 112 to keep the margin. The tail allows 200 - 100 = 100, so it moves by 100 and the tail
    // wins over the margin.
    rect.at.x = std::clamp(overLeft - overRight, -tailRoom, tailRoom) / toPixels;
    // Lowers the whole panel until the view's upper edge fits under the bar. With the bar at 1800,
    // a view 300 high and 20 above the tip, the tip may be at 1480 at most.
    overPad.y = std::min(overPad.y, top - (rect.at.y * toPixels + size.y));
  }
  panel->MoveTo(overPad);
}

void UseGemUnlockPanel::PopIn() {
  // Being active is also what keeps OnUpdate from starting the pop-in again on the next frame.
  animationParent->SetActive(true);
  animationParent->SetLocalScale(engine::Vec3(0));
  popIn = tween::Scale(*animationParent, 1, 0.5f).Ease(tween::Ease::OutBack);
  // Counted once for each pop-in, and only for pads that want goods, because the other panel has
  // no advert button.
  if (unlockerInstance->UnlockNeedPickable()) Analytics::RewardAdButtonShow(kPlacement, true);
}

void UseGemUnlockPanel::HideBody() {
  // A tween left running would go on scaling the body and compete with the next pop-in. OnUpdate
  // calls this every frame while there is nothing to show, so it has to bear repeating.
  popIn.Kill();
  animationParent->SetActive(false);
}

PadDebt UseGemUnlockPanel::Debt() const {
  PadDebt debt{unlockerInstance->RequiredResource(), unlockerInstance->CollectedResource(), {}};
  // The goods keep the order of the pad's definitions. The slots and the advert's reward match the
  // two lists by index, so no kind may be skipped, and one without a product entry is listed at a
  // price of 0.
  for (const auto& kind : unlockerInstance->RequiredPickableDefinitions) {
    const ProductConfig* product = ConfigManager::ProductConfigDB().GetProductConfigByID(kind->Name());
    debt.goods.push_back({unlockerInstance->MissingAmount(*kind), product ? product->GemPrice : 0});
  }
  return debt;
}

int UseGemUnlockPanel::GetNeededGem() const {
  // The two sorts of pad are priced by different rules, and only the goods rule takes the worth of
  // an advert into account.
  return unlockerInstance->UnlockNeedPickable() ? GemsForGoodsPad(Debt(), GemsPerAdvert(), CashPerAdvert())
                                                : GemsForMoneyPad(Debt(), GlobalSetting<float>("unlocker_gem_value"));
}

void UseGemUnlockPanel::Refresh() {
  if (!unlockerInstance) return;
  const bool wantsGoods = unlockerInstance->UnlockNeedPickable();
  panel1.panelObject->SetActive(!wantsGoods);
  panel2.panelObject->SetActive(wantsGoods);
  ShowDiamondPrice(*(wantsGoods ? panel2.gemButtonText : panel1.gemText), GetNeededGem(), gemEnoughColor,
                   gemNotEnoughColor);
  if (wantsGoods) UpdatePickableUI();
}

void UseGemUnlockPanel::UpdatePickableUI() {
  const PadDebt debt = Debt();
  const int money = debt.MissingMoney();
  ShowMissing(panel2.slots[0], *unlockerInstance->_neededResource, money, NumberToString::ToString(money));
  bool isPartial = ShowCovered(panel2.slots[0], static_cast<float>(MoneyCoveredByAdvert(debt)), money);

  for (size_t kind = 0; kind + 1 < panel2.slots.size(); ++kind) {
    const Slot& slot = panel2.slots[kind + 1];
    const bool isWanted = kind < debt.goods.size();
    // A slot without a kind still passes through ShowCovered with empty goods, so that its advert
    // icon doesn't linger from another pad.
    const PadDebt::Goods goods = isWanted ? debt.goods[kind] : PadDebt::Goods();
    slot.pickableImage->GetObject().SetActive(isWanted);
    if (isWanted) {
      ShowMissing(slot, *unlockerInstance->RequiredPickableDefinitions[kind], goods.missing,
                  engine::ToText(goods.missing));
    }
    // The |= runs ShowCovered for every slot. A short-circuiting || would leave the later slots
    // stale after the first partial one.
    isPartial |= ShowCovered(slot, GoodsCoveredByAdvert(goods, GemsPerAdvert()), goods.missing);
  }

  // When one advert covers everything, a single label replaces the separate icons. They are hidden
  // last, because ShowCovered has just switched them on.
  panel2.adButtonGetAllText->SetActive(!isPartial);
  if (isPartial) return;
  for (const Slot& slot : panel2.slots) slot.adButtonPickableImage->GetObject().SetActive(false);
}

void UseGemUnlockPanel::FinishForGems(const std::string& reason) {
  // Worked out anew at the click, as the shown price may be up to one refresh old.
  const int price = GetNeededGem();
  if (!PersistenceData::Instance().HasEnoughDiamond(price)) {
    // Nothing is taken and the pad stays bound, so the offer is still there when the player
    // returns with more diamonds.
    if (ShopPanel* shop = ShopPanel::Find()) shop->OpenAndGotoGem(reason);
    return;
  }
  // The charge and the unlock it pays for belong in the same group. Close has to wait until after
  // it, since the group still reads the bound pad.
  PersistenceData::Instance().SaveTogether([&] {
    PersistenceData::Instance().AddDiamond(-price, reason);
    if (unlockerInstance->UnlockNeedPickable()) TutorialCommonTrigger::PublishAndSave(kCarryGoodsTutorialId);
    unlockerInstance->PerformUnlock();
  });
  Close();
}

void UseGemUnlockPanel::OnClickPanel2ADButton() {
  // The advert outlasts this call, and by its end the panel may be gone or closed. The wrapper is
  // for the first case, and the null check in OnWatchADSuccess handles the second.
  AdManager::Instance()->ShowReward(kPlacement,
                                    engine::WhileAlive(*this, [this](float duration) { OnWatchADSuccess(duration); }));
}

void UseGemUnlockPanel::OnWatchADSuccess(float /*duration*/) {
  if (!unlockerInstance) return Debug::LogError("UseGemUnlockPanel: unlockerInstance is null");
  Unlocker& pad = *unlockerInstance;
  PersistenceData& save = PersistenceData::Instance();
  // Taken before anything is written, so the goods and the money are both reckoned from the same
  // state of the pad.
  const PadDebt debt = Debt();

  for (size_t i = 0; i < debt.goods.size(); ++i) {
    const PickableDefinition& kind = *pad.RequiredPickableDefinitions[i];
    // Only whole goods are delivered: a cover of 2.5 brings 2. The save takes the new total, not
    // the increase, so with 3 delivered before it gets 5.
    const int brought = engine::FloorToInt(GoodsCoveredByAdvert(debt.goods[i], GemsPerAdvert()));
    save.SetUnlockerPickableHasCollectNum(*pad.unlockConfig, kind.Name(), pad.DeliveredAmount(kind) + brought);
  }
  const int paid = debt.paid + MoneyCoveredByAdvert(debt);
  save.SetUnlockerHasSpendMoney(*pad.unlockConfig, paid);
  // The live pad has to learn the sum as well as the save, as Debt reads what was collected from
  // the pad.
  pad.SetCollectedResource(paid);
  TutorialCommonTrigger::PublishAndSave(kCarryGoodsTutorialId);

  // What one advert didn't cover stays on offer, now with the smaller amounts.
  if (!pad.CanPerformUnlock()) return Refresh();
  pad.PerformUnlock();
  Close();
}

void UseGemUnlockPanel::OnClickSearchButton(const PickableDefinition& pickableDefinition) const {
  const InstanceManager& store = *InstanceManager::Instance();
  for (const auto& storage : store.storages) {
    // Compares identity, not names. The camera goes to the first storage that holds this kind, and
    // stays put if there is none.
    if (storage->GetPickableDefinition() != &pickableDefinition) continue;
    return store.unlockManager->CameraAnim(store.unlockManager->ConvertPosToTransform(storage->MeshRenderersCenter), 1);
  }
}

}  // namespace Tolvane
