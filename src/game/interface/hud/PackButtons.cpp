/*
 * Fills the column of pack buttons from the shop's current offers, once at the start and then on a
 * repeating timer. Each pass first moves the pack schedule on, then takes the starter, new area,
 * default and sequence packs in turn: it shows or hides the button, sets its look and points its
 * click at the pack just found. The column's own visibility follows from its children, so it is
 * settled last.
 */
#include "game/interface/hud/PackButtons.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/hud/OfferButtons.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/InShopContent.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopTexts.h"

namespace Tolvane {
namespace {

using OpenPack = void (PackPanelCanvas::*)(const std::string&);

// A click opens the pack that the last refresh found.
void Bind(PackButtonBase& look, engine::Component& owner, OpenPack open, const std::string& id) {
  // Replace matters because each pass binds the same buttons again; adding would pile up handlers,
  // and one click would run them all. The handler keeps its own copy of the id, since the caller's
  // string may be gone by the time of the click.
  look.button->onClick.Replace(owner, [open, id] {
    PlayClickFeedback();
    Analytics::SetShopEntrance("TopUIPackButton");
    if (PackPanelCanvas* packs = PackPanelCanvas::Find()) (packs->*open)(id);
  });
}

void Show(const engine::Component& button, bool show) { button.GetObject().SetActive(show); }

}  // namespace

void PackButtonBase::Describe(engine::Fields<PackButtonBase>& fields) {
  ENGINE_FIELDS(fields, button, picture, discountText, discount, LeftTimeText);
}
ENGINE_REGISTER(PackButtonBase);

void PackButtonBase::ShowPack(const ShopItem& item) const {
  ShowShopItemPicture(picture, item.id);
  // The badge and its text may each be missing. The text is left as it was when there is no
  // discount.
  const bool isDiscounted = HasDiscount(item);
  if (discount) discount->SetActive(isDiscounted);
  if (isDiscounted && discountText) discountText->SetText(DiscountText(item.price_display_discount));
}

void StarterPackButton::Describe(engine::Fields<StarterPackButton>& fields) { ENGINE_FIELDS(fields, packButtonBase); }
ENGINE_REGISTER(StarterPackButton);

void UnlockNewAreaPackButton::Describe(engine::Fields<UnlockNewAreaPackButton>& fields) {
  ENGINE_FIELDS(fields, packButtonBase);
}
ENGINE_REGISTER(UnlockNewAreaPackButton);

void DefaultPackButton::Describe(engine::Fields<DefaultPackButton>& fields) {
  ENGINE_FIELDS(fields, packButtonBase, shopItemIds);
}
ENGINE_REGISTER(DefaultPackButton);

void SequencePackButton::Describe(engine::Fields<SequencePackButton>& fields) {
  ENGINE_FIELDS(fields, shopItemId, packButtonBase);
}
ENGINE_REGISTER(SequencePackButton);

void PackButtonManager::Describe(engine::Fields<PackButtonManager>& fields) {
  ENGINE_FIELDS(fields, allObjectParent, HotelPassDiscountBtn, AllAreaManagerButton, starterPackButton,
                unlockNewAreaPackButton, sequencePackButtons, defaultPackButton);
}
ENGINE_REGISTER(PackButtonManager);

void PackButtonManager::OnStart() {
  Refresh();
  Every(1, 1, [this] { Refresh(); });
}

void PackButtonManager::Refresh() {
  ShopItemManager& shop = *ShopItemManager::Instance();
  // Comes before the queries, so that they answer for the schedule as it stands after this step.
  shop.UpdateDefaultPackPerSec();

  const std::string starterId = shop.GetCurrentAvaliableStartPackShopItemId().value_or("");
  // Without an id there is no lookup. An id for which the shop gives no item hides the button as
  // well.
  const ShopItem* starter = starterId.empty() ? nullptr : shop.GetShopItemByID(starterId);
  Show(*starterPackButton, starter != nullptr);
  if (starter) {
    Bind(*starterPackButton->packButtonBase, *this, &PackPanelCanvas::OpenStarterPackPanel, starterId);
    starterPackButton->packButtonBase->ShowPack(*starter);
  }

  const std::string newAreaId = shop.GetCurrentAvaliableUnlockNewAreaPack().value_or("");
  const ShopItem* newArea = newAreaId.empty() ? nullptr : shop.GetShopItemByID(newAreaId);
  Show(*unlockNewAreaPackButton, newArea != nullptr);
  if (newArea) {
    PackButtonBase& look = *unlockNewAreaPackButton->packButtonBase;
    Bind(look, *this, &PackPanelCanvas::OpenUnlockNewAreaPackPanel, newAreaId);
    if (look.LeftTimeText) look.LeftTimeText->SetText(shop.GetCurrentAvaliableUnlockNewAreaLeftTime());
    look.ShowPack(*newArea);
  }

  // The lists are members so that their storage is reused, and must be emptied before the shop
  // fills them again.
  defaultPackShopItems.clear();
  shop.GetCurrentAvaliableDefaultPackShopItemsOnTopUI(defaultPackShopItems);
  // All are hidden first and the matching ones shown again below, so a pack that is no longer
  // offered loses its button.
  for (const auto& button : defaultPackButton) Show(*button, false);
  for (const ShopItem* item : defaultPackShopItems) {
    // A button may serve several ids, and the first one that lists the item takes it. If two
    // offered items lead to the same button, the later one replaces the earlier. An item that no
    // button lists is skipped.
    const auto match = std::ranges::find_if(defaultPackButton, [item](const auto& button) {
      return std::ranges::find(button->shopItemIds, item->id) != button->shopItemIds.end();
    });
    if (match == defaultPackButton.end()) continue;
    PackButtonBase& look = *(*match)->packButtonBase;
    Show(**match, true);
    look.ShowPack(*item);
    Bind(look, *this, &PackPanelCanvas::OpenDefaultPackPanel, item->id);
    if (!look.LeftTimeText) continue;
    const bool isEndless = shop.IsCurrentDefaultPackHasInfinityTime(item->id);
    // The label is switched both ways, because the same button may carry an endless pack now and
    // one with an end later.
    look.LeftTimeText->GetObject().SetActive(!isEndless);
    if (!isEndless) look.LeftTimeText->SetText(shop.GetCurrentDefaultPackLeftTime(item->id));
  }

  sequencePackShopItems.clear();
  shop.GetCurrentAvalibleSequencePackShopItemsOnTopUI(sequencePackShopItems);
  for (const auto& button : sequencePackButtons) {
    const ShopItem* item = shop.GetShopItemByID(button->shopItemId);
    // Here the buttons lead, as each carries a single id. The search compares pointers, so it
    // relies on the shop giving the same object by id as in its list.
    const bool isListed = item && std::ranges::find(sequencePackShopItems, item) != sequencePackShopItems.end();
    Show(*button, isListed);
    if (!isListed) continue;
    Bind(*button->packButtonBase, *this, &PackPanelCanvas::OpenSequencePackPanel, button->shopItemId);
    button->packButtonBase->ShowPack(*item);
  }

  bool anyShown = false;
  // Every child counts, including those this pass does not touch, so any other active button also
  // keeps the column open.
  for (const engine::Object* child : allObjectParent->Children()) anyShown |= child->ActiveSelf();
  allObjectParent->SetActive(anyShown);
}

}  // namespace Tolvane
