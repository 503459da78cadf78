/*
 * Runs the shop page: fills its cells from the entries that ShopItemManager offers, binds their
 * buttons and scrolls the page to a requested part. Open draws the page, then starts the repeating
 * Refresh and the stay report, and Close stops both before it emits OnPanelClose. Refresh decides
 * anew which cells show, so the parts keep little state between passes beyond the lists they
 * refill and the button bindings. A click on a bound button goes through OnClickBuy, which looks
 * the entry up by id and hands it to ShopItemManager to purchase. OnUpdate drives the automatic
 * scroll and notices when the page has moved, which decides what Close reports.
 */
#include "game/shop/ShopPanel.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/config/AreaManagerStaffDataBase.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/services/ServerTimeLoader.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/InShopContent.h"
#include "game/shop/PackLines.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopPanelConfigSO.h"
#include "game/shop/ShopTexts.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/CleanBotStation.h"
#include "game/store/staff/StaffManager.h"
#include "game/util/NumberToString.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane {
namespace {

using Kind = ShopItemContentType;

// Page units per second. OnUpdate multiplies them by the frame time, so at 0.02 s a frame 12000
// moves the page 240 units.
constexpr float kGemScrollSpeed = 12000;
constexpr float kMoneyScrollSpeed = 8000;
constexpr float kCleanBotScrollSpeed = 10000;

std::string Translate(std::string_view key) { return TranslateUtil::GetTranslationByKey(key); }

const ShopPanelConfigSO& Rules() { return ShopItemManager::shopPanelConfigSO(); }

// Gives an empty sprite when there is no store instance or it has no icon set.
ui::Sprite IconOf(const ShopItem& item) {
  const engine::Ref<InstanceManager> store = InstanceManager::Instance();
  return store && store->RewardIconSo ? store->RewardIconSo->GetIconById(item.icon_name) : ui::Sprite();
}

// A row that names no icon keeps the cell's own picture.
void SetIcon(const engine::Ref<ui::Image>& image, const ShopItem& item) {
  if (image && !item.icon_name.empty()) image->SetSprite(IconOf(item));
}

// The common gate for patrols, managers and robots: the entry must belong in the current store and
// still be below its purchase limit.
bool CanOffer(const ShopItem& item) {
  return item.CanDisplayInStore(ConfigManager::CurrentStoreIndex()) &&
         !ShopItemManager::Instance()->HasReachPurchaseLimit(item);
}

// Asks Contain before the lookup and answers null for an area without a manager, so callers must
// test the result.
const AreaManagerStaffConfig* ManagerOf(const std::string& areaID) {
  const AreaManagerStaffDataBase& managers = ConfigManager::AreaManagerStaffDataBase();
  return managers.Contain(areaID) ? managers.GetAreaManagerStaffConfig(areaID) : nullptr;
}

// A manager can be hired once his area is open, and only once.
bool IsHireable(const std::string& areaID) {
  const AreaManagerStaffConfig* manager = ManagerOf(areaID);
  return manager && manager->IsLock() && AreaManagerStaffDataBase::IsAreaOpen(areaID);
}

// Matches one particular station, whereas AnyOpenCleanBotStation is content with whichever is
// open. Empty slots in the station list are skipped.
bool IsOpenCleanBotStation(const std::string& id) {
  const engine::Ref<InstanceManager> store = InstanceManager::Instance();
  if (!store) return false;
  return std::ranges::any_of(store->cleanBotStations, [&id](const auto& station) {
    return station && station->id == id && station->IsUnlocked();
  });
}

bool AnyOpenCleanBotStation() {
  const engine::Ref<InstanceManager> store = InstanceManager::Instance();
  return store && std::ranges::any_of(store->cleanBotStations,
                                      [](const auto& station) { return station && station->IsUnlocked(); });
}

// Two or more contents make a bundle. The single robots in RefreshCharacters are picked by
// originalContents instead, so the two tests read different lists.
bool IsCleanBotBundleCandidate(const ShopItem& item) { return CanOffer(item) && item.contents.size() >= 2; }

// What the analytics call the kind of thing bought.
const char* ItemTypeOf(const std::string& id) {
  // The first part found anywhere in the id wins, so the order matters. An id such as daily_gem_1
  // contains both daily_gem and gem_, and it is reported as adsdiamond because daily_gem stands
  // earlier; with gem_ first it would become diamond.
  static constexpr std::pair<const char*, const char*> kTypes[] = {
      {"pack_premium", "premium"}, {"pack_noads", "noads"},     {"daily_cash", "adscash"},
      {"daily_gem", "adsdiamond"}, {"daily_token", "adstoken"}, {"cash_small", "cash"},
      {"cash_mid", "cash"},        {"cash_large", "cash"},      {"gem_", "diamond"}};
  for (const auto& [part, type] : kTypes) {
    if (id.find(part) != std::string::npos) return type;
  }
  return nullptr;
}

void ReportClick(const std::string& id) {
  AnalyticsEvent& event = Analytics::CreateEvent("shop_click");
  // Removes a type the event may already carry, so that an id matching none of the parts goes out
  // without one instead of with a type set earlier.
  std::erase_if(event.EventValueDict, [](const auto& entry) { return entry.first == "s_item_type"; });
  if (const char* type = ItemTypeOf(id)) event.Record("s_item_type", type);
  event.Send(Analytics::ReportPlatform::EventAnalytics);
}

}  // namespace

