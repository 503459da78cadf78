#include "game/shop/IAPManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/LevelMapperConfigDatabase.h"
#include "game/data/config/ShopTables.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/views/Payloads.h"
#include "game/interface/views/SavingNotice.h"
#include "game/services/Platform.h"
#include "game/services/ServerTimeLoader.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/ClaimPurchaseResultPanel.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/StoreDialog.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/AreaManagerStaffAssigner.h"
#include "game/store/staff/StaffManager.h"
#include "game/store/thieves/PatrolAssigner.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/util/Debug.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane::IAP {
namespace {

using Report = Analytics::ReportPlatform;
using Ovra::Store::Delivery;

// Enough to know every order that a store can still have unconfirmed.
constexpr std::size_t kGrantedOrdersKept = 64;

IAPConfigDatabase& Products() { return GlobalConfigManager::Instance()->IAPConfigDatabase(); }

const IAPConfig& RowById(const std::string& productId) {
  const IAPConfig* row = Products().GetIAPConfigByID(productId);
  if (!row) throw std::invalid_argument("Cannot Find IAPConfig with ID: " + productId);
  return *row;
}

bool IsStoreLive() { return ConfigManager::Instance() != nullptr; }

void ReportAction(const std::string& productId, const std::string& storeId, std::string_view action,
                  std::string_view failure = {}, std::optional<bool> isFirstPay = std::nullopt) {
  Analytics::CreateEvent("shop_iap_action")
      .Record("s_iap_id", productId)
      .Record("s_store_id", storeId)
      .Record("s_action", action)
      .Record("s_entrance", Analytics::GetShopEntrance())
      .Record("b_is_first_pay", isFirstPay.value_or(Account().IsFirstPurchase))
      .Record("s_fail_response", failure)
      .Send(Report::EventAnalytics);
}

std::vector<GrantedOrder>& GrantedOrders() { return Account().shopItemPurchasePending.grantedOrders; }

GrantedOrder OrderOf(const Delivery& delivery) { return {delivery.transactionId, delivery.storeId, delivery.paidAt}; }

// Only the same order delivered again: another order under a used id was paid for all the same.
bool WasGranted(const Delivery& delivery) {
  if (std::ranges::find(GrantedOrders(), OrderOf(delivery)) != GrantedOrders().end()) return true;
  const std::vector<std::string>& knownByIdAlone = Account().shopItemPurchasePending.grantedTransactionIds;
  return delivery.paidAt == 0 && std::ranges::find(knownByIdAlone, delivery.transactionId) != knownByIdAlone.end();
}

// An order placed for a shop entry names the entry and the store that it was bought for, so that it is granted even
// when the pending item saved for it is gone: replaced with a cloud save, or lost with a record set aside as damaged.
std::string NoteOf(const ShopItemListItem& bought) {
  return std::to_string(bought.storeIdx) + ":" + bought.shopItem.id;
}

// The entry that the order names, or else one that sells its product in its store; none for an order placed for no
// entry, or naming what sells no such product.
std::optional<ShopItemListItem> WhatTheOrderNames(const Delivery& delivery) {
  const std::size_t colon = delivery.note.find(':');
  ShopItemManager* shop = ShopItemManager::Instance();
  if (colon == std::string::npos || !shop) return std::nullopt;
  const int storeIdx = engine::TryParseInt(std::string_view(delivery.note).substr(0, colon)).value_or(-1);
  if (storeIdx < 0 || storeIdx >= PersistenceData::MAX_STORE_COUNT) return std::nullopt;
  const auto sellsTheProduct = [&](const ShopItem& item) {
    const IAPConfig* row =
        item.price_type == ShopItemPriceType::real_money ? Products().GetIAPConfigByID(item.iapID) : nullptr;
    return row && row->StoreID == delivery.storeId;
  };
  if (const ShopItem* named = shop->GetShopItemByID(delivery.note.substr(colon + 1));
      named && sellsTheProduct(*named)) {
    return ShopItemListItem{*named, storeIdx};
  }
  for (const ShopItem& item : shop->ShopItems()) {
    const bool isSoldThere =
        item.displayStore.empty() || std::ranges::find(item.displayStore, storeIdx + 1) != item.displayStore.end();
    if (sellsTheProduct(item) && isSoldThere) return ShopItemListItem{item, storeIdx};
  }
  return std::nullopt;
}

void RunLogged(std::string_view pattern, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Debug::LogErrorFormat(pattern, error.what(), "");
  }
}

}  // namespace

