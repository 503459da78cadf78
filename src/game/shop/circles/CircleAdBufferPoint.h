#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/gameplay/Brimwork.h"
#include "game/shop/circles/CircleAdRewardManager.h"

namespace engine {
class Collider;
}

namespace Tolvane::Brimwork::Interactables {

// A spot on the floor where an advert-boost circle may lie. The player who steps well into a circle and stands still
// is made its offer.
class CircleAdBufferPoint final : public engine::Component {
 public:
  using RewardType = CircleAdReward::CircleAdRewardManager::RewardType;
  using RewardFlag = CircleAdReward::CircleAdRewardManager::RewardFlag;

  static void Describe(engine::Fields<CircleAdBufferPoint>& fields);

  void Show(RewardType kind, engine::Object& model, float showTime);
  void Close();

  bool IsShown() const { return isShown; }
  RewardType Kind() const { return kind; }
  RewardFlag Accepts() const { return rewardFlag; }
  engine::Object* Model() const { return model.Get(); }

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Routine Check(engine::Ref<InventoryManager> player);
  // Taking the offer grants it and removes its circle. One taken after its circle has gone leaves any later circle
  // on the spot alone.
  void PublishOffer();
  void OnPurchaseSuccess();

  RewardFlag rewardFlag = RewardFlag::Any;
  engine::Ref<engine::Collider> trigger;
  float TriggerDistance = 0.2f;

  engine::Vec3 OnEnterPosition{0};
  bool isShown = false;
  RewardType kind = RewardType::None;
  engine::Ref<engine::Object> model;
  engine::Task check;
  engine::Task closeTimer;
  // Counts the circles shown here, so that an offer knows whether its own circle still lies.
  int showings = 0;
};

}  // namespace Tolvane::Brimwork::Interactables