void ShopPanel::Describe(engine::Fields<ShopPanel>& fields) {
  fields.Inherit<PopCanvasPanelBase>();
  ENGINE_FIELDS(fields, starterPack, unlockNewAreaPack, inShopContentCashGemPacks, inShopContentStarGemPacks,
                inShopContentPackDefaultPacks, inShopContentSpecialSkillArea, inShopContentCharacterArea,
                inShopContentVIpManagerBundlePack, inShopContentCleanBotBundlePack, inShopContentMoneyArea,
                inShopContentGemArea, inShopContentDailyArea, content, rootPanel, closeButton, title,
                CASH_SHOP_ITEM_NUM, GEM_SHOP_ITEM_NUM, DAILY_SHOP_ITEM_NUM, CASH_GEM_ITEM_NUM, SART_GEM_ITEM_NUM);
}
ENGINE_REGISTER(ShopPanel);

// The cast also yields null when the manager has no such panel, so callers need a single null
// test.
ShopPanel* ShopPanel::Find() {
  PopPanelManager* manager = PopPanelManager::Instance();
  return manager ? dynamic_cast<ShopPanel*>(manager->GetPopPanel(typeid(ShopPanel))) : nullptr;
}

// Returns an empty subscription when there is no shop, and then reShow never runs. The listener is
// added before the shop opens, so the close that follows cannot be missed.
engine::Subscription LeaveForDiamonds(const std::string& entrance, engine::Component& owner,
                                      std::function<void()> reShow) {
  ShopPanel* shop = ShopPanel::Find();
  if (!shop) return {};
  // The callback has to cancel a subscription that exists only after Add returns, so both share
  // this holder, which is filled in before the shop is opened.
  auto once = std::make_shared<engine::Subscription>();
  *once = shop->OnPanelClose.Add(owner, [once, reShow = std::move(reShow)] {
    // Cancelled before reShow runs: if reShow leads to another visit to the shop, closing that one
    // must not run this callback again.
    once->Cancel();
    reShow();
  });
  shop->OpenAndGotoGem(entrance);
  return *once;
}

void ShopPanel::OnWake() {
  PopCanvasPanelBase::OnWake();
  closeButton->onClick.Add(*this, [this] {
    OnClick();
    Close();
  });
}

// The entrance is handed to the analytics before the panel opens, so it is already set for
// whatever is reported during the visit.
void ShopPanel::OpenWithEntrance(const std::string& entrance) {
  Analytics::SetShopEntrance(entrance);
  Analytics::OpenShop();
  Analytics::OpenUI("Shop", entrance);
  Open();
}

void ShopPanel::OpenAndGotoGem(const std::string& entrance) {
  OpenWithEntrance(entrance);
  // Must come after opening, because Open puts the page back to the top and clears
  // playingGoToAnim, which would drop a scroll requested earlier.
  GotoArea(inShopContentGemArea->GetObject(), kGemScrollSpeed);
}

void ShopPanel::OpenAndGotoMoney(const std::string& entrance) {
  OpenWithEntrance(entrance);
  GotoArea(inShopContentMoneyArea->GetObject(), kMoneyScrollSpeed);
}

void ShopPanel::OpenAndGotoCleanBotBundle(const std::string& entrance) {
  OpenWithEntrance(entrance);
  GotoArea(inShopContentCleanBotBundlePack->GetObject(), kCleanBotScrollSpeed);
}

void ShopPanel::Open() {
  PopCanvasPanelBase::Open();
  rootPanel->SetActive(true);
  // Real time, from which Close works out how long the visit lasted.
  openTime = engine::Time::Real();
  content->at.y = 0;
  playingGoToAnim = false;
  Refresh();
  // Stops the timer of an earlier Open first, so that opening twice without a close leaves one
  // refresh a second and not two.
  refreshing.Stop();
  refreshing = Every(1, 1, [this] { Refresh(); });
  Analytics::RewardAdButtonShow("shopWatchAD", true);
  if (const auto hud = UIManager::Instance()) hud->StorePassBtnState(false);
  // Follows the reset of the scroll position, so the new baseline is the top of the page and not
  // where the last visit ended.
  RearmOperatedCheck();
  const ReportData& report = Account().ReportData;
  stayReport.Stop();
  // Started only while one of the two marks is still unsent. Once both flags are set, later visits
  // run no routine.
  if (!report.HasStayInShopFor15Sec || !report.HasStayInShopFor30Sec) stayReport = StartRoutine(ReportStayRoutine());
}

