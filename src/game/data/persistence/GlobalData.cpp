/*
 * Lists the saved fields of the account record and its parts, and manages the permanent purchases.
 * Init stamps a new record with the running app version and sends two purchase flags through their
 * setters, so that subscribers on the event bus hear of them. The getters for speed, capacity and
 * particle effect combine a flag of their own with the combined purchase.
 */
#include "game/data/persistence/GlobalData.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "game/services/Platform.h"
#include "platform/Device.h"

namespace Tolvane {

void TopUI::TopUIIconOpenState::Describe(engine::Fields<TopUIIconOpenState>& fields) {
  ENGINE_FIELDS(fields, iconOpenState);
}

void DailyLoginData::Describe(engine::Fields<DailyLoginData>& fields) {
  ENGINE_FIELDS(fields, TotalMonthLoginDay, TotalWeekLoginDay, IsTutorial, IsLock, LastLoginTimeStamp, OwedGiftBoxDay);
}

void ReportData::Describe(engine::Fields<ReportData>& fields) {
  ENGINE_FIELDS(fields, OpenAppCount, TotalPurchaseAmount, TotalAdShowTimes, HasStayInShopFor15Sec,
                HasStayInShopFor30Sec, HasReportCanShowShop, HasReportPurchaseOver1999);
}

void globalData::Describe(engine::Fields<globalData>& fields) {
  // The private purchase flags are listed with the public fields, because the getters have no
  // other source for them.
  ENGINE_FIELDS(
      fields, SerializationVerison, IsSoundOn, IsMusicOn, IsHapticOn, UseLocalTime, RealPlayTimeTotalAtStartup,
      MovementBufferFinishRealPlayTime, CarryBufferFinishRealPlayTime, CleanerBufferFinishRealPlayTime,
      StaffBufferFinishRealPlayTime, isCleanerBufferByDiamond, isStaffBufferByDiamond, DiamondBuffCollectTime,
      DailyRefreshTime, TutorialSaveData, SceneLockState, GlobalIDtoLevels, IDtoGlobalPlayerItem, LastVisitStoreIndex,
      IsFirstChooseUpgrade, isFirstUpgradeStore, GlobalStoreDatas, DailyTaskPersistData, DailyLoginPersistData,
      PlayerLevelPersistData, IsFirstPurchase, IsStoreReviewed, isStorePassButtonActive, FirstPlayAppVersion,
      LastSaveAppVersion, IsDisableTutorial, ShopSaveData, TopUIIconOpenState, isFirstLoginForTracking,
      ActivityModeData, ReportData, DebugAddSeconds, HasEnableAutoOpenPack, FirstShowThief, HasFirstSelectCloudSave,
      shopItemPurchasePending, _hasPurchaseRemoveAD, _hasPurchasePermanentIncreaseSpeedCapacity,
      _hasPurchasePermanentIncreaseSpeed, _hasPurchasePermanentIncreaseCapacity, _hasPurchasePermanentParticleEffect);
}

void globalData::Init() {
  FirstPlayAppVersion = Platform().device.Info().appVersion;
  // Goes through the setter for its event. The three single purchase flags are left at their
  // defaults, so Init does not clear them on a record already in use.
  SetHasPurchaseRemoveAD(false);
  SetHasPurchasePermanentIncreaseSpeedCapacity(false);
}

void globalData::SetHasPurchaseRemoveAD(bool bought) {
  // Stored before publishing, so a handler that asks HasPurchaseRemoveAD gets the new answer. The
  // event goes out even when the value stays the same.
  _hasPurchaseRemoveAD = bought;
  engine::EventBus::Publish(RemoveADPayload{bought});
}

void globalData::SetHasPurchasePermanentIncreaseSpeedCapacity(bool bought) {
  engine::EventBus::Publish(PurchasePermanentIncreaseSpeedCapacityPayload{bought});
  _hasPurchasePermanentIncreaseSpeedCapacity = bought;
}

bool globalData::HasPurchasePermanentIncreaseSpeed() const {
  // With the combined purchase true and the single flag false the answer is true, so setting the
  // single flag to false does not take the boost away.
  return _hasPurchasePermanentIncreaseSpeed || _hasPurchasePermanentIncreaseSpeedCapacity;
}

bool globalData::HasPurchasePermanentIncreaseCapacity() const {
  return _hasPurchasePermanentIncreaseCapacity || _hasPurchasePermanentIncreaseSpeedCapacity;
}

bool globalData::HasPurchasePermanentParticleEffect() const {
  return _hasPurchasePermanentParticleEffect || _hasPurchasePermanentIncreaseSpeedCapacity;
}

}  // namespace Tolvane
