/*
 * Presents the contents of a purchase and, when the player claims them, calls the purchase's
 * caller back and starts the currency effects. On waking, the panel hooks itself into
 * ShopItemManager's presentation, through which the purchase flow opens it. Opening first clears
 * what the last showing left, then turns on a main picture if one is set up for the id, and the
 * lines unless that picture replaces them. The pending flag and the stored callback carry the
 * claim from opening to closing; Claim uses up both, and Close goes through Claim while the flag
 * is up.
 */
#include "game/shop/ClaimPurchaseResultPanel.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/sound/SoundManager.h"
#include "game/shop/InShopContent.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopPanel.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/CleanBotStation.h"
#include "game/util/NumberToString.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane {
namespace {

using Kind = ShopItemContentType;

// Amounts are floats in the tables; a huge one must not wrap round.
int Whole(float value) { return engine::Saturate(value); }

bool Holds(const std::vector<ShopItemContent>& contents, Kind kind) {
  return std::ranges::any_of(contents, [kind](const ShopItemContent& content) { return content.type == kind; });
}

// The entry that sells this one content alone: a manager's own entry, say, for a manager bought in a bundle.
const ShopItem* SoleSeller(const ShopItemContent& content) {
  // Compares the original contents, since the current ones are trimmed of what the player owns and
  // would no longer match a manager just bought. Gives null when the content is sold in bundles
  // only.
  for (const ShopItem& item : ShopItemManager::Instance()->ShopItems()) {
    const auto& sold = item.originalContents;
    if (sold.size() == 1 && sold.front().type == content.type && sold.front().id == content.id) return &item;
  }
  return nullptr;
}

ui::Sprite PortraitOf(const ShopItem& item) {
  const engine::Ref<InstanceManager> store = InstanceManager::Instance();
  // Without a live store or its icon table the sprite is empty, and ShowStaffLine then leaves the
  // line's picture as it is.
  return store && store->RewardIconSo ? store->RewardIconSo->GetIconById(item.icon_name) : ui::Sprite();
}

// The part of `copy` that stands where `part` stands in `original`.
template <class T>
T* Counterpart(const engine::Object& original, const engine::Object& copy, const T* part) {
  if (!part) return nullptr;
  // What remains of the part's path after the original's path leads to the same place under the
  // copy, once its leading separator is dropped. Nothing remains when the part sits on the
  // original object itself, and then the copy is the answer. The part must lie at or below the
  // original, or the cut makes no sense.
  const std::string inner = part->GetObject().Path().substr(original.Path().size());
  const engine::Object* found = inner.empty() ? &copy : copy.Find(inner.substr(1));
  return found ? found->Get<T>() : nullptr;
}

// A bot of this store whose lounge is not open yet.
bool IsWaitingForItsLounge(const std::string& cleanBotID) {
  const engine::Ref<InstanceManager> store = InstanceManager::Instance();
  // False as well for a bot whose id is not among this store's stations, such as one that belongs
  // to another store.
  return store && std::ranges::any_of(store->cleanBotStations, [&cleanBotID](const auto& station) {
           return station && station->id == cleanBotID && !station->IsReadyForWork();
         });
}

}  // namespace

void ClaimPurchaseResultShopItemIconActive::Describe(engine::Fields<ClaimPurchaseResultShopItemIconActive>& fields) {
  ENGINE_FIELDS(fields, CheckPurchaseRemoveAD, CheckPurchaseIncreaseSpeed, CheckPurchaseIncreaseCapacity);
}
ENGINE_REGISTER(ClaimPurchaseResultShopItemIconActive);

void ClaimPurchaseResultShopItemIconActive::Set(const std::vector<ShopItemContent>& contents) {
  // The first ticked box decides. Cash stands here for no box ticked, in which case the object
  // keeps whatever state it has.
  const Kind kind = CheckPurchaseRemoveAD           ? Kind::noads
                    : CheckPurchaseIncreaseSpeed    ? Kind::permanent_increase_speed
                    : CheckPurchaseIncreaseCapacity ? Kind::permanent_increase_capacity
                                                    : Kind::cash;
  if (kind != Kind::cash) GetObject().SetActive(Holds(contents, kind));
}

void ClaimPurchaseResultPanel::MainAreaConfig::Describe(engine::Fields<MainAreaConfig>& fields) {
  ENGINE_FIELDS(fields, shopItemIDs, showGameObject, dontShowSmallIcon);
}