void ShopPanel::Close() {
  // A panel that is hidden or already on its way out ignores the call, so a double tap on the
  // close button reports and emits once.
  if (!IsShowing() || IsPlayingHideAnim()) return;
  PopCanvasPanelBase::Close();
  stayReport.Stop();
  // Reported only for a visit in which isOperated stayed false, together with its length in
  // seconds.
  if (!isOperated) Analytics::ReportShortCloseShop(engine::Time::Real() - openTime);
  if (const auto hud = UIManager::Instance()) hud->CheckStorePassState();
  refreshing.Stop();
  playingGoToAnim = false;
  // Emitted last, when the timers are stopped and the flags cleared. A listener may open the shop
  // again from here, and nothing after this line would undo that.
  OnPanelClose.Emit();
}

// Begins a new watch for movement: OnUpdate compares the page with the position stored here.
void ShopPanel::RearmOperatedCheck() {
  isOperated = false;
  initScrollY = content->at.y;
}

void ShopPanel::GotoArea(const engine::Object& area, float speed) {
  // The target is a function and not a number because a refresh during the scroll can show or hide
  // cells and so move the area. If the area is gone, the present position is returned, nothing
  // remains to scroll and the animation ends.
  GetGotoPosFunc = [this, area = engine::Ref<const engine::Object>(area)] {
    return area ? ScrollPositionFor(*area, 0) : content->at.y;
  };
  scrollSpeed = speed;
  playingGoToAnim = true;
  RearmOperatedCheck();
}

// How far the page must scroll to bring the top of a part that far below the top of the window, as far as the page
// allows.
float ShopPanel::ScrollPositionFor(const engine::Object& part, float belowTop) const {
  const ui::Placement page = ui::PlacementOf(content->GetObject());
  // Height of the page on screen divided by its height in page units. A page 3000 units high that
  // covers 4500 pixels gives 1.5 pixels a unit. The lower bound of 1 prevents a division by zero
  // while the page has no height.
  const float pixelsPerUnit = (page.ScreenPoint({0, 1}) - page.ScreenPoint({0, 0})).y / std::max(page.size.y, 1.f);
  // Without a usable scale no distance can be worked out, so the page stays where it is.
  if (pixelsPerUnit <= 0) return content->at.y;
  // Both points move together when the page scrolls, so the result does not depend on the present
  // position. Screen y grows upwards: a part whose top lies 900 pixels under the top of the page
  // is 600 units down at 1.5 pixels a unit.
  const float fromTop = (page.ScreenPoint({0, 1}) - ui::PlacementOf(part).ScreenPoint({0, 1})).y / pixelsPerUnit;
  // The last position is the one where the bottom of the page meets the bottom of the window: 3000
  // units of page in a window of 1000 stop at 2000. The inner maximum keeps the upper bound from
  // going below zero when the page is shorter than the window, since clamp requires ordered
  // bounds.
  return std::clamp(fromTop - belowTop, 0.f, std::max(page.size.y - ShownHeight(), 0.f));
}

// The parent of the page serves as the window. Without a parent the height counts as 0.
float ShopPanel::ShownHeight() const {
  const engine::Object* window = content->GetObject().Parent();
  return window ? ui::PlacementOf(*window).size.y : 0;
}

void ShopPanel::OnUpdate() {
  // The tolerance of 0.1 ignores tiny shifts of the layout. Once set, the flag holds until
  // RearmOperatedCheck, even if the page returns to where it began.
  if (!isOperated && std::abs(content->at.y - initScrollY) > 0.1f) isOperated = true;
  if (!playingGoToAnim) return;
  const float target = GetGotoPosFunc();
  const float remaining = target - content->at.y;
  const float step = scrollSpeed * engine::Time::Delta();
  // Lands exactly on the target when the next step would pass it, which avoids swinging around it.
  // With steps of 240 and 600 to go, two steps leave 120 and the third frame lands. Copysign makes
  // the same code work upwards and downwards.
  if (step > std::abs(remaining)) {
    content->at.y = target;
    playingGoToAnim = false;
  } else {
    content->at.y += std::copysign(step, remaining);
  }
}

// Sends each mark once per account, as the flags are kept in its report data. Close stops the
// routine, so time from separate visits does not add up: after a visit of 20 seconds the first
// mark is sent, and the second then needs a full 30 seconds in one later visit.
engine::Routine ShopPanel::ReportStayRoutine() {
  ReportData& report = Account().ReportData;
  if (!report.HasStayInShopFor15Sec) {
    co_await engine::RealSeconds(15);
    report.HasStayInShopFor15Sec = true;
    Analytics::CreateEvent("T_PPA").Send(Analytics::ReportPlatform::TrackingSdk);
    // Adds to the 15 seconds already waited, so the second mark falls at 30 on this path too.
    co_await engine::RealSeconds(15);
  } else {
    co_await engine::RealSeconds(30);
  }
  report.HasStayInShopFor30Sec = true;
  Analytics::CreateEvent("T_PPB").Send(Analytics::ReportPlatform::TrackingSdk);
}

