#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/gameplay/Brimwork.h"

namespace Tolvane::Brimwork::Economy {

// Takes money out of the player's wallet, and now and then throws a note to where it goes.
class ResourceSpender final : public engine::Component {
 public:
  static constexpr int VISUAL_FEEDBACK_SPAWN_RATE_MAX = 40;

  static void Describe(engine::Fields<ResourceSpender>& fields);

  void Spend(const PickableDefinition& kind, int amount, const engine::Object& target);
  void SetPlayerSpendableResources(PickablePool& pool);
  // The item jumps to the target and goes back to its pool.
  void Throw(Pickable& item, const engine::Object& target) const;

 private:
  PickablePool* PoolOf(const PickableDefinition& kind) const;

  std::vector<engine::Ref<PickablePool>> _spendablePickables;
  // At the maximum every spend throws a note, at one less every second, and so on.
  int _visualFeedbackSpawnRate = VISUAL_FEEDBACK_SPAWN_RATE_MAX;
  float _jumpHeight = 1;
  float _jumpDuration = 0.3f;
  engine::Vec3 _spawnBias;
  int _spawnCount = 0;
};

// Hands the spender beside it the current store's money.
class PlayerResourceSpenderHelper final : public engine::Component {
 private:
  void OnStart() override;
};

}  // namespace Tolvane::Brimwork::Economy
