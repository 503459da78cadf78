/*
 * Declares three staff tables: upgrade values for each employee and level, the areas each employee
 * serves, and levels for the staff as a whole. In the first two, a row holds authored text beside
 * fields that ParseColumns derives from it, and the derived ones mean nothing before that call.
 * The upgrade table needs a further step, Resolve, which builds the private map that its getters
 * read. Employee and level indexes count from 0 throughout, although authored ids count from 1.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Asset.h"

namespace Tolvane {

struct UpgradeEmployeeConfig {
  // The type column is matched against these names, so renaming an enumerator also means changing
  // the authored tables.
  enum class UpgradeEmployeeType {
    Cashier = 0,
    ShelfEmployee_Capacity = 1,
    ShelfEmployee_Speed = 2,
    Cleaner_Capacity = 3,
    Cleaner_Speed = 4,
    Cleaner_CollectTime = 5,
  };
  // A new enumerator has to be listed here as well, or Boost.Describe does not know it.
  BOOST_DESCRIBE_NESTED_ENUM(UpgradeEmployeeType, Cashier, ShelfEmployee_Capacity, ShelfEmployee_Speed,
                             Cleaner_Capacity, Cleaner_Speed, Cleaner_CollectTime)

  static void Describe(engine::Fields<UpgradeEmployeeConfig>& fields);

  void ParseColumns();
  void OnLoaded() { ParseColumns(); }

  std::string type;
  std::string applyToEmployeeIDs;  // "Cleaner_1,Cleaner_3"
  std::vector<float> datas;        // by level, from 0
  // Derived from type; until ParseColumns runs, each row looks like a Cashier row.
  UpgradeEmployeeType upgradeEmployeeType = UpgradeEmployeeType::Cashier;
  // Derived from applyToEmployeeIDs, counted from 0.
  std::vector<int> applyToEmployeeIndexList;
};

// What each employee can do at each upgrade level.
class UpgradeEmployeeDatabase final : public engine::Asset {
 public:
  using Type = UpgradeEmployeeConfig::UpgradeEmployeeType;

  static void Describe(engine::Fields<UpgradeEmployeeDatabase>& fields);

  void AddUpgradeEmployeeConfig(UpgradeEmployeeConfig row);
  // Call after the last AddUpgradeEmployeeConfig; loading does it through OnLoaded.
  void Resolve();

  // A missing type, employee or level is logged and counts as 1.
  float GetValue(Type type, int employeeIndex, int levelIndex) const;
  float GetCashier(int employeeIndex, int levelIndex) const;
  // The int getters share the fallback of GetValue, so a missing row means a capacity of 1 and not
  // 0.
  int GetShelfEmployeeCapacity(int employeeIndex, int levelIndex) const;
  float GetShelfEmployeeSpeed(int employeeIndex, int levelIndex) const;
  int GetCleanerCapacity(int employeeIndex, int levelIndex) const;
  float GetCleanerMoveSpeed(int employeeIndex, int levelIndex) const;
  float GetCleanerCollectTime(int employeeIndex, int levelIndex) const;

  std::vector<UpgradeEmployeeConfig> UpgradeEmployeeConfigs;

 private:
  void OnLoaded() override { Resolve(); }

  // Type, then employee index, then values by level index. The two map levels let GetValue tell a
  // missing type from a missing employee. It holds copies of datas, so editing a row changes
  // nothing here until Resolve runs.
  std::map<Type, std::map<int, std::vector<float>>> upgradeEmployeeTypeConfigs;
};

enum class EmployeeType { StorageEmployee = 0, ShelfEmployee = 1, Cleaner = 2, CleanBot = 3 };
// The names listed here also serve as the prefixes of EmployeeID.
BOOST_DESCRIBE_ENUM(EmployeeType, StorageEmployee, ShelfEmployee, Cleaner, CleanBot)

struct EmployeeHandleAreaConfig {
  static void Describe(engine::Fields<EmployeeHandleAreaConfig>& fields);

  void ParseColumns();
  void OnLoaded() { ParseColumns(); }

  std::string EmployeeID;  // "ShelfEmployee_1"
  std::string WorkAreas;   // ids with commas between
  int EmployeeIndex = 0;
  // Derived from WorkAreas, in the order written there.
  std::vector<std::string> WorkAreaIDs;
  // Derived from the prefix of EmployeeID; StorageEmployee is only the value before parsing.
  EmployeeType employeeType = EmployeeType::StorageEmployee;
};

// Which shelves or areas each employee serves. Rows for the same employee add up.
class EmployeeHandleAreaConfigDatabase final : public engine::Asset {
 public:
  static void Describe(engine::Fields<EmployeeHandleAreaConfigDatabase>& fields);

  void AddEmployeeHandleAreaConfig(EmployeeHandleAreaConfig row);

  std::vector<EmployeeHandleAreaConfig> EmployeeHandleAreaConfigs;
};

struct StaffConfig {
  static void Describe(engine::Fields<StaffConfig>& fields);

  int Level = 0;
  int Number = 0;
  int NumberCashPrice = 0;
  int NumberDiamondPrice = 0;
  int CarryBonus = 0;
  int CarryCashPrice = 0;
  int CarryDiamondPrice = 0;
  float SpeedBoost = 0;
  int SpeedCashPrice = 0;
  int SpeedDiamondPrice = 0;
};

// Levels for the staff as a whole. No rule reads them.
class StaffConfigDatabase final : public engine::Asset {
 public:
  static void Describe(engine::Fields<StaffConfigDatabase>& fields);

  const StaffConfig* GetStaffConfigByLevel(int level) const;

  std::vector<StaffConfig> StaffConfigs;
};

}  // namespace Tolvane