// Also brings changes that nobody announces to the page, such as a purchase, a price that has
// arrived or an offer that ran out, at the next tick at the latest.
void ShopPanel::Refresh() {
  if (title) title->SetText(Translate("Shop_Title"));
  RefreshStarterAndNewAreaPacks();
  RefreshSequencePacks();
  RefreshDefaultPacks();
  RefreshSpecialSkills();
  RefreshCharacters();
  RefreshVipManagerBundle();
  RefreshCleanBotBundle();
  RefreshCashOffers();
  RefreshGems();
  RefreshDailyOffers();
}

void ShopPanel::BindBuy(ui::Button& button, const ShopItem& item, bool countsAsOperated) {
  // Replace and not Add, because this runs at each refresh and handlers would pile up, buying
  // several times per tap. The id is copied and the entry looked up again on the click, so no
  // reference to the entry is kept.
  button.onClick.Replace(*this, [this, id = item.id, countsAsOperated] { OnClickBuy(id, countsAsOperated); });
  // Drops buttons that no longer exist and the former record of this one, so a button is listed
  // once, with the entry it sells now.
  std::erase_if(boundButtons, [&button](const auto& bound) { return !bound.first || bound.first == &button; });
  boundButtons.emplace_back(button, item.id);
}

const ui::Button* ShopPanel::ShowBuyButton(const std::string& shopItemId) {
  for (const auto& [button, id] : boundButtons) {
    // A record outlives its cell being hidden or its handler being cleared, so both are tested
    // here before the button counts as one that sells the entry.
    if (!button || id != shopItemId || !button->GetObject().IsActive() || button->onClick.Empty()) continue;
    // Ends a running scroll, which would otherwise carry the page away from the button in the next
    // frames.
    playingGoToAnim = false;
    // Puts the top of the button halfway down the window: 500 units below its top in a window of
    // 1000, unless the button is too near either end of the page.
    content->at.y = ScrollPositionFor(button->GetObject(), ShownHeight() / 2);
    return button.Get();
  }
  return nullptr;
}

// The click is reported even if the entry can no longer be found, in which case nothing is bought.
// Packs pass false for countsAsOperated, so a tap on a pack does not by itself keep Close from
// reporting a short visit.
void ShopPanel::OnClickBuy(const std::string& shopItemId, bool countsAsOperated) {
  PlayClickFeedback();
  ReportClick(shopItemId);
  if (countsAsOperated) isOperated = true;
  if (ShopItem* item = ShopItemManager::Instance()->GetShopItemByID(shopItemId)) {
    ShopItemManager::Instance()->Purchase(*item, nullptr, false);
  }
}

// Shared by the starter, new area, sequence and default packs. It leaves the remaining time alone,
// so each caller must show or hide LeftTime itself.
void ShopPanel::RefreshPack(InShopContentPack& cell, const ShopItem& item) {
  if (cell.title) cell.title->SetText(item.GetName());
  ShowShopItemPicture(cell.picture, item.id);
  ShowPackLines(cell, item, "Shop_NoadsDescriptionShort");

  const bool isDiscounted = HasDiscount(item);
  SetActive(cell.Discount, isDiscounted);
  SetActive(cell.OriginalPrice, isDiscounted);
  if (isDiscounted && cell.DiscountText) cell.DiscountText->SetText(DiscountText(item.price_display_discount));
  if (isDiscounted && cell.OriginalPriceText) cell.OriginalPriceText->SetText(item.GetOriginalPriceString());

  // An entry with another kind of price counts as not priced here, as does one whose store price
  // has yet to load. Both show the loading icon.
  const bool isPriced =
      item.price_type == ShopItemPriceType::real_money && ShopItemManager::Instance()->HasLoadIAPPrice(item.iapID);
  SetActive(cell.PriceLoadingIcon, !isPriced);
  // Cleared before the price test, because the early return below must not leave a handler from an
  // earlier refresh on a pack that shows no price.
  if (cell.buyButton) cell.buyButton->onClick.Clear();
  if (!isPriced) return HideText(cell.buyButtonText);
  ShowText(cell.buyButtonText, ShopItemManager::GetShopItemRealMoneyString(item.iapID));
  if (cell.buyButton) BindBuy(*cell.buyButton, item, false);
}

void ShopPanel::RefreshStarterAndNewAreaPacks() {
  ShopItemManager& shop = *ShopItemManager::Instance();
  const std::pair<InShopContentPack*, std::optional<std::string>> cells[] = {
      {starterPack.Get(), shop.GetCurrentAvaliableStartPackShopItemId()},
      {unlockNewAreaPack.Get(), shop.GetCurrentAvaliableUnlockNewAreaPack()}};
  for (const auto& [cell, id] : cells) {
    if (!cell) continue;
    // A missing id, an empty one and an id without an entry all end as null, and the cell is
    // hidden.
    const ShopItem* item = id && !id->empty() ? shop.GetShopItemByID(*id) : nullptr;
    cell->GetObject().SetActive(item != nullptr);
    if (!item) continue;
    RefreshPack(*cell, *item);
    SetActive(cell->LeftTime, false);
  }
}

