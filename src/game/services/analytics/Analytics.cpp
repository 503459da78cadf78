/*
 * Routes the game's events to one of four reporting services and builds the reports that several
 * screens share. An event is created, filled by chained Record calls and then sent; those for
 * EventAnalytics first get fresh super properties read from the save. User properties bypass the
 * events and go to the event service directly or through its helper. The last shop entrance is
 * shared state: it has to be set before a shop opens, for the shop reports read it.
 */
#include "game/services/analytics/Analytics.h"

#include <cmath>

#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/Platform.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/analytics/AppAnalyticsHelper.h"
#include "game/services/analytics/EventAnalyticsHelper.h"
#include "game/services/analytics/TrackingSdkHelper.h"
#include "platform/AppServices.h"
#include "platform/EventAnalytics.h"

namespace Tolvane {
namespace {

using MoneyType = Analytics::MoneyType;
constexpr auto kTracking = Analytics::ReportPlatform::TrackingSdk;

// A visit of exactly this length still counts as short.
constexpr float kShortShopVisitSeconds = 5;
constexpr int kFirstStoreCurrency = 10;

struct ShopEntrance {
  std::string LastShopEntrance;
};

// Before the first store some of these cannot be read; the event goes out without them.
void RefreshSuperProperty(const std::string& key, auto read) {
  try {
    Analytics::SetSuperProperties(key, read());
  } catch (const std::exception&) {
  }
}

// Each value is read under its own guard, so one that cannot be read does not keep the others from
// being refreshed.
void RefreshSuperProperties() {
  PersistenceData& save = PersistenceData::Instance();
  RefreshSuperProperty("i_money", [&] { return save.CurrentStoreMoney(); });
  RefreshSuperProperty("i_store_idx", &ConfigManager::CurrentStoreIndex);
  RefreshSuperProperty("i_total_store_level", [&] { return save.GetLevelSum(); });
  RefreshSuperProperty("i_store_level", [&] { return save.CurrentStoreLevel(); });
  RefreshSuperProperty("i_token", [&] { return save.GetSkillCoin(); });
  RefreshSuperProperty("i_diamond", [&] { return save.GetDiamond(); });
}

// Store money has one code per store, counted from 10: store 0 gives 10 and store 3 gives 13,
// while a negative index means the current store. Other currencies use their enum value. A type
// outside the enum's range throws.
int CurrencyCode(MoneyType type, int storeIdx) {
  if (type < MoneyType::Money || type > MoneyType::UnlockManagerVoucher) {
    throw engine::ArgumentError("Cannot Find Money Type");
  }
  if (type != MoneyType::Money) return static_cast<int>(type);
  return kFirstStoreCurrency + (storeIdx < 0 ? ConfigManager::CurrentStoreIndex() : storeIdx);
}

}  // namespace

AnalyticsEvent& Analytics::CreateEvent(std::string_view name, ReportLevel level) {
  return AnalyticsEvent::Create(name, level);
}

void Analytics::Send(AnalyticsEvent& event, ReportPlatform platform) {
  switch (platform) {
    case ReportPlatform::AppAnalytics:
      return AppAnalyticsHelper::Send(event);
    case ReportPlatform::EventAnalytics:
      // Refreshed just before sending, so the properties describe the player at the time of this
      // event.
      RefreshSuperProperties();
      return EventAnalyticsHelper::Send(event);
    case ReportPlatform::TrackingSdk:
      return TrackingSdkHelper::Send(event);
    case ReportPlatform::Attribution:
      return AttributionReportHelper::Send(event);
  }
}

void Analytics::Login(const std::string& userId) {
  Platform().eventAnalytics.Login(userId);
  Platform().appAnalytics.SetUserId(userId);
}

void Analytics::SetUser(const std::string& key, AnalyticsValue value) {
  EventAnalyticsHelper::UserPropertySet(key, std::move(value), ReportLevel::Basic);
}

void Analytics::SetUserOnce(const std::string& key, AnalyticsValue value) {
  EventAnalyticsHelper::UserPropertySetOnce(key, std::move(value), ReportLevel::Basic);
}

void Analytics::SetUserOnce(const platform::Properties& properties) {
  Platform().eventAnalytics.UserSetOnce(properties);
}

void Analytics::UserSet(const platform::Properties& properties) { Platform().eventAnalytics.UserSet(properties); }

void Analytics::UserAdd(const std::string& key, AnalyticsValue amount) {
  Platform().eventAnalytics.UserAdd({{key, std::move(amount.value)}});
}

void Analytics::SetSuperProperties(const std::string& key, AnalyticsValue value) {
  Platform().eventAnalytics.SetSuperProperties({{key, std::move(value.value)}});
}

// The label stays until the next call, so a shop opened without setting it is reported under the
// previous entrance.
void Analytics::SetShopEntrance(std::string label) {
  engine::State<ShopEntrance>().LastShopEntrance = std::move(label);
}

const std::string& Analytics::GetShopEntrance() { return engine::State<ShopEntrance>().LastShopEntrance; }

void Analytics::OpenShop() {
  CreateEvent("T0C").Record("S_ENTRANCE", GetShopEntrance()).RecordCurrentStore().Send(kTracking);
  CreateEvent("shop_iap_enter").Record("s_entrance", GetShopEntrance()).SendAllPlatform();
}

// The time is rounded to whole seconds, so a visit of 3.6 is reported as 4.
void Analytics::ReportShortCloseShop(float secondsOpen) {
  if (secondsOpen > kShortShopVisitSeconds) return;
  CreateEvent("T0C1")
      .Record("S_ENTRANCE", GetShopEntrance())
      .Record("T", std::lrint(secondsOpen))
      .RecordCurrentStore()
      .Send(kTracking);
}

// Reports the size and direction of a change separately: from 100 to 70 sends X = 1, X_MONEY = 30
// and AFTER_MONEY = 70, and a gain sends X = 0. An unchanged balance sends nothing.
void Analytics::MoneyChange(std::string_view reason, int before, int after, MoneyType type, bool isPay, int storeIdx) {
  if (before == after) return;
  // Worked out before any event is created, so a bad type throws with nothing sent.
  const int currency = CurrencyCode(type, storeIdx);
  const int decrease = before > after ? 1 : 0;
  // Widened to 64 bits before subtracting, as the distance between two ints may not fit in an int.
  const std::int64_t amount = std::abs(std::int64_t{after} - before);
  CreateEvent("T0G")
      .Record("EVENT", reason)
      .Record("TYPE_MONEY", currency)
      .Record("X", decrease)
      .Record("X_MONEY", amount)
      .Record("AFTER_MONEY", after)
      .Record("IS_PAY", Flag(isPay))
      .Send(kTracking);
  // Store money stops here; currency_change covers the other currencies.
  if (type == MoneyType::Money) return;
  CreateEvent("currency_change", ReportLevel::Verbose)
      .Record("i_currency_type", currency)
      .Record("s_change_reason", reason)
      .Record("i_change_type", decrease)
      .Record("i_change_amount", amount)
      .Record("i_after_amount", after)
      .SendAllPlatform();
}

void Analytics::OpenUI(std::string_view page, std::string_view entrance) {
  CreateEvent("open_page").Record("s_page_type", page).Record("s_open_source", entrance).SendAllPlatform();
}

void Analytics::RewardAdButtonShow(std::string_view entrance, bool interactive) {
  // Without an AdManager the button is still reported, with the advert as not ready. On the Low
  // tier an advert that is loaded also counts as not ready until the interval has passed.
  const bool ready = AdManager::Instance() && AdManager::Instance()->IsRewardAdReady();
  CreateEvent("T0R")
      .Record("AD_ENTRANCE", entrance)
      .Record("AD_CACHE", Flag(ready))
      .Record("AD_BUTTON", Flag(interactive))
      .Record("AD_REASON", Flag(ready))
      .Send(kTracking);
  CreateEvent("reward_ad_button_show").Record("s_ad_reward_id", entrance).SendAllPlatform();
}

}  // namespace Tolvane