void IAPManager::Describe(engine::Fields<IAPManager>& fields) { ENGINE_FIELDS(fields, canvas, storeDialog); }
ENGINE_REGISTER(IAPManager);

void IAPManager::OnWake() {
  DontDestroySingleton::OnWake();
  ShowOverlay(false);
  listener = std::make_unique<Ovra::Store::PlatformStoreListener>();
  listener->OnInitializedComplete = [] {};
  listener->OnBuyProductSuccess = [this](const Delivery& delivery) { return OnBuyProductSuccess(delivery); };
  listener->OnBuyProductFail = [this](const std::string& storeId, const std::string& reason) {
    OnBuyProductFailed(storeId, reason);
  };
  listener->OnBuyProductDeferred = [this](const std::string& storeId) { OnBuyProductDeferred(storeId); };
  engine::World::Instance().sceneLoaded.Add(*this, [this](const std::string&) {
    if (IsStoreLive()) DeliverHeldOrders();
  });
  if (GlobalConfigManager::Instance() && GlobalConfigManager::Instance()->isLoadIAPConfig) {
    InitStore();
  } else {
    engine::EventBus::Subscribe<IAPConfigsPayload>(*this, [this](const IAPConfigsPayload&) { InitStore(); });
  }
}

void IAPManager::InitStore() {
  if (listener->IsInitialized()) return;
  platform::StoreStage stage{Answer(*this, [this](const platform::StoreQuestion& question, auto answer) {
    if (storeDialog) storeDialog->Ask(question, answer);
  })};
  listener->Init(
      Products().GetAllConsumableStoreIDs(), Products().GetAllNonConsumableStoreIDs(), {},
      [](const std::string& storeId) {
        const IAPConfig* row = Products().GetIAPConfigByStoreID(storeId);
        return row ? row->Price : 0.0;
      },
      std::move(stage));
}

std::string IAPManager::FetchProductPrice(const std::string& productId) const {
  const IAPConfig& row = RowById(productId);
  const auto price = listener ? listener->StoreItemIAPIdToPriceStrDict.find(row.StoreID)
                              : decltype(listener->StoreItemIAPIdToPriceStrDict.end()){};
  if (!listener || price == listener->StoreItemIAPIdToPriceStrDict.end()) {
    Debug::LogErrorFormat("IAPManager FetchProductPrice: Cannot Find Price for IAPConfig with ID: {0}", productId);
    return {};
  }
  return price->second;
}

void IAPManager::PurchaseProduct(const std::string& productId, Callback onBuySuccess, Callback onBuyFailed,
                                 const ShopItemListItem* shopItemListItem) {
  const IAPConfig& row = RowById(productId);
  if (inFlight) {
    Debug::LogError("IAPManager: " + row.StoreID + " was asked for while " + inFlight->storeId + " is in flight");
    if (onBuyFailed) onBuyFailed();
    return;
  }
  auto& stacks = Account().shopItemPurchasePending.PendingPurchaseItemsDict;
  if (shopItemListItem) {
    // On disk before the store is asked, so that an order paid while the game is gone still finds what it grants.
    stacks[row.StoreID].pendingItems.push_back(*shopItemListItem);
    if (PersistenceData::Instance().Save(PersistenceData::OnSaveState::AfterInteractiveWithShop) ==
        PersistenceData::SaveResult::Failed) {
      stacks[row.StoreID].pendingItems.pop_back();
      SavingNotice::TellPurchaseRefused();
      if (onBuyFailed) onBuyFailed();
      return;
    }
  }
  RunLogged("IAPManager PurchaseProduct Report Error:{0},{1}", [&] {
    Analytics::CreateEvent("T0D")
        .Record("S_ENTRANCE", Analytics::GetShopEntrance())
        .Record("S_ITEM", row.StoreID)
        .RecordCurrentStore()
        .Send(Report::TrackingSdk);
    ReportAction(row.ID, row.StoreID, "call");
  });
  inFlight = InFlight{row.StoreID, std::move(onBuySuccess), std::move(onBuyFailed)};
  ShowOverlay(true);
  listener->BuyProductId(row.StoreID, shopItemListItem ? NoteOf(*shopItemListItem) : std::string());
}

