#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/gameplay/Brimwork.h"

namespace Tolvane::Brimwork {

// How long an actor has stood still. He stands still while his legs do not walk and nothing steers him: for the
// player, while his stick takes him nowhere and no finger is on it, so that a thumb lifted for a moment between two
// strokes, or resting on the stick, is no stop. He stands where he stands: one put somewhere else starts again.
// Whatever waits for an actor to stop asks this, each for its own length of time: a pad before it takes his cash, a bin
// before it takes his goods, a rack before it shows him its footprints, a boost circle before it makes its offer, and a
// window that comes by itself, which also waits for him to have been free to walk for that long. Each actor keeps his
// own count, so one who walks by never starts another's over.
class Standing final : public engine::Component {
 public:
  static void Describe(engine::Fields<Standing>& fields);

  // He stands still now, and has for at least that long.
  bool HasStood(float seconds) const;
  // The same of any actor; one who keeps no count is never taken to stand.
  static bool HasStood(const engine::Object& actor, float seconds);
  // The player of the store being played has stood still that long, and for that long nothing has held him where he
  // stands. With no player about there is nobody to wait for.
  static bool PlayerHasStoodFree(float seconds);

  // It hears the game being held behind a full-screen advert: that holds him too.
  bool RunsWhileHeld() const override { return true; }

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  // The stick that steers him, if one does; it says when a finger is on it and when it is not his to use.
  engine::Ref<InputChannel> steeredBy;

  engine::Ref<InventoryManager> legs;
  engine::Vec3 lastAt{0};
  // The last moments when he was not standing still and when something held him, in the player's own time, which
  // runs on while the game stands still for a call or another app: he has not walked then either. While an advert
  // holds the game he has not had the store, so that time is no standing free in it. Every rule that asks within a
  // frame hears the same.
  float movedAt = 0;
  float heldAt = 0;
};

}  // namespace Tolvane::Brimwork
