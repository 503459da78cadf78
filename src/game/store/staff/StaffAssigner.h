#pragma once

#include <map>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Template.h"

namespace Tolvane {
class UpgradeEmployeeDatabase;
struct StaffData;
}  // namespace Tolvane

namespace Tolvane::Brimwork::Workers {

class StaffMember;

// Hires one kind of staff into numbered slots. A slot picks the saved record, the rows of the staff tables and the
// entry of each list of points.
class StaffAssigner : public engine::Component {
 public:
  using Points = std::vector<engine::Vec3>;

  static void Describe(engine::Fields<StaffAssigner>& fields);

  // Puts the slot's employee to work: with a fanfare the first time, quietly when the save already has the hire.
  void Assign(int slot);
  // Null while the slot is not hired.
  engine::Object* FindEmployee(int slot) const;

  // In the world, by slot.
  const Points& UnlockerPositions() const { return _unlockerPositions; }
  const Points& UpgradeSpeedPositions() const { return _upgradeSpeedPositions; }
  const Points& UpgradeCapacityPositions() const { return _upgradeCapacityPositions; }
  const Points& InstantiatingPoints() const { return _instantiatingPoints; }

 protected:
  void Validate() const override;
  void OnStart() override;
  void RequireOneForEachSlot(const Points& points, const char* field) const;

  static const UpgradeEmployeeDatabase& Upgrades();
  // Saves the next level and returns it. The employee, if there is one, changes into the model that goes with it.
  int RaiseLevel(int slot, int StaffData::* level);
  // Null while the slot is not hired.
  template <class Employee>
  Employee* Hired(int slot) const {
    return _activeEmployees.contains(slot) ? static_cast<Employee*>(_activeEmployees.at(slot).Get()) : nullptr;
  }
  // Shows the player the nearest employee enjoying a boost.
  void FocusNearest();

  engine::OrderedMap<int, engine::Ref<StaffMember>> _activeEmployees;

 private:
  virtual std::map<int, StaffData>& Records() const = 0;
  virtual StaffMember& Create(int slot, const StaffData& levels) = 0;

  Points _unlockerPositions;
  Points _upgradeSpeedPositions;
  Points _upgradeCapacityPositions;
  Points _instantiatingPoints;
};

}  // namespace Tolvane::Brimwork::Workers
