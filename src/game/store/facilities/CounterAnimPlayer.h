#pragma once

#include <map>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/Brimwork.h"

namespace engine {
class ParentConstraint;
class ParticleEmitter;
}  // namespace engine

namespace Tolvane {

// Wraps a guest's purchase: a bag opens here, the item drops in, and the closed bag takes its place in the guest's
// hands for as long as the item lasts.
class CounterAnimPlayer final : public engine::Component {
 public:
  static void Describe(engine::Fields<CounterAnimPlayer>& fields);

  // An item that is already wrapped is unwrapped instead.
  void Play(Pickable& pickable, float duration);
  void Release(Pickable& pickable);
  // Breaks off the wrapping and hands the item back.
  void Kill(Pickable& pickable);

 private:
  using Bag = engine::Ref<engine::ParentConstraint>;

  void OnWake() override;
  void OnDestroy() override { sequence.Kill(); }

  Bag TakeClosedBag();
  void OpenBag();
  void CloseBag(engine::Object& item, engine::ParentConstraint& bag);
  void HideOpenBags();

  engine::Ref<engine::Object> PaperBagDefaultInstance;
  engine::Ref<engine::Object> PaperBagOpenInstance;
  engine::Ref<engine::ParticleEmitter> PutInBagParticle;
  engine::Template PaperBagClosePrefab;

  std::vector<Bag> PaperBagClosePools;
  // By the id of the item's object.
  std::map<int, Bag> PickableToPaperBagClose;
  tween::Sequence sequence;
  engine::Vec3 pickableLocalPos;
};

}  // namespace Tolvane
