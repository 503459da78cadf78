#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/gameplay/gathering/GatherableDefinition.h"
#include "game/gameplay/pickables/PickableStack.h"

namespace Tolvane::Brimwork::Gathering {

// Throws out items as it takes hits. Worn down, it shrinks away, rests and grows back.
class GatherableSource final : public engine::Component {
 public:
  static void Describe(engine::Fields<GatherableSource>& fields);

  void TakeHit(int amount);
  // Hands over the items that lie round it.
  PickableList TakeGathered() { return std::exchange(_instantiatedPickables, {}); }

  engine::Ref<Gathering::GatherableDefinition> GatherableDefinition;
  bool Depleted = false;
  // With everything that lies round it uncollected.
  engine::Signal<const PickableList&> GatheredPickableInstantiated;

 private:
  void OnDestroy() override;
  void Scatter(const GatherableReward& reward);
  void Wither();
  void GrowBack();

  engine::Ref<engine::Object> _visualTransform;
  float _pickableSpawnRadius = 1;
  PickableList _instantiatedPickables;
  // The damage taken.
  int _currentHitPoint = 0;
};

}  // namespace Tolvane::Brimwork::Gathering
