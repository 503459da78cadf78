#pragma once

#include <map>
#include <vector>

#include "game/gameplay/Brimwork.h"
#include "game/store/staff/StaffAssigner.h"

namespace Tolvane::Brimwork::Workers {

class CleanBot;
class Cleaner;

// Hires the cleaners and shares the couches' garbage spots out among them and the clean bots.
class CleanerAssigner final : public StaffAssigner {
 public:
  using Spots = std::vector<engine::Ref<GarbageSpawner>>;

  static void Describe(engine::Fields<CleanerAssigner>& fields);

  void UpgradeMoveSpeed(int idx);
  void UpgradeCapacity(int idx);
  void UpgradeCollectSpeed(int idx);
  void GetClosetCleanerPlayUpgradeVFX() { FocusNearest(); }

  const Points& UpgradeCollectTimePositions() const { return _upgradeCollectTimePositions; }
  // The nearest of its spots that holds garbage which nobody has set out for; null when there is none.
  GarbageSpawner* GetNextGarbagePoint(const Cleaner& cleaner);
  // The nearest of its station's spots that holds garbage, whoever has set out for it.
  GarbageSpawner* GetNextGarbagePoint(const CleanBot& bot);

 private:
  void Validate() const override;
  void OnStart() override;
  std::map<int, StaffData>& Records() const override;
  StaffMember& Create(int slot, const StaffData& levels) override;

  engine::Template cleanerTemplate;
  Points _upgradeCollectTimePositions;
  Points _idlePoints;
  Points _binPoints;
  float _collectTime = 2;
  float _throwTime = 0.3f;

  std::map<int, Spots> cleanerIndexToGarbagSpawner;
  std::map<int, Spots> cleanBotIndexToGarbagSpawner;
};

}  // namespace Tolvane::Brimwork::Workers
