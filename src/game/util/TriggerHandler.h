#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace Tolvane {

// Relays the contacts of its trigger volume to components elsewhere. Anyone sets it off, not only the player.
class TriggerHandler final : public engine::Component {
 public:
  using CollisionAction = engine::Signal<engine::Collider&>;

  CollisionAction OnPlayerEnterTrigger;
  CollisionAction OnPlayerStayTrigger;
  CollisionAction OnPlayerExitTrigger;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Tolvane