void ClaimPurchaseResultPanel::MainArea::Describe(engine::Fields<MainArea>& fields) {
  ENGINE_FIELDS(fields, mainObjectsParent, mainAreaConfigs, packPicture);
}

void ClaimPurchaseResultPanel::OtherArea::Describe(engine::Fields<OtherArea>& fields) {
  ENGINE_FIELDS(fields, OtherObjectsParent, noads, noadsText, speed, speedText, capacity, capacityText, gem, gemText,
                toten, tokenText, cash, cashText, star, starText, particle, particleText, patrol, patrolText, manager,
                managerText, managerIcon, cleanBot, cleanBotText, cleanBotIcon);
}

void ClaimPurchaseResultPanel::Describe(engine::Fields<ClaimPurchaseResultPanel>& fields) {
  fields.Inherit<PopCanvasPanelBase>();
  ENGINE_FIELDS(fields, claimPurchaseResultShopItemIconActives, OnOpenSound, titleText, claimText, claimButton,
                waitsForItsPlace, mainArea, otherArea);
}
ENGINE_REGISTER(ClaimPurchaseResultPanel);

ClaimPurchaseResultPanel* ClaimPurchaseResultPanel::Find() {
  PopPanelManager* manager = PopPanelManager::Instance();
  // The cast of a null panel is null too, so callers need to test only the result.
  return manager ? dynamic_cast<ClaimPurchaseResultPanel*>(manager->GetPopPanel(typeid(ClaimPurchaseResultPanel)))
                 : nullptr;
}

// The purchase flow shows its results through the screens that this panel stands beside for the whole game.
void ClaimPurchaseResultPanel::OnWake() {
  PopCanvasPanelBase::OnWake();
  GetObject().KeepAcrossScenes();
  // The shop's manager has to exist before this panel wakes, as its presentation is filled in
  // here.
  ShopItemManager::Presentation& presentation = ShopItemManager::Instance()->presentation;
  presentation.openResultPanel = engine::WhileAlive(
      *this, [this](const ShopItem& item, const std::vector<ShopItemContent>& contents, PurchaseResult result,
                    Callback claimed) { Open(item.id, contents, result, std::move(claimed)); });
  presentation.playCollectEffect =
      engine::WhileAlive(*this, [this](const ShopItem& item) { PlayCollectEffect(&item); });
  // Looks both panels up at the time of the call and captures neither, since either can be absent
  // in the scene that is running by then.
  presentation.closeShopPanels = [] {
    if (PackPanelCanvas* packs = PackPanelCanvas::Find()) packs->Close();
    if (ShopPanel* shop = ShopPanel::Find()) shop->Close();
  };
}

void ClaimPurchaseResultPanel::OnStart() {
  PopCanvasPanelBase::OnStart();
  claimButton->onClick.Add(*this, &ClaimPurchaseResultPanel::Claim);
  claimText->SetText(TranslateUtil::GetTranslationByKey("Shop_TapToClaim"));
  titleText->SetText(TranslateUtil::GetTranslationByKey("Shop_YouPurchased"));
}

void ClaimPurchaseResultPanel::Open() {
  // The HUD stays off until Claim or Close turns it on again; another way of closing the panel
  // would have to do the same.
  if (const auto hud = UIManager::Instance()) hud->EnableAllUI(false);
  PopCanvasPanelBase::Open();
}

void ClaimPurchaseResultPanel::Open(const std::string& shopItemId, const std::vector<ShopItemContent>& contents,
                                    PurchaseResult /*result*/, Callback callback) {
  Open();
  if (const auto sound = SoundManager::Instance()) sound->Play2DRandomSound(OnOpenSound, true);
  purchaseResultShopItem = shopItemId;

  // The one panel serves every purchase, so a picture or line left on from the last one would show
  // among the new contents.
  SetActive(mainArea.mainObjectsParent, false);
  for (const auto& config : mainArea.mainAreaConfigs) SetActive(config.showGameObject, false);
  HideLines();

  const MainAreaConfig* shown = nullptr;
  // Each setup that lists the id is shown, and the last of them decides whether the lines appear.
  // An id that none lists leaves the main area hidden and gets its lines.
  for (const auto& config : mainArea.mainAreaConfigs) {
    if (std::ranges::find(config.shopItemIDs, shopItemId) == config.shopItemIDs.end()) continue;
    SetActive(mainArea.mainObjectsParent, true);
    SetActive(config.showGameObject, true);
    for (const auto& icon : claimPurchaseResultShopItemIconActives) icon->Set(contents);
    shown = &config;
  }
  if (shown) ShowShopItemPicture(mainArea.packPicture, shopItemId);
  _purchaseResultCallback = std::move(callback);
  // From here on closing the panel by any path counts as claiming.
  isClaimPending = true;
  if (!shown || !shown->dontShowSmallIcon) ShowLines(contents);
}

