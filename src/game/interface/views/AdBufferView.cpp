/*
 * Puts up the offer that arrives as an AdBufferPayload and grants it through the payload's OnOK,
 * for a watched advert or for diamonds. OnOffer keeps the payload in offer, sets price and fills
 * the widgets; WatchAdvert and PayDiamonds both end in Close and then Take. OnOffer turns the
 * joystick flag off and Close turns it back on, so a bare Hide keeps the player held while the app
 * store or the diamond shop is in front. Close and OnOffer also cancel the pending trips to the
 * shop, which would otherwise act on an offer that is over.
 */
#include "game/interface/views/AdBufferView.h"

#include <fmt/format.h>

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/popups/DiamondPrice.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopPanel.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/StaffManager.h"
#include "game/store/thieves/PatrolAssigner.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane::AdBuffer {
namespace {

using Manager = CircleAdReward::CircleAdRewardManager;
using RewardType = Manager::RewardType;

// The number of icons in the money flight, whatever the sum; the diamond flight takes its number
// from the offer instead.
constexpr int kMoneyIcons = 40;

// There is no default case, so compilers that check enum switches can point out a new kind; None
// and unlisted values end up as "None".
std::string KindName(RewardType kind) {
  switch (kind) {
    case RewardType::Movement:
      return "Movement";
    case RewardType::Money:
      return "Money";
    case RewardType::Carry:
      return "Carry";
    case RewardType::Security:
      return "Security";
    case RewardType::Diamond:
      return "Diamond";
    case RewardType::Cleaner:
      return "Cleaner";
    case RewardType::Staff:
      return "Staff";
    case RewardType::None:
      break;
  }
  return "None";
}

// Movement gives "AdBuffer_Movement". The same text goes to analytics, the advert call, the
// diamond charge and the shop entrance, so a change here shows in all of them.
std::string Placement(RewardType kind) { return "AdBuffer_" + KindName(kind); }

bool ShowsNoAmount(RewardType kind) {
  return kind == RewardType::Security || kind == RewardType::Cleaner || kind == RewardType::Staff;
}

std::string Translate(std::string_view key) { return TranslateUtil::GetTranslationByKey(key); }

// Without a patrol assigner nothing is recorded, and the grant goes on all the same.
void RecordSecurityPayment(PatrolAssigner::LastAdBuffPayType how) {
  if (PatrolAssigner* guards = StaffManager::Instance().patrolAssigner.Get()) guards->lastAdBuffPayType = how;
}

}  // namespace

void AdBufferView::Describe(engine::Fields<AdBufferView>& fields) {
  fields.Inherit<ui::View>();
  ENGINE_FIELDS(fields, closeButton, title, description, amount, descriptionOnly, durationIcon, durationText, kindIcons,
                diamondDuration, advertDuration, advertButton, diamondButton, diamondPrice, DiamondActiveColor,
                DiamondInActiveColor, purchaseArea, purchaseIcons, purchaseDescription, purchaseButton, purchasePrice,
                purchaseLoading, shopButton, shopLabel);
}

ENGINE_REGISTER(AdBufferView);

// Only the handlers that suit every offer are added here. Those of purchaseButton and shopButton
// depend on the kind, so ShowPurchaseArea and FetchPriceRoutine add them for each offer.
void AdBufferView::OnWake() {
  View::OnWake();
  engine::EventBus::Subscribe<AdBufferPayload>(*this, &AdBufferView::OnOffer);
  closeButton->onClick.Add(*this, [this] {
    PlayClickFeedback();
    Close();
  });
  advertButton->onClick.Add(*this, &AdBufferView::WatchAdvert);
  diamondButton->onClick.Add(*this, &AdBufferView::PayDiamonds);
}

void AdBufferView::OnDestroy() { engine::EventBus::Unsubscribe<AdBufferPayload>(*this); }

void AdBufferView::Close() {
  // This has to come before Hide: FetchDiamonds acts when the view is hidden, so a live
  // subscription would turn a plain close into a trip to the shop.
  leaving.Cancel();
  backFromShop.Cancel();
  priceWait.Stop();
  Brimwork::UIJoystick::Flags().EnableForAdBuffer = true;
  Hide();
}

