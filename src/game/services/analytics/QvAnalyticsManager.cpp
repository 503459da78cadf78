/*
 * Counts frames and, about every five seconds of unscaled time, publishes the count with the
 * current store's money and index as super properties.
 */
#include "game/services/analytics/QvAnalyticsManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/analytics/Analytics.h"

namespace Tolvane {

ENGINE_REGISTER(QvAnalyticsManager);

void QvAnalyticsManager::OnUpdate() {
  const float now = engine::Time::Unscaled();
  // A first frame that comes late has no count behind it, so it only begins the interval.
  const bool beganLate = lastFPSCalcTime < 0 && now > fpsCalcInterval;
  // The frame that closes an interval resets the count and is then counted itself, as the first of
  // the next interval.
  if (now - lastFPSCalcTime > fpsCalcInterval) {
    if (!beganLate) Report();
    frameCount = 0;
    lastFPSCalcTime = now;
  }
  if (!beganLate) ++frameCount;
}

void QvAnalyticsManager::Report() const {
  // This is the total for the interval, not a rate: a steady 60 frames a second gives about 300.
  Analytics::SetSuperProperties("i_phone_frames", frameCount);
  if (!ConfigManager::LastStoreIndex()) return;
  Analytics::SetSuperProperties("i_money", PersistenceData::Instance().CurrentStoreMoney());
  Analytics::SetSuperProperties("i_store_idx", ConfigManager::CurrentStoreIndex());
}

}  // namespace Tolvane