void ClaimPurchaseResultPanel::HideLines() {
  SetActive(otherArea.OtherObjectsParent, false);
  SetActive(waitsForItsPlace, false);
  // The lines must be off before ShowLines runs, because ShowStaffLine takes a line that is on as
  // already used and makes a copy.
  for (const auto* line :
       {&otherArea.noads, &otherArea.speed, &otherArea.capacity, &otherArea.gem, &otherArea.toten, &otherArea.cash,
        &otherArea.star, &otherArea.particle, &otherArea.patrol, &otherArea.manager, &otherArea.cleanBot}) {
    SetActive(*line, false);
  }
  for (const engine::Ref<engine::Object>& copy : staffLineCopies) {
    if (!copy) continue;
    // Switched off as well as destroyed, so that it is out of sight even if the destruction takes
    // effect later.
    copy->SetActive(false);
    copy->Destroy();
  }
  staffLineCopies.clear();
}

void ClaimPurchaseResultPanel::ShowLines(const std::vector<ShopItemContent>& contents) {
  // Can be null, for the panel also opens under names that need not be shop entries, such as those
  // of the pass tracks.
  const ShopItem* item = ShopItemManager::Instance()->GetShopItemByID(purchaseResultShopItem);
  const auto show = [this](const engine::Ref<engine::Object>& line, const engine::Ref<ui::Text>& text,
                           const std::string& value) {
    SetActive(line, true);
    if (text) text->SetText(value);
    // The parent comes on with the first line, so contents that show no line leave no empty frame
    // behind.
    SetActive(otherArea.OtherObjectsParent, true);
  };
  for (const ShopItemContent& content : contents) {
    switch (content.type) {
      case Kind::noads:
        show(otherArea.noads, otherArea.noadsText, TranslateUtil::GetTranslationByKey("Shop_NoadsDescriptionShort"));
        break;
      case Kind::permanent_increase_speed:
        show(otherArea.speed, otherArea.speedText, TranslateUtil::GetTranslationByKey("Permanent Speed"));
        break;
      case Kind::permanent_increase_capacity:
        show(otherArea.capacity, otherArea.capacityText, TranslateUtil::GetTranslationByKey("Shop_IncreaseCapacity"));
        break;
      case Kind::cash:
        // Cash is asked of the entry, as PlayCollectEffect does, so that the amount on the card
        // and the one sent to the HUD agree. Without an entry the content's own value is shown.
        show(otherArea.cash, otherArea.cashText,
             NumberToString::ToString(item ? item->GetContentValue(Kind::cash) : content.value));
        break;
      case Kind::gem:
        show(otherArea.gem, otherArea.gemText, engine::ToText(content.value));
        break;
      case Kind::token:
        show(otherArea.toten, otherArea.tokenText, engine::ToText(content.value));
        break;
      case Kind::star:
        show(otherArea.star, otherArea.starText, engine::ToText(content.value));
        break;
      // One content that stands for both upgrades. It uses their ordinary lines, so a bundle that
      // also holds the speed upgrade still shows a single speed line.
      case Kind::special:
        show(otherArea.speed, otherArea.speedText, TranslateUtil::GetTranslationByKey("Permanent Speed"));
        show(otherArea.capacity, otherArea.capacityText, TranslateUtil::GetTranslationByKey("Shop_IncreaseCapacity"));
        break;
      case Kind::permanent_particle:
        show(otherArea.particle, otherArea.particleText, TranslateUtil::GetTranslationByKey("Shop_Trail"));
        break;
      case Kind::patrol:
        ShowStaffLine(content, otherArea.patrol, otherArea.patrolText, nullptr);
        break;
      case Kind::areaManager:
        ShowStaffLine(content, otherArea.manager, otherArea.managerText, otherArea.managerIcon);
        break;
      case Kind::cleanBot:
        ShowStaffLine(content, otherArea.cleanBot, otherArea.cleanBotText, otherArea.cleanBotIcon);
        // One waiting bot is enough to show the notice; a later bot that can already work does not
        // take it away.
        if (IsWaitingForItsLounge(content.id)) SetActive(waitsForItsPlace, true);
        break;
    }
  }
}