void ShopPanel::RefreshSequencePacks() {
  sequenceShopItemList.clear();
  ShopItemManager::Instance()->GetCurrentAvalibleSequencePackShopItems(sequenceShopItemList);
  const auto& sequences = Rules()._SequencePackConfig;
  // The position in a row is fixed by the configuration: cell j stands for id j of its sequence.
  // If the second of three ids is not on offer now, the middle cell hides and the third does not
  // move up. Cells beyond the given count, or beyond the configured ids, hide as well.
  const auto fillRow = [this, &sequences](const std::vector<engine::Ref<InShopContentPack>>& row, size_t pack,
                                          int cells) {
    for (size_t j = 0; j < row.size(); ++j) {
      InShopContentPack& cell = *row[j];
      const ShopItem* item = nullptr;
      if (static_cast<int>(j) < cells && sequences && pack < sequences->sequencePacks.size() &&
          j < sequences->sequencePacks[pack].shopItemIds.size()) {
        const std::string& id = sequences->sequencePacks[pack].shopItemIds[j];
        const auto listed =
            std::ranges::find_if(sequenceShopItemList, [&id](const ShopItem* i) { return i->id == id; });
        if (listed != sequenceShopItemList.end()) item = *listed;
      }
      cell.GetObject().SetActive(item != nullptr);
      if (!item) continue;
      RefreshPack(cell, *item);
      SetActive(cell.LeftTime, false);
    }
  };
  fillRow(inShopContentCashGemPacks, 0, CASH_GEM_ITEM_NUM);
  fillRow(inShopContentStarGemPacks, 1, SART_GEM_ITEM_NUM);
}

void ShopPanel::RefreshDefaultPacks() {
  ShopItemManager& shop = *ShopItemManager::Instance();
  defaultPackShopItemOnTopUIList.clear();
  shop.GetCurrentAvaliableDefaultPackShopItemsOnTopUI(defaultPackShopItemOnTopUIList);
  for (const auto& packCell : inShopContentPackDefaultPacks) {
    const ShopItem* item = nullptr;
    for (const ShopItem* listed : defaultPackShopItemOnTopUIList) {
      // The search does not stop at a match, so when several listed entries fit this cell the last
      // one is shown.
      if (std::ranges::find(packCell->shopItemIds, listed->id) != packCell->shopItemIds.end()) item = listed;
    }
    // Taken before the fallback below can fill item, as it tells a scheduled pack from a
    // substitute.
    bool isOnSchedule = item != nullptr;
    // A cell that may stay visible falls back to a substitute: the row whose ids include the first
    // id of this cell names the entry to show. Only that first id is looked up, and a substitute
    // that has reached its purchase limit hides the cell after all.
    if (!item && !packCell->shouldHideIfNotAvailableOnTopUI && !packCell->shopItemIds.empty()) {
      for (const auto& row : shop.GetDefaultPackConfig().DefaultPackIfHasNoDiscountConfig) {
        if (std::ranges::find(row.shopItemIds, packCell->shopItemIds.front()) == row.shopItemIds.end()) continue;
        item = shop.GetShopItemByID(row.shopItemId);
        break;
      }
      if (item && shop.HasReachPurchaseLimit(*item)) item = nullptr;
    }
    packCell->GetObject().SetActive(item != nullptr);
    if (!item) continue;
    InShopContentPack& cell = *packCell->inShopContentPack;
    RefreshPack(cell, *item);
    // A substitute has no schedule and therefore no countdown. A scheduled pack shows one unless
    // its time is unlimited.
    const bool isEndless = !isOnSchedule || shop.IsCurrentDefaultPackHasInfinityTime(item->id);
    SetActive(cell.LeftTime, !isEndless);
    if (!isEndless && cell.LeftTimeText) cell.LeftTimeText->SetText(shop.GetCurrentDefaultPackLeftTime(item->id));
  }
}

void ShopPanel::RefreshSpecialSkills() {
  InShopContentSpecialSkillArea& area = *inShopContentSpecialSkillArea;
  // When all three skills are owned the area is switched off at the end of this method, and this
  // test then skips it in later refreshes. Nothing in this class switches it on again.
  if (!area.GetObject().ActiveSelf()) return;
  if (area.title) area.title->SetText(Translate("Shop_SpecialSkillTitle"));
  const globalData& account = Account();
  const std::tuple<InShopContentSpecialSkillAreaItem*, const std::string&, bool> cells[] = {
      {area.noadsItem.Get(), area.noadsShopItemID, account.HasPurchaseRemoveAD()},
      {area.speedItem.Get(), area.speedShopItemID, account.HasPurchasePermanentIncreaseSpeed()},
      {area.capacityItem.Get(), area.capacityShopItemID, account.HasPurchasePermanentIncreaseCapacity()}};
  bool anyLeft = false;
  for (const auto& [cell, id, isOwned] : cells) {
    const ShopItem* item = isOwned ? nullptr : ShopItemManager::Instance()->GetShopItemByID(id);
    cell->GetObject().SetActive(item != nullptr);
    // Counts what is not owned and not what is shown, so an entry that cannot be found hides its
    // cell but does not close the area for good.
    anyLeft |= !isOwned;
    if (!item) continue;
    cell->Refresh(*item);
    BindBuy(*cell->buyButton, *item, true);
  }
  if (!anyLeft) area.GetObject().SetActive(false);
}

