#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Template.h"

namespace Tolvane {
class Thief;
}

namespace Tolvane::Brimwork::Workers {

// Sends thieves into a store that has a patrol house, and pools them in between.
class ThiefAssigner final : public engine::Component {
 public:
  static void Describe(engine::Fields<ThiefAssigner>& fields);

  // Sends one, unless enough are out already or there is nothing to steal from yet.
  void Assign();
  void DestroySelf(Thief& thief);
  static bool HasAnyActiveUnlockable();

  // Of the first thief who is stealing; zero when none is.
  bool HasThiefStealing() const { return FirstStealing() != nullptr; }
  engine::Vec3 GetThiefStealingPos() const;
  float GetThiefStealingProgress() const;

  const std::vector<engine::Vec3>& PreferedStealPositions() const { return preferedStealPosArray; }

 private:
  void OnStart() override;
  void CheckCondition();
  void StartSpawning();
  Thief& TakeFromPool();
  const Thief* FirstStealing() const;

  engine::Template thiefTemplate;
  engine::Ref<engine::Object> spanwPoint;
  engine::Ref<engine::Object> exitPoint;
  int maxThiefNum = 1;
  std::vector<engine::Vec3> preferedStealPosArray;

  float FirstSpawnTime = 110;
  float SpawnInterval = 110;
  std::vector<engine::Ref<Thief>> _activeThieves;
  std::vector<engine::Ref<Thief>> _deactiveThieves;
  engine::Vec3 spawnPos;
  engine::Vec3 exitPos;
  engine::Subscription conditionWatch;
};

}  // namespace Tolvane::Brimwork::Workers