// An offer may come while another is showing or is waiting for the shop to close, so the old trips
// are cancelled before the new payload replaces the old one.
void AdBufferView::OnOffer(const AdBufferPayload& payload) {
  leaving.Cancel();
  backFromShop.Cancel();
  Brimwork::UIJoystick::Flags().EnableForAdBuffer = false;
  offer = payload;
  const RewardType kind = offer.rewardType;
  Analytics::OpenUI(Placement(kind));

  title->SetText(offer.title);
  const bool alone = ShowsNoAmount(kind);
  description->GetObject().SetActive(!alone);
  amount->GetObject().SetActive(!alone);
  descriptionOnly->GetObject().SetActive(alone);
  (alone ? descriptionOnly : description)->SetText(offer.description);
  amount->SetText(offer.descriptionAmount);

  durationIcon->SetActive(offer.durationMinutes > 0);
  durationText->SetText(fmt::format("{}M", offer.durationMinutes));

  const bool canShowShop = Account().ShopSaveData.CanShowShop;
  // Diamonds are not sold for diamonds, and before the shop may be shown an advert is the only
  // payment on view.
  diamondButton->GetObject().SetActive(canShowShop && kind != RewardType::Diamond);
  // Slot i belongs to the kind numbered i + 1: slot 0 lights up for kind 1. A kind without a slot
  // leaves them all off.
  for (std::size_t i = 0; i < kindIcons.size(); ++i) {
    kindIcons[i]->SetActive(static_cast<int>(i) + 1 == static_cast<int>(kind));
  }
  ShowDurations(kind);
  ShowPurchaseArea(kind);
  if (kind == RewardType::Money) {
    // The picture follows the current store's currency, so it is set anew for each money offer.
    const ui::Sprite cash = InstanceManager::Instance()->GetCurrentStoreCurrencyIcons().AdIcon;
    if (auto* icon = kindIcons[static_cast<std::size_t>(kind) - 1]->Get<ui::Image>()) icon->SetSprite(cash);
  }

  Analytics::RewardAdButtonShow(Placement(kind), true);
  // Kept in a field so that the price on the button and the sum that PayDiamonds takes are the
  // same number.
  price = kind == RewardType::Cleaner || kind == RewardType::Staff ? Manager::CostDiamond() : AdvertPriceInDiamonds();
  ShowPrice();
  // A view that is already up has just been refilled in place and needs no second Show.
  if (!IsVisible()) Show();
}

// Cleaner and Staff have separate times for diamonds and for an advert, so each payment gets its
// own label. The other kinds hide both.
void AdBufferView::ShowDurations(RewardType kind) {
  const bool timedByPayment = kind == RewardType::Cleaner || kind == RewardType::Staff;
  diamondDuration->GetObject().SetActive(timedByPayment);
  advertDuration->GetObject().SetActive(timedByPayment);
  if (!timedByPayment) return;
  const bool cleaner = kind == RewardType::Cleaner;
  const std::string minute = TranslateUtil::GetTranslationByKey("minute");
  const float byDiamond = cleaner ? Manager::CleanerBuffTimeByDiamond() : Manager::StaffBuffTimeByDiamond();
  const float byAdvert = cleaner ? Manager::CleanerBuffTimeByAD() : Manager::StaffBuffTimeByAD();
  diamondDuration->SetText(fmt::format("{} {}", byDiamond, minute));
  advertDuration->SetText(fmt::format("{} {}", byAdvert, minute));
}

