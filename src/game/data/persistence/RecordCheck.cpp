/*
 * Throws a FormatError at the first value of a decoded record that lies outside its range, and
 * changes nothing in the record. One Check takes the account with the stores' shared data, the
 * other a single store's own record. Both build on the same small helpers, whose bounds are
 * inclusive and whose message names the field and the value found.
 */
#include "game/data/persistence/RecordCheck.h"

#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace Tolvane::RecordCheck {
namespace {

using engine::Format;

// Both numbers must have the same type for Value to be deduced, which is why TotalIncoming is
// compared with int64_t{0}.
template <class Value>
void AtLeast(Value value, Value least, std::string_view field) {
  if (value < least) throw engine::FormatError(Format("{0} is {1}, below {2}", field, value, least));
}

template <class Value>
void AtMost(Value value, Value most, std::string_view field) {
  if (value > most) throw engine::FormatError(Format("{0} is {1}, past {2}", field, value, most));
}

// The key becomes part of the field's name: an amount of -5 under key 3 of the wallet reads "The
// wallet's 3 is -5, below 0".
template <class Map>
void NoneBelowZero(const Map& amounts, std::string_view field) {
  for (const auto& [key, amount] : amounts) AtLeast(amount, 0, Format("{0} {1}", field, key));
}

void CheckStore(int index, const StoreDataGlobal& store) {
  // Put behind each field's name, so that the message tells which store is meant, as in "Money of
  // store 2 is -1, below 0".
  const std::string of = Format(" of store {0}", index);
  AtLeast(store.Money, 0, "Money" + of);
  AtLeast(store.Star, 0, "Star" + of);
  AtLeast(store.TotalIncoming, int64_t{0}, "TotalIncoming" + of);
  AtLeast(store.RebirthLevel, 0, "RebirthLevel" + of);
  NoneBelowZero(store.IDtoPickableMoney, "The floor money" + of + " at");
  NoneBelowZero(store.IDtoPickableMoneyModelNum, "The bundles" + of + " at");
}

}  // namespace

void Check(const globalData& account) {
  NoneBelowZero(account.IDtoGlobalPlayerItem, "The wallet's");
  for (const auto& [index, store] : account.GlobalStoreDatas) CheckStore(index, store);
  AtLeast(account.PlayerLevelPersistData.PlayerLevel, 0, "PlayerLevel");
  AtLeast(account.DiamondBuffCollectTime, 0, "DiamondBuffCollectTime");
  const DailyLoginData& login = account.DailyLoginPersistData;
  AtLeast(login.TotalMonthLoginDay, 0, "TotalMonthLoginDay");
  AtLeast(login.TotalWeekLoginDay, 0, "TotalWeekLoginDay");
  // The count runs from 0 to one less than a full week, so kWeekDays itself is refused.
  AtMost(login.TotalWeekLoginDay, DailyLoginData::kWeekDays - 1, "TotalWeekLoginDay");
  AtLeast(login.OwedGiftBoxDay, 0, "OwedGiftBoxDay");
  const ActivityModeData& festival = account.ActivityModeData;
  // -1 is let through as the one value below the first store index.
  AtLeast(festival.LastVisitStoreIndex, -1, "The festival's LastVisitStoreIndex");
  // An enum can hold a number that has no name, so the state is compared as an int. A new state
  // outside Init to Claim needs these bounds moved.
  AtLeast(static_cast<int>(festival.state), static_cast<int>(ActivityStates::Init), "The festival's state");
  AtMost(static_cast<int>(festival.state), static_cast<int>(ActivityStates::Claim), "The festival's state");
  // An offset that leaves the calendar would stop every clock of the game.
  try {
    // The date is dropped; the addition is done only to see whether it throws. Whatever it throws
    // becomes a FormatError, so that a caller has one kind of error to handle.
    engine::DateTime::UtcNow().AddSeconds(static_cast<double>(account.DebugAddSeconds));
  } catch (const std::exception&) {
    throw engine::FormatError(Format("DebugAddSeconds is {0}, off the calendar", account.DebugAddSeconds));
  }
}

void Check(const sceneData& store) {
  NoneBelowZero(store.IDtoLevels, "The level of");
  NoneBelowZero(store.IDtoModels, "The model of");
  // Shelf employees and cleaners share one record type, so a single loop checks both maps.
  for (const auto* staff : {&store.Dic_ShelfEmployeeData, &store.Dic_CleanerData}) {
    for (const auto& [slot, record] : *staff) {
      const std::string of = Format(" of staff slot {0}", slot);
      AtLeast(record.MoveSpeedLevel, 0, "MoveSpeedLevel" + of);
      AtLeast(record.CollectTimeLevel, 0, "CollectTimeLevel" + of);
      AtLeast(record.CapacityLevel, 0, "CapacityLevel" + of);
    }
  }
  // The message names the row by its id only, without branch and order.
  for (const auto& [branch, orders] : store.BranchOrderIDToConfigSaveDataDic) {
    for (const auto& [order, rows] : orders) {
      for (const auto& [id, progress] : rows) {
        AtLeast(progress.HasSpendMoney, 0, Format("The money paid into {0}", id));
        NoneBelowZero(progress.PickableHasCollectNum, Format("The goods brought to {0}:", id));
      }
    }
  }
}

}  // namespace Tolvane::RecordCheck