void ShopPanel::RefreshCharacters() {
  ShopItemManager& shop = *ShopItemManager::Instance();
  InShopContentCharacterArea& area = *inShopContentCharacterArea;
  if (area.title) area.title->SetText(Translate("Shop_CharacterTitle"));
  bool anyShown = false;

  const ShopItem* patrol = nullptr;
  // Patrols depend on a condition of the staff as well as on the entry, and the first one that can
  // be offered takes the single cell.
  if (StaffManager::Instance().patrolAndThiefShowCondition.Holds()) {
    for (const ShopItem* item : shop.allPatrolShopItems) {
      if (CanOffer(*item)) {
        patrol = item;
        break;
      }
    }
  }
  area.patrolItem->GetObject().SetActive(patrol != nullptr);
  if (patrol) {
    SetIcon(area.patrolItem->mainIcon, *patrol);
    area.patrolItem->Refresh(*patrol);
    BindBuy(*area.patrolItem->buyButton, *patrol, true);
    anyShown = true;
  }

  // Number of cells filled so far. Entries that do not qualify use up no cell, so the managers
  // shown stand together at the front and the rest of the row is hidden after the loop.
  size_t next = 0;
  for (const ShopItem* item : shop.allManagerShopItems) {
    if (next >= area.managerItems.size()) break;
    // Entries with more than one manager belong to RefreshVipManagerBundle. The size test also
    // guarantees that front() below has an element.
    if (!CanOffer(*item) || item->originalContents.size() != 1) continue;
    const std::string& areaID = item->originalContents.front().id;
    if (!IsHireable(areaID)) continue;
    InShopContentAreaManagerItem& cell = *area.managerItems[next++];
    cell.GetObject().SetActive(true);
    SetIcon(cell.mainIcon, *item);
    cell.Refresh(*item);
    // Cannot be null here, since IsHireable has just found the configuration for the same area.
    const AreaManagerStaffConfig& manager = *ManagerOf(areaID);
    SetActive(cell.content_wakeup, manager.IsAutoWakeUp);
    if (manager.IsAutoWakeUp && cell.text_wakeup) cell.text_wakeup->SetText(Translate("Shop_AutoWakeUp"));
    if (cell.text_addIncome) {
      // The multiplier is a fraction and is turned into a percentage: 0.25 is shown as +25%. The
      // customer figure below is printed as it comes.
      cell.text_addIncome->SetText(engine::Format("{0}+{1}%", Translate("AreaManager_ExtraMoney"),
                                                  engine::ToText(manager.GetPreviewExtraCashMultiply() * 100)));
    }
    if (cell.text_addCustomer) {
      cell.text_addCustomer->SetText(engine::Format("{0}+{1}%", Translate("AreaManager_ExtraCustomer"),
                                                    engine::ToText(manager.GetExtraCustomerCountUI())));
    }
    // Opens the panel of the manager instead of buying at once. The button bypasses BindBuy, so
    // ShowBuyButton does not find it and a tap neither reports a shop click nor sets isOperated.
    cell.buyButton->onClick.Replace(*this, [id = item->id] {
      PlayClickFeedback();
      if (PackPanelCanvas* packs = PackPanelCanvas::Find()) packs->OpenAreaManagerStaffPanel(id);
    });
  }
  for (size_t i = next; i < area.managerItems.size(); ++i) area.managerItems[i]->GetObject().SetActive(false);
  anyShown |= next > 0;

  next = 0;
  for (const ShopItem* item : shop.allCleanBotShopItems) {
    if (next >= area.cleanBotItems.size()) break;
    if (!CanOffer(*item) || item->originalContents.size() != 1) continue;
    // A single robot is offered only if its own station is open, not just some station.
    if (!IsOpenCleanBotStation(item->originalContents.front().id)) continue;
    InShopContentCleanBotItem& cell = *area.cleanBotItems[next++];
    cell.GetObject().SetActive(true);
    SetIcon(cell.mainIcon, *item);
    cell.Refresh(*item);
    BindBuy(*cell.buyButton, *item, true);
  }
  for (size_t i = next; i < area.cleanBotItems.size(); ++i) area.cleanBotItems[i]->GetObject().SetActive(false);
  anyShown |= next > 0;

  area.GetObject().SetActive(anyShown);
  // Runs after all cells have been switched on or off, so that the height can follow what is
  // shown.
  if (anyShown) area.UpdateHeight();
}