void AdBufferView::ShowPurchaseArea(RewardType kind) {
  // The last offer's price routine and handlers go first, even if the area then stays hidden. Left
  // in place, they would pile up and one tap would act for earlier offers too.
  priceWait.Stop();
  purchaseButton->onClick.Clear();
  shopButton->onClick.Clear();
  const bool canShowShop = Account().ShopSaveData.CanShowShop;
  // The robots can be bought before the rest of the shop is on show.
  const bool shown = kind == RewardType::Cleaner ? ShopPanel::HasCleanBotBundlePack()
                                                 : canShowShop && kind != RewardType::Staff && kind != RewardType::None;
  purchaseArea->SetActive(shown);
  if (!shown) return;
  for (std::size_t i = 0; i < purchaseIcons.size(); ++i) {
    purchaseIcons[i]->GetObject().SetActive(static_cast<int>(i) + 1 == static_cast<int>(kind));
  }
  // Exactly one of the two buttons shows: Movement and Carry are bought right here, the other
  // kinds lead to the shop.
  const bool priced = kind == RewardType::Movement || kind == RewardType::Carry;
  purchaseButton->GetObject().SetActive(priced);
  shopButton->GetObject().SetActive(!priced);
  const auto leadTo = [this](const char* label, std::function<void()> open) {
    shopLabel->SetText(Translate(label));
    shopButton->onClick.Add(*this, [this, open = std::move(open)] { LeadToShop(open); });
  };
  // The handlers capture this by value because they run long after this call has returned.
  const std::string entrance = Placement(kind);
  switch (kind) {
    case RewardType::Movement:
    case RewardType::Carry:
      purchaseDescription->SetText(Translate("PermanentUnlock"));
      priceWait =
          StartRoutine(FetchPriceRoutine(kind == RewardType::Movement ? "SingleItem_speed" : "SingleItem_carry"));
      break;
    case RewardType::Money: {
      purchaseDescription->SetText(Translate("PermanentUnlock_Cash"));
      const std::size_t icon = static_cast<std::size_t>(kind) - 1;
      // purchaseIcons may be shorter than the list of kinds, so the slot is checked before use.
      if (icon < purchaseIcons.size()) {
        purchaseIcons[icon]->SetSprite(InstanceManager::Instance()->GetCurrentStoreCurrencyIcons().AdIcon);
      }
      leadTo("CashIn", [entrance] {
        if (ShopPanel* shop = ShopPanel::Find()) shop->OpenAndGotoMoney(entrance);
      });
      break;
    }
    case RewardType::Security:
      purchaseDescription->SetText(Translate("PermanentUnlock_Security"));
      leadTo("HireSecurity", [] {
        if (PackPanelCanvas* packs = PackPanelCanvas::Find()) packs->OpenPatrolPackPanel();
      });
      break;
    case RewardType::Diamond:
      purchaseDescription->SetText(Translate("PermanentUnlock_Diamond"));
      leadTo("DiamondIn", [entrance] {
        if (ShopPanel* shop = ShopPanel::Find()) shop->OpenAndGotoGem(entrance);
      });
      break;
    case RewardType::Cleaner:
      purchaseDescription->SetText(Translate("PermanentUnlock_Cleaner"));
      leadTo("BuyCleanerRobot", [entrance] {
        if (ShopPanel* shop = ShopPanel::Find()) shop->OpenAndGotoCleanBotBundle(entrance);
      });
      break;
    case RewardType::Staff:
    case RewardType::None:
      break;
  }
}

// Looks once a second until the manager, the item and its price are all there, then adds the tap
// handler, enables the button and ends. The id is taken by value because the routine outlives the
// call that started it.
engine::Routine AdBufferView::FetchPriceRoutine(std::string shopItemId) {
  purchaseButton->interactable = false;
  purchaseLoading->SetActive(true);
  purchasePrice->GetObject().SetActive(false);
  for (;;) {
    ShopItemManager* shop = ShopItemManager::Instance();
    ShopItem* item = shop ? shop->GetShopItemByID(shopItemId) : nullptr;
    if (item && ShopItemManager::HasLoadIAPPrice(item->iapID)) {
      purchaseLoading->SetActive(false);
      purchasePrice->GetObject().SetActive(true);
      purchasePrice->SetText(item->GetPriceString());
      purchaseButton->onClick.Add(*this, [this, shopItemId] {
        PlayClickFeedback();
        // Looked up again at the tap, so the handler does not hold on to the pointer found while
        // waiting.
        ShopItem* bought = ShopItemManager::Instance()->GetShopItemByID(shopItemId);
        if (!bought) return;
        Analytics::SetShopEntrance("AdBufferPopup");
        // The store's dialog and the purchase's result come over the store: the offer steps aside for them, the
        // player still held, and comes back if the purchase does not go through.
        Hide();
        ShopItemManager::Instance()->Purchase(*bought, engine::WhileAlive(*this, [this](const ShopItem&, auto result) {
          // A successful purchase closes without Take: the permanent form was bought, so the
          // temporary boost is not granted as well. On any other result the offer returns with its
          // handlers still in place.
          if (result == ShopItemManager::PurchaseResult::Success) return Close();
          ShowPrice();
          Show();
        }));
      });
      purchaseButton->interactable = true;
      co_return;
    }
    co_await engine::Seconds(1);
  }
}

// Close comes first, so the offer is gone and the joystick flag is back on before the shop opens.
void AdBufferView::LeadToShop(std::function<void()> open) {
  PlayClickFeedback();
  Close();
  open();
}

void AdBufferView::ShowPrice() { ShowDiamondPrice(*diamondPrice, price, DiamondActiveColor, DiamondInActiveColor); }

