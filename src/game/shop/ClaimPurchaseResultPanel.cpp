#include "game/shop/ClaimPurchaseResultPanel.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/sound/SoundManager.h"
#include "game/shop/InShopContent.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopPanel.h"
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

}  // namespace

void ClaimPurchaseResultShopItemIconActive::Describe(engine::Fields<ClaimPurchaseResultShopItemIconActive>& fields) {
  ENGINE_FIELDS(fields, CheckPurchaseRemoveAD, CheckPurchaseIncreaseSpeed, CheckPurchaseIncreaseCapacity);
}
ENGINE_REGISTER(ClaimPurchaseResultShopItemIconActive);

void ClaimPurchaseResultShopItemIconActive::Set(const std::vector<ShopItemContent>& contents) {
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
  ENGINE_FIELDS(fields, mainObjectsParent, mainAreaConfigs);
}

void ClaimPurchaseResultPanel::OtherArea::Describe(engine::Fields<OtherArea>& fields) {
  ENGINE_FIELDS(fields, OtherObjectsParent, noads, noadsText, speed, speedText, capacity, capacityText, gem, gemText,
                toten, tokenText, cash, cashText, star, starText);
}

void ClaimPurchaseResultPanel::Describe(engine::Fields<ClaimPurchaseResultPanel>& fields) {
  fields.Inherit<PopCanvasPanelBase>();
  ENGINE_FIELDS(fields, claimPurchaseResultShopItemIconActives, OnOpenSound, titleText, claimText, claimButton,
                mainArea, otherArea);
}
ENGINE_REGISTER(ClaimPurchaseResultPanel);

ClaimPurchaseResultPanel* ClaimPurchaseResultPanel::Find() {
  PopPanelManager* manager = PopPanelManager::Instance();
  return manager ? dynamic_cast<ClaimPurchaseResultPanel*>(manager->GetPopPanel(typeid(ClaimPurchaseResultPanel)))
                 : nullptr;
}

// The purchase flow shows its results through the screens that this panel stands beside for the whole game.
void ClaimPurchaseResultPanel::OnWake() {
  PopCanvasPanelBase::OnWake();
  GetObject().KeepAcrossScenes();
  ShopItemManager::Presentation& presentation = ShopItemManager::Instance()->presentation;
  presentation.openResultPanel = engine::WhileAlive(
      *this, [this](const ShopItem& item, const std::vector<ShopItemContent>& contents, PurchaseResult result,
                    Callback claimed) { Open(item.id, contents, result, std::move(claimed)); });
  presentation.playCollectEffect =
      engine::WhileAlive(*this, [this](const ShopItem& item) { PlayCollectEffect(&item); });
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
  if (const auto hud = UIManager::Instance()) hud->EnableAllUI(false);
  PopCanvasPanelBase::Open();
}

void ClaimPurchaseResultPanel::Open(const std::string& shopItemId, const std::vector<ShopItemContent>& contents,
                                    PurchaseResult /*result*/, Callback callback) {
  Open();
  if (const auto sound = SoundManager::Instance()) sound->Play2DRandomSound(OnOpenSound, true);
  purchaseResultShopItem = shopItemId;

  SetActive(mainArea.mainObjectsParent, false);
  for (const auto& config : mainArea.mainAreaConfigs) SetActive(config.showGameObject, false);
  SetActive(otherArea.OtherObjectsParent, false);
  for (const auto* line : {&otherArea.noads, &otherArea.speed, &otherArea.capacity, &otherArea.gem, &otherArea.toten,
                           &otherArea.cash, &otherArea.star}) {
    SetActive(*line, false);
  }

  const MainAreaConfig* shown = nullptr;
  for (const auto& config : mainArea.mainAreaConfigs) {
    if (std::ranges::find(config.shopItemIDs, shopItemId) == config.shopItemIDs.end()) continue;
    SetActive(mainArea.mainObjectsParent, true);
    SetActive(config.showGameObject, true);
    for (const auto& icon : claimPurchaseResultShopItemIconActives) icon->Set(contents);
    shown = &config;
  }
  _purchaseResultCallback = std::move(callback);
  isClaimPending = true;
  if (!shown || !shown->dontShowSmallIcon) ShowLines(contents);
}

void ClaimPurchaseResultPanel::ShowLines(const std::vector<ShopItemContent>& contents) const {
  const ShopItem* item = ShopItemManager::Instance()->GetShopItemByID(purchaseResultShopItem);
  const auto show = [this](const engine::Ref<engine::Object>& line, const engine::Ref<ui::Text>& text,
                           const std::string& value) {
    SetActive(line, true);
    if (text) text->SetText(value);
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
      default:
        break;
    }
  }
}

void ClaimPurchaseResultPanel::Claim() {
  if (!std::exchange(isClaimPending, false)) return;
  const ShopItem* item = ShopItemManager::Instance()->GetShopItemByID(purchaseResultShopItem);
  if (Callback claimed = std::exchange(_purchaseResultCallback, nullptr)) claimed();
  PopCanvasPanelBase::Close();
  if (const auto hud = UIManager::Instance()) hud->EnableAllUI(true);
  PlayCollectEffect(item);
  OnClick();
}

void ClaimPurchaseResultPanel::Close() {
  if (isClaimPending) return Claim();
  if (!IsShowing() || IsPlayingHideAnim()) return;
  PopCanvasPanelBase::Close();
  if (const auto hud = UIManager::Instance()) hud->EnableAllUI(true);
}

void ClaimPurchaseResultPanel::PlayCollectEffect(const ShopItem* shopItem) const {
  if (!shopItem) return;
  const engine::Vec3 start(ui::ScreenPoint(GetObject()), 0);
  for (const ShopItemContent& content : shopItem->contents) {
    switch (content.type) {
      case Kind::cash: {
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
