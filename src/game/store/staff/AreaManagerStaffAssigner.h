#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/util/Singleton.h"

namespace Tolvane {

class AreaManagerStaff;
struct AreaManagerStaffConfig;

// Places the stands of a store's area managers as their areas open, and writes what the managers in force add to the
// counters, shelves and couches.
class AreaManagerStaffAssigner final : public Pendrel::Util::DestroyableSingleton<AreaManagerStaffAssigner> {
 public:
  // Where one manager's stand goes, and the row that opens his area.
  struct AreaMangerConfigData {
    static void Describe(engine::Fields<AreaMangerConfigData>& fields);

    engine::Template AreaManagerStaffTemplate;
    std::string AreaID;
    engine::Vec3 Position{0};
    engine::Vec3 Rotation{0};
    engine::Vec3 TriggerRotation{0};
    engine::Vec3 ModelPosition{0};
    engine::Vec3 ModelRotation{0};
    float CameraOnManagerTimeSec = 2;
    float CameraOnMoneyTimeSec = 2;
    BranchOrderID branchOrderID;
  };

  static void Describe(engine::Fields<AreaManagerStaffAssigner>& fields);

  bool IsUnlocked(const std::string& areaID) const;
  const AreaMangerConfigData* GetAreaMangerConfigDataByAreaID(const std::string& areaID) const;

  void OnAreaManagerStateChange(const std::string& areaID, bool isFromUserPurchase);
  void UpdateManagerStaffData(const std::string& areaID);
  void UpdateManagerStaffDataAndDoAnim(const std::string& areaID);
  void UpdateDataOnly(const std::string& areaID);
  void SetCounterConfig();
  void SetVIPAreaConfig(const AreaManagerStaffConfig* config, bool isUpdate);
  void SetAllVIPAreaConfig();
  void RefreshModel(const std::string& areaID);
  void ShowModelWithAnim(const std::string& areaID);
  void RefreshAllAreaManager();

  const std::map<std::string, engine::Ref<AreaManagerStaff>>& Stands() const { return ManagerStaffDic; }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUnlock();
  engine::Routine OfferAllManagers();
  void Assign(const std::string& areaID);
  AreaManagerStaff* StandOf(const std::string& areaID) const;

  // In the order in which stands are placed and effects are looked for.
  std::vector<AreaMangerConfigData> _areaMangerConfigData;
  float _triggerTime = 0.3f;

  std::map<std::string, engine::Ref<AreaManagerStaff>> ManagerStaffDic;
  engine::Task offering;
};

}  // namespace Tolvane
