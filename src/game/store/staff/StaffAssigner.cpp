/*
 * Fills numbered slots with staff and keeps their saved levels, while the derived class supplies
 * the records and makes the employee. OnStart hires again whoever the save marks as unlocked,
 * through the same Assign that serves a new hire. Assign registers each employee in
 * _activeEmployees, which the lookups, the upgrades and the camera focus all read.
 */
#include "game/store/staff/StaffAssigner.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/SceneData.h"
#include "game/gameplay/TagsAndLayers.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/StaffMember.h"
#include "game/util/Debug.h"

namespace Tolvane::Brimwork::Workers {
namespace {

constexpr float kBoostFocusSeconds = 1;

// Chooses the model: a speed level of 2 and a capacity level of 1 make 3, whichever was raised
// first.
int UpgradeCount(const StaffData& record) { return record.MoveSpeedLevel + record.CapacityLevel; }

}  // namespace

void StaffAssigner::Describe(engine::Fields<StaffAssigner>& fields) {
  ENGINE_FIELDS(fields, _unlockerPositions, _upgradeSpeedPositions, _upgradeCapacityPositions, _instantiatingPoints);
}

// A slot indexes these lists alike, so a list of another length than the spawn points is refused
// as a content error.
void StaffAssigner::Validate() const {
  RequireOneForEachSlot(_unlockerPositions, "_unlockerPositions");
  RequireOneForEachSlot(_upgradeSpeedPositions, "_upgradeSpeedPositions");
  RequireOneForEachSlot(_upgradeCapacityPositions, "_upgradeCapacityPositions");
}

void StaffAssigner::RequireOneForEachSlot(const Points& points, const char* field) const {
  if (points.size() == _instantiatingPoints.size()) return;
  throw engine::ContentError(std::string(field) + ": expected as many points as in _instantiatingPoints");
}

void StaffAssigner::OnStart() {
  for (const auto& [slot, record] : Records()) {
    if (record.UnlockState) Assign(slot);
  }
}

void StaffAssigner::Assign(int slot) {
  // A slot holds one employee, so a repeated call changes nothing.
  if (FindEmployee(slot)) return;
  if (slot < 0 || slot >= std::ssize(_instantiatingPoints)) {
    return Debug::LogErrorFormat("{0} has no place for slot {1}", ToString(), slot);
  }
  // Makes a record if the slot has none yet. The reference stays valid, as a std::map doesn't move
  // its entries.
  StaffData& record = Records()[slot];
  StaffMember& employee = Create(slot, record);
  _activeEmployees[slot] = employee;
  employee.RefreshModel(UpgradeCount(record));
  // The exchange marks the slot as hired and yields the old value: false for a new hire, true for
  // one that OnStart brings back.
  if (!std::exchange(record.UnlockState, true)) employee.CelebrateHire();
}

engine::Object* StaffAssigner::FindEmployee(int slot) const {
  const auto* employee = Hired<StaffMember>(slot);
  return employee ? &employee->GetObject() : nullptr;
}

const UpgradeEmployeeDatabase& StaffAssigner::Upgrades() { return ConfigManager::UpgradeEmployeeDB(); }

int StaffAssigner::RaiseLevel(int slot, int StaffData::* level) {
  StaffData& record = Records()[slot];
  ++(record.*level);
  // Must follow the increment, so that the model is chosen from the new total.
  if (auto* employee = Hired<StaffMember>(slot)) employee->RefreshModel(UpgradeCount(record));
  return record.*level;
}

void StaffAssigner::FocusNearest() {
  const engine::Object* player = engine::World::Instance().FindByTag(kPlayerTag);
  if (!player || _activeEmployees.empty()) return;
  // Squared distances sort the same way as real ones. The map isn't empty here, so there is a
  // nearest entry to dereference.
  const auto nearest = std::ranges::min_element(_activeEmployees, {}, [&](const auto& entry) {
    return engine::SquaredDistance(entry.second->Position(), player->Position());
  });
  InstanceManager::Instance()->unlockManager->CameraAnim(&nearest->second->GetObject(), kBoostFocusSeconds);
  // StaffMember::OnUpdate holds the celebration back until the employee is centred on the screen,
  // then clears this flag.
  nearest->second->PlayMoveCameraVFX = true;
}

}  // namespace Tolvane::Brimwork::Workers
