/*
 * Parses unlock rows, scales their money values by rebirth and prints them for debugging.
 * ParseColumns turns the authored texts into a branch and order, a behaviour, the goods to deliver
 * and, for staff rows, an index taken from the ID. The id helpers share PartsOf, which checks the
 * shape of the id before anything is read from it. The WithRebirthRate getters compute through
 * PersistenceData on every call and store nothing, so the authored amounts stay unscaled. The
 * links between rows are only printed here, never filled.
 */
#include "game/data/config/UnlockConfig.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/ParseEnum.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

// An id such as "Cleaner_2" has two parts and "Vip_Table_3_1" has four; PartsOf rejects any other
// number.
constexpr size_t kStaffIdParts = 2;
constexpr size_t kWaiterIdParts = 4;

// Empty, after logging, when the id has another number of parts.
std::vector<std::string> PartsOf(const std::string& id, size_t count, const std::string& asker) {
  std::vector<std::string> parts = engine::Split(id, '_');
  // Each count in use is above zero, so an empty result can only mean a rejected id.
  if (parts.size() == count) return parts;
  Debug::LogError(asker + " error id: " + id);
  return {};
}

int AtRebirthRate(int value, int storeIndex) { return PersistenceData::Instance().GetRebirthMoney(value, storeIndex); }

// Prints three columns for each linked row and does not follow that row's own links, so a dump
// stays one level deep. The rows are dereferenced unchecked, so the list must hold no null.
std::string ListOf(const std::string& label, const UnlockConfig::Rows& rows) {
  std::string text = label + ": \n";
  for (const UnlockConfig* row : rows)
    text += engine::Format("   {0}, {1}, {2}\n", row->Name, row->BranchOrder, row->ID);
  return text;
}

}  // namespace

// "3_2" gives branch 3 and order 2. Both "3" and "1_2_3" throw, unlike the id helpers, which log
// and go on.
UnlockGroup UnlockGroup::Parse(const std::string& text) {
  const std::vector<std::string> parts = engine::Split(text, '_');
  if (parts.size() != 2) throw engine::FormatError("\"" + text + "\" is not a branch and an order, such as \"3_2\"");
  return {engine::ParseInt(parts[0]), engine::ParseInt(parts[1])};
}

void UnlockConfig::SaveData::Describe(engine::Fields<SaveData>& fields) {
  ENGINE_FIELDS(fields, IsUnlocked, HasSpendMoney, HasWatchAdNum, PickableHasCollectNum);
}

void UnlockConfig::Describe(engine::Fields<UnlockConfig>& fields) {
  ENGINE_FIELDS(fields, Name, BranchOrder, PreCondition, BehaviourName, ID, Price, AddStar, CamFocusUnlocker,
                CamFocusTarget, Desc, AdCashReward, OfflineRewardSpeed, OfflineRewardLimit, UnlockIconName, Pickables);
}

int UnlockConfig::FindNumberInID(const std::string& id) {
  const auto parts = PartsOf(id, kStaffIdParts, "FindNumberInID");
  return parts.empty() ? -1 : engine::ParseInt(parts.back());
}

int UnlockConfig::FindNumberInIDForVIPWaiter(const std::string& id) {
  const auto parts = PartsOf(id, kWaiterIdParts, "FindNumberInIDForVIPWaiter");
  return parts.empty() ? -1 : engine::ParseInt(parts.back());
}

std::string UnlockConfig::FindCouchID(const std::string& id) {
  // Cuts at the last underscore, so "Vip_Table_3_1" gives "Vip_Table_3". The shape check runs
  // first and ensures that there is an underscore to find.
  return PartsOf(id, kWaiterIdParts, "FindCouchID").empty() ? "" : id.substr(0, id.rfind('_'));
}

void UnlockConfig::ParseColumns() {
  ParsePickablesString(Pickables);
  const UnlockGroup group = UnlockGroup::Parse(BranchOrder);
  branch = group.branch;
  order = group.order;
  behaviour = ParseEnum<UnlockBehaviour>(BehaviourName);

  using enum UnlockBehaviour;
  // Only the index that fits the behaviour is set; the others keep -1, which marks the row as not
  // concerning that kind of staff.
  switch (behaviour) {
    case UnlockShelfEmployee:
    case UpgradeShelfEmployeeSpeed:
    case UpgradeShelfEmployeeCapacity:
      // Ids count from 1 and indexes from 0: an ID ending in _2 gives 1. A misshapen ID gives -2,
      // so test for a negative index and not for -1 alone.
      shelfEmployeeIndex = FindNumberInID(ID) - 1;
      break;
    case UnlockCashier:
    case UpgradeCashier:
      cashierIndex = FindNumberInID(ID) - 1;
      break;
    case UnlockCleaner:
    case UpgradeCleanerSpeed:
    case UpgradeCleanerCapacity:
    case UpgradeCleanerCollectTime:
      cleanerIndex = FindNumberInID(ID) - 1;
      break;
    case UnlockVIPWaiter:
      vipWaiterIndex = FindNumberInIDForVIPWaiter(ID) - 1;
      // Both calls check the same ID, so a misshapen one is logged twice, once under each name.
      couchID = FindCouchID(ID);
      break;
    // The remaining behaviours, such as Unlock and UnlockNewStore, take no number from the ID, so
    // their ids may have any shape.
    default:
      break;
  }
}