void ShopPanel::RefreshVipManagerBundle() {
  InShopContentVIpManagerBundlePack& cell = *inShopContentVIpManagerBundlePack;
  for (const ShopItem* item : ShopItemManager::Instance()->allManagerShopItems) {
    // Takes the first entry that passes, and both content lists must hold more than one element.
    if (!CanOffer(*item) || item->originalContents.size() <= 1 || item->contents.size() <= 1) continue;
    bool anyHireable = false, anyWakes = false;
    for (const ShopItemContent& manager : item->contents) {
      // One manager who can still be hired is enough to offer the bundle. The wake-up mark looks
      // at all managers in it, also those who cannot be hired any more.
      anyHireable |= IsHireable(manager.id);
      const AreaManagerStaffConfig* config = ManagerOf(manager.id);
      anyWakes |= config && config->IsAutoWakeUp;
    }
    if (!anyHireable) continue;
    cell.GetObject().SetActive(true);
    SetActive(cell.autoWakeUpObj, anyWakes);
    SetIcon(cell.mainIcon, *item);
    cell.Refresh(*item);
    BindBuy(*cell.buyButton, *item, true);
    return;
  }
  cell.GetObject().SetActive(false);
}

// Static, so it can be asked without a panel. It uses the same two tests as RefreshCleanBotBundle;
// keep them alike, or other screens may lead the player to a cell that is hidden.
bool ShopPanel::HasCleanBotBundlePack() {
  if (!AnyOpenCleanBotStation()) return false;
  const auto& robots = ShopItemManager::Instance()->allCleanBotShopItems;
  return std::ranges::any_of(robots, [](const ShopItem* item) { return IsCleanBotBundleCandidate(*item); });
}

void ShopPanel::RefreshCleanBotBundle() {
  InShopContentCleanBotBundlePack& cell = *inShopContentCleanBotBundlePack;
  const ShopItem* bundle = nullptr;
  // One open station is enough here, and the stations of the robots in the bundle are not
  // compared.
  if (AnyOpenCleanBotStation()) {
    for (const ShopItem* item : ShopItemManager::Instance()->allCleanBotShopItems) {
      if (IsCleanBotBundleCandidate(*item)) {
        bundle = item;
        break;
      }
    }
  }
  cell.GetObject().SetActive(bundle != nullptr);
  if (!bundle) return;
  SetIcon(cell.mainIcon, *bundle);
  cell.Refresh(*bundle);
  BindBuy(*cell.buyButton, *bundle, true);
}

void ShopPanel::RefreshCashOffers() {
  ShopItemManager& shop = *ShopItemManager::Instance();
  InShopContentMoneyArea& area = *inShopContentMoneyArea;
  cashOffersShopItemList.clear();
  shop.GetCashOffer(cashOffersShopItemList);
  if (area.title) area.title->SetText(Translate("Shop_CashOffersTitle"));
  if (area.newOffersText) area.newOffersText->SetText(Translate("Shop_CashOffers"));
  if (area.newOffersTimeText) area.newOffersTimeText->SetText(shop.GetCashOfferLeftTime());
  for (size_t j = 0; j < area.inShopContentMoneyAreaItems.size(); ++j) {
    InShopContentMoneyAreaItem& cell = *area.inShopContentMoneyAreaItems[j];
    // Both the configured count and the length of the list limit the cells: with a count of 3 and
    // two offers, the third cell is hidden.
    const ShopItem* item = static_cast<int>(j) < CASH_SHOP_ITEM_NUM && j < cashOffersShopItemList.size()
                               ? cashOffersShopItemList[j]
                               : nullptr;
    cell.GetObject().SetActive(item != nullptr);
    if (!item) continue;
    if (cell.amountText) cell.amountText->SetText(NumberToString::ToString(item->GetContentValue(Kind::cash)));
    if (cell.costText) {
      cell.costText->SetText(engine::ToText(item->price_value));
      // Worked out at each refresh, so the colour follows the wallet while the shop is open.
      cell.costText->color = PersistenceData::Instance().HasEnoughDiamond(item->price_value) ? cell.GemEnoughColor
                                                                                             : cell.GemNotEnoughColor;
    }
    const bool isDiscounted = HasDiscount(*item);
    SetActive(cell.DiccountIcon, isDiscounted);
    if (isDiscounted && cell.discountText) cell.discountText->SetText(DiscountText(item->price_display_discount));
    if (isDiscounted) {
      ShowText(cell.originalCostText, item->GetOriginalPriceString());
    } else {
      HideText(cell.originalCostText);
    }
    BindBuy(*cell.buyButton, *item, true);
  }
}