void IAPManager::RestoreIAP(Callback successCallBack, Callback failCallBack) {
  if (!IsIAPinitialized()) return;
  listener->RestoringTransactions(std::move(successCallBack), std::move(failCallBack));
}

std::optional<IAPManager::InFlight> IAPManager::TakeInFlight(const std::string& storeId) {
  if (!inFlight || inFlight->storeId != storeId) return std::nullopt;
  std::optional<InFlight> taken = std::move(inFlight);
  inFlight.reset();
  ShowOverlay(false);
  return taken;
}

bool IAPManager::OnBuyProductSuccess(const Delivery& delivery) {
  // What a grant adds to a store needs that store's record, so nothing is granted before the first store is live.
  if (!IsStoreLive()) {
    heldOrders.push_back(delivery);
    return false;
  }
  const IAPConfig* row = Products().GetIAPConfigByStoreID(delivery.storeId);
  if (WasGranted(delivery) || !row) {
    if (!row) Debug::LogError("IAPManager: a delivery of " + delivery.storeId + ", which no product row names");
    // Whatever the store answers, a purchase of this product in flight ends: this answer grants nothing.
    if (inFlight && inFlight->storeId == delivery.storeId) {
      OnBuyProductFailed(delivery.storeId, row ? "OrderGrantedBefore" : "ProductUnknown");
    }
    return true;
  }
  globalData& account = Account();
  const int diamondsBefore = PersistenceData::Instance().GetDiamond();
  const bool wasFirstPurchase = account.IsFirstPurchase;
  RecordNonCusumablePurchase(*row);

  auto& stack = account.shopItemPurchasePending.PendingPurchaseItemsDict[delivery.storeId].pendingItems;
  std::optional<ShopItemListItem> pending;
  const bool isPendingSaved = !stack.empty();
  if (isPendingSaved) {
    pending = stack.back();
    stack.pop_back();
  } else if (!delivery.restored) {
    // The store was paid for this order, whatever save the game has taken since it placed it.
    pending = WhatTheOrderNames(delivery);
  }
  // What the card shows: the entry as it was bought, before the grant trims what the player now owns.
  const std::vector<ShopItemContent> gave = pending ? pending->shopItem.contents : std::vector<ShopItemContent>();
  // A restore hands over what is owned under new ids each time, and is never delivered again by itself.
  if (!delivery.restored) {
    GrantedOrders().push_back(OrderOf(delivery));
    if (GrantedOrders().size() > kGrantedOrdersKept) GrantedOrders().erase(GrantedOrders().begin());
  }
  // The product flags go into the same save as the grant: once the order counts as granted, all of it is on disk.
  std::optional<TrackGiven> trackGiven;
  RunLogged("IAPManager OnRestoreSet Error:{0},{1}", [&] { trackGiven = OnRestoreSet(*row, pending.has_value()); });
  account.IsFirstPurchase = false;
  PersistenceData::SaveResult saved = PersistenceData::SaveResult::Skipped;
  if (pending) {
    try {
      // A granted non-consumable leaves nothing behind that a later restore could grant again.
      if (row->ProductType == ProductType::NonConsumable) stack.clear();
      saved = ShopItemManager::ProcessPurchaseSuccessShopItem(*pending) ? PersistenceData::SaveResult::Written
                                                                        : PersistenceData::SaveResult::Failed;
    } catch (const std::exception& error) {
      Debug::LogErrorFormat("IAPManager: OnBuyProductSuccess: [{2}] ProcessPurchaseSuccessShopItem Error: {0},{1}",
                            error.what(), "", delivery.storeId);
      if (isPendingSaved) stack.push_back(*pending);
      if (!delivery.restored) std::erase(GrantedOrders(), OrderOf(delivery));
      account.IsFirstPurchase = wasFirstPurchase;
      throw std::runtime_error("ShopItemManager process purchase failed");
    }
  } else {
    saved = PersistenceData::Instance().Save(PersistenceData::OnSaveState::AfterInteractiveWithShop);
  }

  RunLogged("IAPManager BuySuccess Report Error:{0},{1}", [&] {
    OnReportPurchaseSuccess(*row, delivery.transactionId,
                            pending ? pending->storeIdx : ConfigManager::CurrentStoreIndex(), diamondsBefore,
                            wasFirstPurchase);
  });
  std::optional<InFlight> caller = TakeInFlight(delivery.storeId);
  if (caller && caller->onBuySuccess) RunLogged("IAPManager BuySuccess Callback Error:{0},{1}", caller->onBuySuccess);
  RunLogged("IAPManager BuySuccess UpdateUI Error:{0},{1}", [] {
    if (const engine::Ref<AreaManagerStaffAssigner> managers = AreaManagerStaffAssigner::Instance()) {
      managers->RefreshAllAreaManager();
    }
  });
  if ((!caller || !caller->onBuySuccess) && pending) {
    RunLogged("IAPManager BuySuccess UpdateUI Error:{0},{1}", [&] { UpdateUI(pending->storeIdx, pending->shopItem); });
    // An order that no purchase on screen waited for, approved late or delivered at a later start, says what it gave.
    StartRoutine(ShowOnTheCard(pending->shopItem.id, gave));
  }
  // A track says what it gave however its order came: bought in the pass, approved later or at another start. A
  // restore hands back what was bought before, and says nothing.
  if (trackGiven && !delivery.restored) {
    RunLogged("IAPManager BuySuccess UpdateUI Error:{0},{1}", [&] { ShowTrackBought(*trackGiven); });
  }
  // A save that did not reach the disk leaves the order with the store, which delivers it again at the next start.
  return saved != PersistenceData::SaveResult::Failed && saved != PersistenceData::SaveResult::Skipped;
}

