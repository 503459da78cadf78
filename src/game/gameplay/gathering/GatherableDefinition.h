#pragma once

#include <optional>
#include <vector>

#include "engine/core/Asset.h"
#include "game/gameplay/helpers/TweenFeedback.h"

namespace Tolvane::Brimwork::Gathering {

// The amounts of damage at which a source gives up items.
class HitPointThreshold {
 public:
  struct Threshold {
    static void Describe(engine::Fields<Threshold>& fields);

    // As authored, the damage since the threshold before.
    int HitPoint = 0;
    int PickableSpawnCount = 0;
  };

  static void Describe(engine::Fields<HitPointThreshold>& fields);

  void Initialize();
  int GetMaxHitPoint() const { return _totalHitPoint; }
  // The items of every threshold above `from`, up to and including `to`.
  int GetOutputCount(int from, int to) const;

 private:
  std::vector<Threshold> _value;
  std::vector<Threshold> _calculatedValue;
  int _totalHitPoint = 0;
};

struct GatherableReward {
  engine::Ref<Brimwork::PickablePool> PickablePool;
  int Amount = 0;
};

// A kind of source, such as a tree or a rock.
class GatherableDefinition final : public engine::Asset {
 public:
  static void Describe(engine::Fields<GatherableDefinition>& fields);

  int MaxHitPoint() const { return HitPoints.GetMaxHitPoint(); }
  std::optional<GatherableReward> Gather(int currentHitPoint, int newHitPoint) const;

  HitPointThreshold HitPoints;
  engine::Ref<PickablePool> GatheringOutputPickablePool;
  float DisappearingDuration = 0.5f;
  float ReappearDuration = 1;
  float IdleDuration = 3;
  bool UseFeedbacks = false;
  engine::Ref<TweenFeedbacks::TweenFeedback> PickableSpawnedFeedback;
  engine::Ref<TweenFeedbacks::TweenFeedback> TakeHitFeedback;

 private:
  void OnLoaded() override { HitPoints.Initialize(); }
};

}  // namespace Tolvane::Brimwork::Gathering