void ShopPanel::RefreshGems() {
  ShopItemManager& shop = *ShopItemManager::Instance();
  const ShopPanelConfigSO::GemAreaConfig& config = Rules()._GemAreaConfig;
  InShopContentGemArea& area = *inShopContentGemArea;
  gemsShopItemList.clear();
  for (const std::string& id : config.gemShopItemIds) {
    // An id without an entry is left out and later ones move up: of three ids with the second
    // unknown, the third lands in cell 1. The labels for best and popular go by cell, not by place
    // in the configuration.
    if (ShopItem* item = shop.GetShopItemByID(id)) gemsShopItemList.push_back(item);
  }
  if (area.title) area.title->SetText(Translate("Shop_GemsTitle"));
  for (size_t j = 0; j < area.inShopContentGemAreaItems.size(); ++j) {
    InShopContentGemAreaItem& cell = *area.inShopContentGemAreaItems[j];
    const ShopItem* item =
        static_cast<int>(j) < GEM_SHOP_ITEM_NUM && j < gemsShopItemList.size() ? gemsShopItemList[j] : nullptr;
    cell.GetObject().SetActive(item != nullptr);
    if (!item) continue;
    if (cell.amountText) cell.amountText->SetText(engine::ToText(item->GetContentValue(Kind::gem)));
    const bool isPriced = shop.HasLoadIAPPrice(item->iapID);
    SetActive(cell.priceLoadingIcon, !isPriced);
    if (isPriced) {
      ShowText(cell.costText, item->GetPriceString());
    } else {
      HideText(cell.costText);
    }
    BindBuy(*cell.buyButton, *item, true);
    const bool isBest = static_cast<int>(j) == config.bestOfferDisplayIndex;
    const bool isPopular = static_cast<int>(j) == config.popularDisplayIndex;
    SetActive(cell.bestOfferImage, isBest);
    SetActive(cell.popularImage, isPopular);
    if (isBest && cell.bestOfferText) cell.bestOfferText->SetText(Translate("Shop_BestOffer"));
    if (isPopular && cell.popularText) cell.popularText->SetText(Translate("Shop_Popular"));
  }
}

void ShopPanel::RefreshDailyOffers() {
  ShopItemManager& shop = *ShopItemManager::Instance();
  const auto& entries = Rules()._DailyAreaConfig.dailyAreaItemConfigs;
  InShopContentDailyArea& area = *inShopContentDailyArea;
  if (area.title) area.title->SetText(Translate("Shop_DailyOffersTitle"));
  dailyOffersShopItemList.clear();
  // Keeps a null for an id without an entry, unlike the gem list, because the cells below read
  // entries[j] and both lists must have the same positions.
  for (const auto& entry : entries) dailyOffersShopItemList.push_back(shop.GetShopItemByID(entry.dailyFreeShopItemid));

  for (size_t j = 0; j < area.inShopContentDailyAreaItems.size(); ++j) {
    InShopContentDailyAreaItem& cell = *area.inShopContentDailyAreaItems[j];
    const ShopItem* item = static_cast<int>(j) < DAILY_SHOP_ITEM_NUM && j < dailyOffersShopItemList.size()
                               ? dailyOffersShopItemList[j]
                               : nullptr;
    cell.GetObject().SetActive(item != nullptr);
    if (!item) continue;

    // All three go off first, since the cell may have shown another kind before. Contents of a
    // different kind, or none at all, leave the cell without an icon.
    SetActive(cell.tokenIcon, false);
    SetActive(cell.gemIcon, false);
    SetActive(cell.moneyIcon, false);
    if (!item->contents.empty()) {
      const ShopItemContent& first = item->contents.front();
      const float value = item->GetContentValue(first.type);
      switch (first.type) {
        case Kind::token:
          SetActive(cell.tokenIcon, true);
          break;
        case Kind::gem:
          SetActive(cell.gemIcon, true);
          break;
        case Kind::cash:
          SetActive(cell.moneyIcon, true);
          break;
        default:
          break;
      }
      if (cell.amountText) {
        cell.amountText->SetText(first.type == Kind::cash ? NumberToString::ToString(engine::Saturate(value))
                                                          : engine::ToText(value));
      }
    }

    // Cleared before the limit test, because a cell that waits for the next day leaves the loop
    // early and must not keep its old handler.
    cell.buyButton->onClick.Clear();
    // Swaps the offer for a countdown to the next day. Both branches set both objects, so the cell
    // changes back by itself once the limit no longer holds.
    if (shop.HasReachPurchaseLimit(*item)) {
      SetActive(cell.normalObject, false);
      SetActive(cell.waitingObject, true);
      if (cell.waitingText) cell.waitingText->SetText(Translate("Shop_WaitingForGoods"));
      if (cell.countdownText) cell.countdownText->SetText(ServerTimeLoader::GetLeftTimeToNextDay());
      continue;
    }
    SetActive(cell.normalObject, true);
    SetActive(cell.waitingObject, false);
    // The first one of the day needs no advert if the entry allows that and it has not been taken
    // yet. Otherwise the advert icon shows, with the number left: a limit of 5 with 2 watched
    // gives 3.
    const bool needsAdvert = !entries[j].hasFreeAD || ShopItemManager::IsTodayFreeShopItemHasGot(item->id);
    SetActive(cell.playAD, needsAdvert);
    if (needsAdvert && cell.LeftText) {
      cell.LeftText->SetText(
          engine::ToText(item->readShopItemPurchaseLimitIntValue - ShopItemManager::GetWatchADNum(item->id)));
    }
    if (cell.freeText) cell.freeText->SetText(Translate("Shop_DailyFree"));
    BindBuy(*cell.buyButton, *item, true);
  }
  SetActive(area.alert, shop.ShouldShowDailyFreeAlert());
}

}  // namespace Tolvane