// Names one member of staff on the kind's own line, or on a clone of it when that line is taken.
// With three managers in a bundle, the first uses the line itself and the other two get copies,
// which HideLines destroys before the next showing.
void ClaimPurchaseResultPanel::ShowStaffLine(const ShopItemContent& content, const engine::Ref<engine::Object>& line,
                                             const engine::Ref<ui::Text>& text, const engine::Ref<ui::Image>& icon) {
  if (!line) return;
  const ShopItem* seller = SoleSeller(content);
  // Staff that no entry sells alone go by the name and picture of the entry that was bought.
  if (!seller) seller = ShopItemManager::Instance()->GetShopItemByID(purchaseResultShopItem);
  engine::Object* shown = line.Get();
  ui::Text* name = text.Get();
  ui::Image* portrait = icon.Get();
  // The line already names another one of this kind: this one gets a line of its own beside it.
  if (line->ActiveSelf()) {
    engine::Object& copy = line->Clone(line->Parent());
    staffLineCopies.emplace_back(copy);
    // The text and the picture must now be those of the copy, or the second name would overwrite
    // the first.
    name = Counterpart(*line, copy, name);
    portrait = Counterpart(*line, copy, portrait);
    shown = &copy;
  }
  shown->SetActive(true);
  if (name && seller) name->SetText(seller->GetName());
  // Patrol lines pass no image, and an icon may be missing; the name is still shown in both cases.
  if (const ui::Sprite face = seller ? PortraitOf(*seller) : ui::Sprite(); portrait && face) portrait->SetSprite(face);
  SetActive(otherArea.OtherObjectsParent, true);
}

void ClaimPurchaseResultPanel::Claim() {
  // The flag goes down before anything else happens, so a second tap, or a Close that the callback
  // brings about, cannot claim again.
  if (!std::exchange(isClaimPending, false)) return;
  const ShopItem* item = ShopItemManager::Instance()->GetShopItemByID(purchaseResultShopItem);
  // Moved out of the member before the call, so the panel keeps nothing of the caller once it has
  // been told.
  if (Callback claimed = std::exchange(_purchaseResultCallback, nullptr)) claimed();
  PopCanvasPanelBase::Close();
  // The HUD comes back before the effects start, since the currencies fly to its counters.
  if (const auto hud = UIManager::Instance()) hud->EnableAllUI(true);
  PlayCollectEffect(item);
  OnClick();
}

void ClaimPurchaseResultPanel::Close() {
  if (isClaimPending) return Claim();
  // A call on a hidden or hiding panel changes nothing, above all not the HUD, which may be off
  // for another popup by then.
  if (!IsShowing() || IsPlayingHideAnim()) return;
  PopCanvasPanelBase::Close();
  if (const auto hud = UIManager::Instance()) hud->EnableAllUI(true);
}

// Goes by the entry's contents as they stand now, not by those handed to Open. Only the four
// currencies have an effect; upgrades and staff pass through the default case.
void ClaimPurchaseResultPanel::PlayCollectEffect(const ShopItem* shopItem) const {
  if (!shopItem) return;
  const engine::Vec3 start(ui::ScreenPoint(GetObject()), 0);
  for (const ShopItemContent& content : shopItem->contents) {
    switch (content.type) {
      case Kind::cash: {
        // Worked out now and captured by value, because the callback can run after the entry has
        // been rebuilt. Only cash hands its counter an amount; the other three refresh without
        // one.
        const int money = Whole(shopItem->GetContentValue(Kind::cash));
        engine::EventBus::Publish(TinyAttractionPayload(start, TinyAttractionType::Money, shopItem->effectAmount,
                                                        [money] { PersistenceData::Instance().UpdateMoney(money); }));
        break;
      }
      case Kind::gem:
        engine::EventBus::Publish(TinyAttractionPayload(start, TinyAttractionType::Diamond, shopItem->effectAmount,
                                                        [] { PersistenceData::Instance().UpdateDiamond(); }));
        break;
      case Kind::star:
        // Stars pass their own number here, 3 for three stars, where the other currencies pass the
        // entry's effectAmount.
        engine::EventBus::Publish(TinyAttractionPayload(start, TinyAttractionType::Star,
                                                        Whole(shopItem->GetContentValue(Kind::star)),
                                                        [] { PersistenceData::Instance().UpdateStar(); }));
        break;
      case Kind::token:
        engine::EventBus::Publish(TinyAttractionPayload(start, TinyAttractionType::SkillCoin, shopItem->effectAmount,
                                                        [] { PersistenceData::Instance().UpdateSkillCoin(); }));
        break;
      default:
        break;
    }
  }
}

}  // namespace Tolvane
