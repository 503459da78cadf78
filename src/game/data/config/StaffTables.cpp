/*
 * Turns the authored staff tables into values that can be looked up by employee and level. Each
 * upgrade row is parsed first, then Resolve spreads its level values over the employees it names,
 * and GetValue reads the resulting map. The named getters only pick the upgrade type and, for
 * capacities, convert to int. Work area rows are parsed as they are added and stay a flat list,
 * and the general staff levels are searched directly.
 */
#include "game/data/config/StaffTables.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/data/config/ParseEnum.h"
#include "game/util/Debug.h"
#include "game/util/Lookup.h"
#include "game/util/NumberedId.h"

namespace Tolvane {

void UpgradeEmployeeConfig::Describe(engine::Fields<UpgradeEmployeeConfig>& fields) {
  ENGINE_FIELDS(fields, type, applyToEmployeeIDs, datas);
}

void UpgradeEmployeeConfig::ParseColumns() {
  upgradeEmployeeType = ParseEnum<UpgradeEmployeeType>(type);
  // Clearing first lets the row be parsed again without listing its employees twice.
  applyToEmployeeIndexList.clear();
  // An empty column names no employee, so Split and IndexInId never see the empty text.
  if (applyToEmployeeIDs.empty()) return;
  for (const std::string& id : engine::Split(applyToEmployeeIDs, ','))
    applyToEmployeeIndexList.push_back(IndexInId(id));
}

void UpgradeEmployeeDatabase::Describe(engine::Fields<UpgradeEmployeeDatabase>& fields) {
  ENGINE_FIELDS(fields, UpgradeEmployeeConfigs);
}

// Parses the row but leaves the lookup map alone: GetValue sees the new row only after the next
// Resolve.
void UpgradeEmployeeDatabase::AddUpgradeEmployeeConfig(UpgradeEmployeeConfig row) {
  row.ParseColumns();
  UpgradeEmployeeConfigs.push_back(std::move(row));
}

// Rebuilds the map from nothing, so it can run again after rows change. It reads only parsed
// fields, so ParseColumns must have run on each row before.
void UpgradeEmployeeDatabase::Resolve() {
  upgradeEmployeeTypeConfigs.clear();
  for (const UpgradeEmployeeConfig& row : UpgradeEmployeeConfigs) {
    // Creates the type's entry even when the row names no employee; GetValue then reports a
    // missing employee, not a missing type.
    auto& employees = upgradeEmployeeTypeConfigs[row.upgradeEmployeeType];
    // Replaces the whole list and does not merge. If one row gives employee 0 the values 2, 3 and
    // a later row of the same type gives 5, only 5 remains, and level index 1 falls back to 1.
    for (const int index : row.applyToEmployeeIndexList) employees[index] = row.datas;
  }
}

float UpgradeEmployeeDatabase::GetValue(Type type, int employeeIndex, int levelIndex) const {
  const auto employees = upgradeEmployeeTypeConfigs.find(type);
  if (employees == upgradeEmployeeTypeConfigs.end()) {
    Debug::LogErrorFormat("The staff upgrades have no row of type {0}", engine::EnumName(type));
    return 1;
  }
  const auto levels = employees->second.find(employeeIndex);
  if (levels == employees->second.end()) {
    // Logs count from 1 while the arguments count from 0: employee index 0 is printed as 1.
    Debug::LogErrorFormat("在员工升级表中，缺少该员工的id:   upgradeEmployeeType:{0}   employeeIndex:{1}",
                          engine::EnumName(type), employeeIndex + 1);
    return 1;
  }
  // Catches only levels past the end. std::ssize keeps the comparison signed, so a negative index
  // passes and makes at() throw; callers must pass 0 or more.
  if (levelIndex >= std::ssize(levels->second)) {
    Debug::LogErrorFormat(
        "在员工升级表中，缺少该员工的一个等级:   upgradeEmployeeType:{0}   employeeIndex:{1}   level:{2}",
        engine::EnumName(type), employeeIndex + 1, levelIndex + 1);
    return 1;
  }
  return levels->second.at(levelIndex);
}

float UpgradeEmployeeDatabase::GetCashier(int employeeIndex, int levelIndex) const {
  return GetValue(Type::Cashier, employeeIndex, levelIndex);
}

int UpgradeEmployeeDatabase::GetShelfEmployeeCapacity(int employeeIndex, int levelIndex) const {
  // The cast drops the fraction, so an authored 3.9 carries 3.
  return static_cast<int>(GetValue(Type::ShelfEmployee_Capacity, employeeIndex, levelIndex));
}

float UpgradeEmployeeDatabase::GetShelfEmployeeSpeed(int employeeIndex, int levelIndex) const {
  return GetValue(Type::ShelfEmployee_Speed, employeeIndex, levelIndex);
}

int UpgradeEmployeeDatabase::GetCleanerCapacity(int employeeIndex, int levelIndex) const {
  return static_cast<int>(GetValue(Type::Cleaner_Capacity, employeeIndex, levelIndex));
}

float UpgradeEmployeeDatabase::GetCleanerMoveSpeed(int employeeIndex, int levelIndex) const {
  return GetValue(Type::Cleaner_Speed, employeeIndex, levelIndex);
}

float UpgradeEmployeeDatabase::GetCleanerCollectTime(int employeeIndex, int levelIndex) const {
  return GetValue(Type::Cleaner_CollectTime, employeeIndex, levelIndex);
}

void EmployeeHandleAreaConfig::Describe(engine::Fields<EmployeeHandleAreaConfig>& fields) {
  ENGINE_FIELDS(fields, EmployeeID, WorkAreas);
}

void EmployeeHandleAreaConfig::ParseColumns() {
  EmployeeIndex = IndexInId(EmployeeID);
  // The part before the first underscore names the type: "ShelfEmployee_1" gives ShelfEmployee.
  // The prefix must therefore be spelled as the enumerator is.
  employeeType = ParseEnum<EmployeeType>(engine::Split(EmployeeID, '_').front());
  // Spaces go before the split, so "A_1, A_2" gives "A_1" and "A_2" without a leading blank in the
  // second id.
  WorkAreaIDs = engine::Split(engine::Replace(WorkAreas, " ", ""), ',');
}

void EmployeeHandleAreaConfigDatabase::Describe(engine::Fields<EmployeeHandleAreaConfigDatabase>& fields) {
  ENGINE_FIELDS(fields, EmployeeHandleAreaConfigs);
}

// Rows are stored one by one without merging, so finding all areas of an employee means going
// through the whole list.
void EmployeeHandleAreaConfigDatabase::AddEmployeeHandleAreaConfig(EmployeeHandleAreaConfig row) {
  row.ParseColumns();
  EmployeeHandleAreaConfigs.push_back(std::move(row));
}

void StaffConfig::Describe(engine::Fields<StaffConfig>& fields) {
  ENGINE_FIELDS(fields, Level, Number, NumberCashPrice, NumberDiamondPrice, CarryBonus, CarryCashPrice,
                CarryDiamondPrice, SpeedBoost, SpeedCashPrice, SpeedDiamondPrice);
}

void StaffConfigDatabase::Describe(engine::Fields<StaffConfigDatabase>& fields) { ENGINE_FIELDS(fields, StaffConfigs); }

const StaffConfig* StaffConfigDatabase::GetStaffConfigByLevel(int level) const {
  // Matches the Level column, not the position in the vector, so the rows need no particular
  // order.
  return FindRow(StaffConfigs, &StaffConfig::Level, level);
}

}  // namespace Tolvane