void IAPManager::RecordNonCusumablePurchase(const IAPConfig& row) {
  if (row.ProductType != ProductType::NonConsumable) return;
  auto& bought = ShopItemManager::ShopSaveData().hasPurchaseNonConsumableIAPIDList;
  if (std::ranges::find(bought, row.ID) == bought.end()) bought.push_back(row.ID);
}

std::optional<IAPManager::TrackGiven> IAPManager::OnRestoreSet(const IAPConfig& row, bool isShopItemGranted) {
  globalData& account = Account();
  PersistenceData& save = PersistenceData::Instance();
  if (row.IsContainAD) account.SetHasPurchaseRemoveAD(true);
  const std::optional<TrackGiven> trackGiven = GrantPassTrack(row);
  if (row.IsContainPermanentParticle) account.SetHasPurchasePermanentParticleEffect(true);
  if (row.IsContainPermanentIncreaseCapacity) account.SetHasPurchasePermanentIncreaseCapacity(true);
  if (row.IsContainPermanentIncreaseSpeed) account.SetHasPurchasePermanentIncreaseSpeed(true);
  if (row.IsContainManager || row.IsContainPatrol || row.IsContainCleanBot) {
    SceneShopSaveData& own = save.GetStoreDataGlobalByIdx(row.BelongStore - 1).SceneShopSaveData;
    // The shop item that comes with the order raises its managers by a level itself; these flags come first, and
    // must not make that a second level.
    if (row.IsContainManager && !isShopItemGranted) {
      for (const std::string& id : row.ManagerIDs) {
        int& level = own.AreaManagerData[id];
        level = std::max(level, 1);
      }
    }
    if (row.IsContainPatrol) own.hasPurchasePatrol = true;
    if (row.IsContainCleanBot) {
      for (const std::string& id : row.CleanBotIDs) own.CleanBotData[id] = true;
    }
  }
  return trackGiven;
}

