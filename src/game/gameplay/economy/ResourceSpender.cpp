/*
 * Spend takes an amount from the kind's variable and, at a set rate, sends a tumbling item from
 * the matching pool to the target. Throw handles the flight and the return to the pool, also for
 * an item that the caller already holds. A kind without a pool is still paid for, but nothing
 * flies.
 */
#include "game/gameplay/economy/ResourceSpender.h"

#include "engine/core/Fields.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/variables/IntVariable.h"
#include "game/gameplay/helpers/TweenHelper.h"
#include "game/gameplay/pickables/PickablePool.h"

namespace Tolvane::Brimwork::Economy {

void ResourceSpender::Describe(engine::Fields<ResourceSpender>& fields) {
  ENGINE_FIELDS(fields, _spendablePickables, _visualFeedbackSpawnRate, _jumpHeight, _jumpDuration, _spawnBias);
}
ENGINE_REGISTER(ResourceSpender);

void ResourceSpender::Spend(const PickableDefinition& kind, int amount, const engine::Object& target) {
  kind.Variable->SetRuntimeValue(kind.Variable->RuntimeValue() - amount);
  // A zero amount does not advance the count, as the test stops before it. At a rate of 38 the
  // limit is 2, so two spends return here and the third throws.
  if (amount == 0 || ++_spawnCount <= VISUAL_FEEDBACK_SPAWN_RATE_MAX - _visualFeedbackSpawnRate) return;
  _spawnCount = 0;
  PickablePool* pool = PoolOf(kind);
  if (!pool) return;
  Pickable& note = pool->TakeAt(GetObject().Position() + _spawnBias);
  // Notes follow one another on one path, and would look like a rod if they did not tumble.
  tween::RotateLocalBy(note.GetObject(), {180, 90, 360}, _jumpDuration).Ease(Ease::Linear);
  Throw(note, target);
}

void ResourceSpender::SetPlayerSpendableResources(PickablePool& pool) { _spendablePickables = {pool}; }

void ResourceSpender::Throw(Pickable& item, const engine::Object& target) const {
  TweenHelper::Jump(item.GetObject(), target.Position(), _jumpHeight, 1, _jumpDuration,
                    [&item] { item.ReleaseToPool(); });
}

PickablePool* ResourceSpender::PoolOf(const PickableDefinition& kind) const {
  for (PickablePool* pool : _spendablePickables) {
    // Kinds are matched by address, so an equal copy of a definition finds no pool.
    if (&pool->GetPickableDefinition() == &kind) return pool;
  }
  return nullptr;
}

ENGINE_REGISTER(PlayerResourceSpenderHelper);

void PlayerResourceSpenderHelper::OnStart() {
  GetObject().Require<ResourceSpender>().SetPlayerSpendableResources(
      *ConfigManager::Instance()->currentMoneyPickablePool());
}

}  // namespace Tolvane::Brimwork::Economy