void AdBufferView::WatchAdvert() {
  PlayClickFeedback();
  const RewardType kind = offer.rewardType;
  AdManager::Instance()->ShowReward(Placement(kind), engine::WhileAlive(*this, [this, kind](float seconds) {
                                      // The offer may have changed while the advert ran. A
                                      // different kind, or an OnOK that Take has already emptied,
                                      // means that this advert no longer has anything to grant.
                                      if (offer.rewardType != kind || !offer.OnOK) return;
                                      // Flies before Close, while the icon that it starts from is
                                      // still on screen.
                                      FlyRewards(kind);
                                      if (kind == RewardType::Security) {
                                        RecordSecurityPayment(PatrolAssigner::LastAdBuffPayType::Ad);
                                      }
                                      if (kind == RewardType::Cleaner) Account().isCleanerBufferByDiamond = false;
                                      if (kind == RewardType::Staff) Account().isStaffBufferByDiamond = false;
                                      // Close leaves OnOK alone, so Take still finds it. The other
                                      // way round, an offer raised by the grant would be hidden at
                                      // once by this Close.
                                      Close();
                                      Take(seconds);
                                    }));
}

void AdBufferView::PayDiamonds() {
  PlayClickFeedback();
  // Take empties OnOK, so another tap after the grant charges nothing.
  if (!offer.OnOK) return;
  // With a price of 10 and a balance of 4, nothing is charged and the player is led to the
  // diamonds instead.
  if (!PersistenceData::Instance().HasEnoughDiamond(price)) return FetchDiamonds();
  const RewardType kind = offer.rewardType;
  // The charge, the record of how it was paid and the grant stay in one SaveTogether call, so that
  // the payment is not parted from what it buys.
  PersistenceData::Instance().SaveTogether([&] {
    PersistenceData::Instance().AddDiamond(-price, Placement(kind), true, false);
    if (kind == RewardType::Money) FlyRewards(kind);
    if (kind == RewardType::Staff) Account().isStaffBufferByDiamond = true;
    if (kind == RewardType::Cleaner) Account().isCleanerBufferByDiamond = true;
    if (kind == RewardType::Security) RecordSecurityPayment(PatrolAssigner::LastAdBuffPayType::Gem);
    Close();
    // No advert was watched, hence 0 seconds.
    Take(0);
  });
}

void AdBufferView::FetchDiamonds() {
  // Without a shop panel the offer simply stays up.
  if (!ShopPanel::Find()) return;
  // The player stays put all the while: the gate opens only when the offer is done with.
  const std::string entrance = Placement(offer.rewardType);
  // The handler must cancel its own subscription, which exists only after Add returns; the shared
  // pointer lets it reach the value filled in afterwards. Without that cancel, every later Hide
  // would lead to the shop again.
  auto once = std::make_shared<engine::Subscription>();
  *once = onHidden.Add(*this, [this, once, entrance] {
    once->Cancel();
    backFromShop = LeaveForDiamonds(entrance, *this, [this] {
      ShowPrice();
      Show();
    });
  });
  // Close or a new offer can now call off the trip. Hide comes last, when the handler is already
  // waiting for it.
  leaving = *once;
  Hide();
}

void AdBufferView::Take(float secondsWatched) {
  // OnOK is emptied before it runs, so a second call, even one from within the grant, finds
  // nothing to do.
  if (auto grant = std::exchange(offer.OnOK, nullptr)) grant(secondsWatched);
}

// Only for show, and only for Money and Diamond; the grant itself is made by Take.
void AdBufferView::FlyRewards(RewardType kind) {
  // A kind numbered 0 would wrap round to the largest size_t, fail the bounds check below and fly
  // from point 0.
  const std::size_t icon = static_cast<std::size_t>(kind) - 1;
  const engine::Vec2 from = icon < kindIcons.size() ? ui::ScreenPoint(*kindIcons[icon]) : engine::Vec2(0);
  using Type = TinyAttractionPayload::TinyAttractionType;
  if (kind == RewardType::Money) {
    engine::EventBus::Publish(
        TinyAttractionPayload({from, 0}, Type::Money, kMoneyIcons, [] { PersistenceData::Instance().UpdateMoney(); }));
  } else if (kind == RewardType::Diamond) {
    engine::EventBus::Publish(TinyAttractionPayload({from, 0}, Type::Diamond, offer.count,
                                                    [] { PersistenceData::Instance().UpdateDiamond(); }));
  }
}

}  // namespace Tolvane::AdBuffer