// Everything that a track promises comes with its order, so that it does not hang on the pass being open when the
// store answers.
std::optional<IAPManager::TrackGiven> IAPManager::GrantPassTrack(const IAPConfig& row) {
  using Track = StoreDataGlobal::PassTrack;
  if (!row.IsExpertHotelPass && !row.IsEliteHotelPass) return std::nullopt;
  const bool isExpert = row.IsExpertHotelPass;
  const int storeIdx = row.IsActivity   ? ConfigManager::LevelMapperConfigDatabase().GetCurrentActivityLevelID()
                       : row.ID.empty() ? -1
                                        : row.ID.back() - '0';
  StoreDataGlobal& store = PersistenceData::Instance().GetStoreDataGlobalByIdx(storeIdx);
  TutorialCommonTrigger::PublishAndSave("FirstOpenPreviewElitePass");
  bool& owned = isExpert ? store.IsBuyStoreExpertPass : store.IsBuyStoreElitePass;
  if (owned) return std::nullopt;
  owned = true;
  TrackGiven given{.track = isExpert ? Track::Expert : Track::Elite};
  // A store's paid track ends the adverts of an account that still has them, in place of its first row's reward.
  // The festival's tracks leave the adverts alone.
  globalData& account = Account();
  if (!row.IsActivity && !account.HasPurchaseRemoveAD()) {
    account.SetHasPurchaseRemoveAD(true);
    (isExpert ? store.IsPurchaseRemoveADInExpertPass : store.IsPurchaseRemoveADInElitePass) = true;
    std::vector<bool>& rows = isExpert ? store.StorePassExpertRewards : store.StorePassEliteRewards;
    if (!rows.empty()) rows[0] = true;
    given.endedAdverts = true;
  }
  // The shop stops selling what the track has made the player's.
  if (ShopItemManager* shop = ShopItemManager::Instance()) shop->UpdateAllShopItemContent();
  return given;
}

void IAPManager::ShowTrackBought(const TrackGiven& given) {
  // The card knows each track by these names, under which it keeps the track's picture.
  const char* shown = given.track == StoreDataGlobal::PassTrack::Expert ? "pass_expert" : "pass_elite";
  std::vector<ShopItemContent> gave;
  if (given.endedAdverts) gave.push_back({.type = ShopItemContentType::noads});
  StartRoutine(ShowOnTheCard(shown, std::move(gave)));
}

// The card wakes with the first store and hides itself as it starts, so an order granted as that store loads waits a
// frame for it.
engine::Routine IAPManager::ShowOnTheCard(std::string shown, std::vector<ShopItemContent> gave) {
  co_await engine::NextFrame();
  if (ClaimPurchaseResultPanel* card = ClaimPurchaseResultPanel::Find()) {
    card->Open(shown, gave, ShopItemManager::PurchaseResult::Success, nullptr);
  }
}

