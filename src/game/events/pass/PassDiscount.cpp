/*
 * Decides from two stamps in the store's record whether its pass discount is on, and moves them on
 * as windows end. This happens only when CheckDiscount is called, so a window starts at the first
 * check after its due time and is timed from that check.
 */
#include "game/events/pass/PassDiscount.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/data/persistence/StoreDataGlobal.h"
#include "game/services/ServerTimeLoader.h"

namespace Tolvane {
namespace {

using engine::DateTime;

int Draw(const PassDiscountSchedule::Hours& hours) {
  return engine::Random::Instance().Range(hours.min, hours.max + 1);
}

int64_t Stamp(DateTime local) { return ServerTimeLoader::ConvertLocalDateTimeToTsInSec(local); }
DateTime Local(int64_t stamp) { return ServerTimeLoader::CalculateLocalDateTime(stamp); }

}  // namespace

void PassDiscountSchedule::Hours::Describe(engine::Fields<Hours>& fields) { ENGINE_FIELDS(fields, min, max); }

void PassDiscountSchedule::Describe(engine::Fields<PassDiscountSchedule>& fields) {
  ENGINE_FIELDS(fields, InitialDiscountDelay, DiscountDuration, DiscountWaitTime);
}

bool PassDiscountSchedule::CheckDiscount(StoreDataGlobal& store, std::optional<int64_t> specialEventEndSeconds) const {
  const DateTime now = ServerTimeLoader::NowLocalDateTime();
  int64_t& cur = store.CurPassDiscountTimeStamp;
  int64_t& next = store.NextPassDiscountTimeStamp;
  // An event overwrites both stamps at each check, so the next window falls a freshly drawn wait
  // after the event's end.
  if (specialEventEndSeconds) {
    cur = *specialEventEndSeconds;
    next = Stamp(Local(cur).AddHours(Draw(DiscountWaitTime)));
  }
  if (cur != StoreDataGlobal::kNoDiscount && now <= Local(cur)) return true;
  // The first look only books a window: with a delay of 10, a check at 08:00 books 18:00.
  if (next == StoreDataGlobal::kNoDiscount) {
    next = Stamp(now.AddHours(InitialDiscountDelay));
    return false;
  }
  if (now <= Local(next)) return false;
  StartDiscount(store);
  return true;
}

void PassDiscountSchedule::StartDiscount(StoreDataGlobal& store) const {
  const DateTime now = ServerTimeLoader::NowLocalDateTime();
  const int wait = Draw(DiscountWaitTime), duration = Draw(DiscountDuration);
  store.CurPassDiscountTimeStamp = Stamp(now.AddHours(duration));
  // The wait runs from this window's end: duration 3 and wait 5 give 8 hours from now.
  store.NextPassDiscountTimeStamp = Stamp(now.AddHours(wait + duration));
}

}  // namespace Tolvane
