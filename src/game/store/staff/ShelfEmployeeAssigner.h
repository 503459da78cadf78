#pragma once

#include <vector>

#include "game/store/staff/Restocking.h"
#include "game/store/staff/StaffAssigner.h"

namespace Tolvane::Brimwork::Workers {

// Hires the restockers and shares the shelves out among them.
class ShelfEmployeeAssigner final : public StaffAssigner {
 public:
  static void Describe(engine::Fields<ShelfEmployeeAssigner>& fields);

  void UpgradeShelfEmployeeMoveSpeed(int idx);
  void UpgradeShelfEmployeeCapacity(int idx);
  void GetCloseStaffPlayUpgradeVFX() { FocusNearest(); }

  bool IsStorageShelfBeingOccupied(const StorageShelf& storage) const;
  static std::vector<Shelf*> GetShelfEmployeeHandleShelfList(int idx);
  // Pairs each shelf with the first storage of its product. One that has none is logged and left out.
  static std::vector<SupplyRun> GetShelfProductFromStorageList(const std::vector<Shelf*>& shelves);

 private:
  std::map<int, StaffData>& Records() const override;
  StaffMember& Create(int slot, const StaffData& levels) override;

  engine::Template storageEmployeeTemplate;
};

}  // namespace Tolvane::Brimwork::Workers