void IAPManager::OnReportPurchaseSuccess(const IAPConfig& row, const std::string& transactionId, int storeIdx,
                                         int diamondsBefore, bool wasFirstPurchase) {
  // The flag is already cleared by now; the report speaks of the account as it was before this order.
  RunLogged("IAPManager OnBuyProductSuccess:{0},{1}",
            [&] { ReportAction(row.ID, row.StoreID, "success", {}, wasFirstPurchase); });
  Analytics::CreateEvent("T0E")
      .Record("S_ENTRANCE", Analytics::GetShopEntrance())
      .Record("S_ITEM", row.StoreID)
      .Record("S_ID", row.StoreID)
      .Record("S_ORDERID", transactionId)
      .Record("S_DOLLAR", engine::ToText(row.Price, "F2"))
      .Record("S_A2", PersistenceData::Instance().GetDiamond())
      .Record("F", wasFirstPurchase ? 1 : 0)
      .Record("A2", diamondsBefore)
      .RecordStore(storeIdx)
      .Send(Report::TrackingSdk);
  if (row.Price > 0 && row.Price < 10) Analytics::CreateEvent("T0E1").Send(Report::TrackingSdk);
  if (row.Price >= 10 && row.Price < 20) Analytics::CreateEvent("T0E2").Send(Report::TrackingSdk);
  if (row.Price >= 20 && row.Price < 30) Analytics::CreateEvent("T0E3").Send(Report::TrackingSdk);
  ReportData& totals = Account().ReportData;
  if (totals.TotalPurchaseAmount <= 0) Analytics::CreateEvent("T_PA").Send(Report::TrackingSdk);
  totals.TotalPurchaseAmount += row.Price;
  if (totals.TotalPurchaseAmount >= 19.99 && !totals.HasReportPurchaseOver1999) {
    totals.HasReportPurchaseOver1999 = true;
    Analytics::CreateEvent("T_PB").Send(Report::TrackingSdk);
  }
  Analytics::CreateEvent("in_app_purchase").Send(Report::AppAnalytics);
  if (wasFirstPurchase) {
    Analytics::SetUserOnce("first_pay_time", ServerTimeLoader::NowLocalDateTime());
    Analytics::SetUserOnce("first_pay_stores_unlocked", PersistenceData::Instance().GetUnlockedSceneCount());
  }
  Analytics::UserAdd("total_pay_amount", row.Price);
}

void IAPManager::UpdateUI(int storeIdx, const ShopItem& shopItem) {
  if (!IsStoreLive()) return;
  PersistenceData& save = PersistenceData::Instance();
  save.UpdateDiamond();
  save.UpdateSkillCoin();
  save.UpdateStar();
  save.UpdateMoney();
  if (storeIdx != ConfigManager::CurrentStoreIndex()) return;
  if (save.CurrentStoreDataGlobal().SceneShopSaveData.hasPurchasePatrol) {
    if (PatrolAssigner* guards = StaffManager::Instance().patrolAssigner.Get()) guards->SetPatrolActive();
  }
  if (const engine::Ref<InstanceManager> store = InstanceManager::Instance()) {
    for (const ShopItemContent& content : shopItem.originalContents) {
      if (content.type == ShopItemContentType::areaManager) store->OnAreaManagerStateChange.Emit(content.id, false);
    }
  }
}

void IAPManager::OnBuyProductFailed(const std::string& storeId, const std::string& reason) {
  const IAPConfig* row = Products().GetIAPConfigByStoreID(storeId);
  RunLogged("IAPManager BuyFailed Report Error:{0},{1}",
            [&] { ReportAction(row ? row->ID : std::string(), storeId, "fail", reason); });
  if (std::optional<InFlight> caller = TakeInFlight(storeId); caller && caller->onBuyFailed) {
    RunLogged("IAPManager BuyFailed Callback Error:{0},{1}", caller->onBuyFailed);
  }
}

void IAPManager::OnBuyProductDeferred(const std::string& storeId) {
  std::optional<InFlight> caller = TakeInFlight(storeId);
  Callback failed = caller ? caller->onBuyFailed : Callback();
  engine::EventBus::Publish(AlertPayload{TranslateUtil::GetTranslationByKey("Alert"),
                                         TranslateUtil::GetTranslationByKey("Purchase_Deferred"), [failed] {
                                           if (failed) failed();
                                         }});
}

void IAPManager::DeliverHeldOrders() {
  while (!heldOrders.empty()) {
    const Delivery delivery = heldOrders.front();
    heldOrders.pop_front();
    try {
      if (OnBuyProductSuccess(delivery)) listener->Confirm(delivery);
    } catch (const std::exception& error) {
      Debug::LogErrorFormat("IAP Process Failed:{0},{1}", error.what(), "");
      OnBuyProductFailed(delivery.storeId, "ProcessBuyFailed");
    }
  }
}

void IAPManager::ShowOverlay(bool shown) {
  if (canvas) canvas->SetActive(shown);
}

}  // namespace Tolvane::IAP
