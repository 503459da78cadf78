#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace Tolvane {

// A manager for hire. His level and his timed hire are always those of the current store.
struct AreaManagerStaffConfig {
  static void Describe(engine::Fields<AreaManagerStaffConfig>& fields);

  int Level() const;
  int MaxLevel() const { return static_cast<int>(ExtraCashMultiply.size()); }
  bool IsLock() const { return Level() == 0; }
  bool isTempUnlock() const;
  bool IsNotVisible() const { return IsLock() && !isTempUnlock(); }
  bool IsCounter() const { return affectedObject.empty(); }

  // A timed hire works at the first level; without any hire these are 0.
  float GetCurExtraCashMultiply() const;
  float GetOfflineCashMultiply() const;
  int GetExtraCustomerCount() const;

  float GetPreviewExtraCashMultiply() const;
  float GetExtraCustomerCountUI() const;
  int GetUpgradeCost() const;

  std::string AreaID;
  std::vector<std::string> affectedObject;
  bool IsAutoWakeUp = false;
  std::vector<float> ExtraCashMultiply;
  std::vector<int> ExtraCustomerCount;
  std::vector<float> ExtraCustomerMultiply_UI;
  std::vector<float> ExtraOfflineCashMultiply;
  std::vector<int> UpgradeCosts;  // diamonds, by the level left
};

class AreaManagerStaffDataBase final : public engine::Asset {
 public:
  // Whether the row that opens a manager's area is done in the current store.
  using AreaTest = std::function<bool(const std::string& areaID)>;

  static void Describe(engine::Fields<AreaManagerStaffDataBase>& fields);

  // Supplied by whatever places a scene's managers. Without one, a question about an area throws.
  static void SetAreaTest(AreaTest isUnlocked);
  // False in a scene that places no managers.
  static bool IsAreaOpen(const std::string& areaID);

  void Add(AreaManagerStaffConfig row);
  bool Contain(const std::string& areaID) const;
  // A missing one is logged.
  const AreaManagerStaffConfig* GetAreaManagerStaffConfig(const std::string& areaID) const;

  bool isAnyAreaManagerUnlocked() const;
  bool isShowAllAreaManagerButton(int minLockManagerCount) const;
  bool isContainAutoWakeUp() const;
  float GetAllAreaManagerExtraOfflineCashMultiply() const;

  std::vector<AreaManagerStaffConfig> AreaManagerStaffConfigs;

 private:
  void OnLoaded() override;
};

}  // namespace Tolvane
