/*
 * Counts damage up from 0 to the definition's maximum and throws out items as thresholds are
 * passed. The items gather in one list, which listeners of GatheredPickableInstantiated empty
 * through TakeGathered. At the maximum a chain of tweens shrinks the visual, waits and grows it
 * back, and only its last step resets the damage.
 */
#include "game/gameplay/gathering/GatherableSource.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/gameplay/helpers/TweenHelper.h"
#include "game/gameplay/pickables/PickablePool.h"

namespace Tolvane::Brimwork::Gathering {
namespace {

constexpr float kScatterHeight = 2;
constexpr float kScatterSeconds = 0.3f;

}  // namespace

void GatherableSource::Describe(engine::Fields<GatherableSource>& fields) {
  ENGINE_FIELDS(fields, GatherableDefinition, _visualTransform, _pickableSpawnRadius);
}
ENGINE_REGISTER(GatherableSource);

void GatherableSource::OnDestroy() {
  // Items that nobody has taken go with the source. Those handed over by TakeGathered are no
  // longer in the list and survive.
  for (Pickable* item : TakeGathered()) {
    if (item) item->Destroy();
  }
}

void GatherableSource::TakeHit(int amount) {
  const auto& definition = *GatherableDefinition;
  // The damage stays at the maximum until GrowBack has finished, so hits in between do nothing and
  // cannot start a second Wither.
  if (_currentHitPoint == definition.MaxHitPoint()) return;

  // Damage beyond the maximum is lost: at 8 of 10, a hit of 5 gives 10.
  const int damage = std::clamp(_currentHitPoint + amount, 0, definition.MaxHitPoint());
  const auto reward = definition.Gather(std::exchange(_currentHitPoint, damage), damage);
  if (reward) Scatter(*reward);
  if (definition.UseFeedbacks) {
    (reward ? definition.PickableSpawnedFeedback : definition.TakeHitFeedback)->Play(*_visualTransform);
  }
  // This comes after the feedback because Play completes the tweens on _visualTransform, which
  // would cut the shrinking short.
  if (damage == definition.MaxHitPoint()) Wither();
}

void GatherableSource::Scatter(const GatherableReward& reward) {
  const engine::Vec3 centre = GetObject().Position();
  for (int i = 0; i < reward.Amount; ++i) {
    // Normalizing puts the landing point on the rim of the circle, not somewhere inside it.
    const engine::Vec2 way = engine::Normalized(engine::Random::Instance().InUnitDisc()) * _pickableSpawnRadius;
    Pickable& item = reward.PickablePool->TakeAt(centre);
    TweenHelper::Jump(item.GetObject(), centre + engine::Vec3(way.x, 0, way.y), kScatterHeight, 1, kScatterSeconds);
    _instantiatedPickables.emplace_back(item);
  }
  GatheredPickableInstantiated.Emit(_instantiatedPickables);
}

void GatherableSource::Wither() {
  Depleted = true;
  TweenHelper::DisappearSlowly(*_visualTransform, GatherableDefinition->DisappearingDuration, [this] {
    _visualTransform->SetActive(false);
    TweenHelper::DelayedCall(*this, GatherableDefinition->IdleDuration, [this] { GrowBack(); });
  }).OwnedBy(*this);
}

void GatherableSource::GrowBack() {
  TweenHelper::ShowSlowly(*_visualTransform, {1, 1, 1}, GatherableDefinition->ReappearDuration, [this] {
    _currentHitPoint = 0;
    Depleted = false;
  }).OwnedBy(*this);
}

}  // namespace Tolvane::Brimwork::Gathering