// Fills two lists that run in parallel: "Bouquet(3),Seeds(2)" gives the names Bouquet and Seeds
// with the amounts 3 and 2. Both are cleared first, so blank text means nothing to deliver and
// parsing again does not double them.
void UnlockConfig::ParsePickablesString(const std::string& text) {
  RequiredPickableNames.clear();
  RequiredPickableAmounts.clear();
  if (engine::IsBlank(text)) return;
  for (const std::string& piece : engine::Split(text, ',')) {
    // "Bouquet(3)" splits into "Bouquet" and "3)"; the closing bracket is removed before the
    // number is read.
    const std::vector<std::string> nameAndCount = engine::Split(piece, '(');
    if (nameAndCount.size() != 2) {
      Debug::LogError("ParsePickablesString error: " + text);
      // A piece without exactly one opening bracket is skipped alone: "Bouquet,Seeds(2)" still
      // requires the seeds.
      continue;
    }
    const std::optional<int> count = engine::TryParseInt(engine::Replace(nameAndCount[1], ")", ""));
    if (!count) {
      Debug::LogError("解锁需要物品配置错误：ParsePickablesString error: " + text);
      // An unreadable count ends the parsing, but earlier goods stay:
      // "Bouquet(3),Seeds(x),Rose(1)" requires only the bouquets.
      return;
    }
    // Both pushes come after the checks, so a failed piece adds to neither list and the two keep
    // equal length.
    RequiredPickableNames.push_back(nameAndCount[0]);
    RequiredPickableAmounts.push_back(*count);
  }
}

int UnlockConfig::GetPriceWithRebirthRate(int storeIndex) const { return AtRebirthRate(Price, storeIndex); }

// Asks for the current store at each call, so the result can change when the player moves to
// another store; use the overload with an index for a fixed one.
int UnlockConfig::GetPriceWithRebirthRate() const {
  return GetPriceWithRebirthRate(ConfigManager::CurrentStoreIndex());
}

int UnlockConfig::GetAdCashRewardWithRebirthRate(int storeIndex) const {
  return AtRebirthRate(AdCashReward, storeIndex);
}

int UnlockConfig::GetAdCashRewardWithRebirthRate() const {
  return GetAdCashRewardWithRebirthRate(ConfigManager::CurrentStoreIndex());
}

int UnlockConfig::GetOfflineRewardSpeedWithRebirthRate(int storeIndex) const {
  return AtRebirthRate(OfflineRewardSpeed, storeIndex);
}

int UnlockConfig::GetOfflineRewardSpeedWithRebirthRate() const {
  return GetOfflineRewardSpeedWithRebirthRate(ConfigManager::CurrentStoreIndex());
}

int UnlockConfig::GetOfflineRewardLimitWithRebirthRate(int storeIndex) const {
  return AtRebirthRate(OfflineRewardLimit, storeIndex);
}

int UnlockConfig::GetOfflineRewardLimitWithRebirthRate() const {
  return GetOfflineRewardLimitWithRebirthRate(ConfigManager::CurrentStoreIndex());
}

std::string UnlockConfig::GetDebugString() const {
  std::vector<std::string> levels;
  // Join is given texts, so the levels are converted first.
  for (const int level : storeLevel) levels.push_back(engine::ToText(level));

  std::string text;
  // Appends to text by reference. Taking a TextValue lets one lambda print texts, whole numbers
  // and floats.
  const auto line = [&](const char* label, engine::TextValue value) {
    text += engine::Format("{0}: {1}\n", label, value);
  };
  line("Name", Name);
  line("BranchOrder", BranchOrder);
  line("PreCondition", PreCondition);
  line("BehaviourName", BehaviourName);
  line("ID", ID);
  line("Price", Price);
  line("AddStar", AddStar);
  line("CamFocusUnlocker", CamFocusUnlocker);
  line("CamFocusTarget", CamFocusTarget);
  line("Desc", Desc);
  line("branch", branch);
  line("order", order);
  line("preConditionType", engine::EnumName(preConditionType));
  line("storeLevel", engine::Join(levels, ","));
  line("behaviour", engine::EnumName(behaviour));
  line("shelfEmployeeIndex", shelfEmployeeIndex);
  line("cashierIndex", cashierIndex);
  line("cleanerIndex", cleanerIndex);
  // Before the table links the rows, these three lists print only their labels.
  return text + ListOf("preUnlockConfigs", preUnlockConfigs) + ListOf("afterUnlockConfigs", afterUnlockConfigs) +
         ListOf("SameBranchOrderUnlockConfigs", SameBranchOrderUnlockConfigs);
}

}  // namespace Tolvane
