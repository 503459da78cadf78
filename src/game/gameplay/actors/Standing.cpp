#include "game/gameplay/actors/Standing.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/gameplay/actors/InputChannel.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/store/facilities/InstanceManager.h"

namespace Tolvane::Brimwork {
namespace {

// Further than this between two frames, he was put there rather than walked.
constexpr float kPlaced = 0.5f;

}  // namespace

void Standing::Describe(engine::Fields<Standing>& fields) { ENGINE_FIELDS(fields, steeredBy); }
ENGINE_REGISTER(Standing);

bool Standing::HasStood(float seconds) const {
  const float stood = engine::Time::Unscaled() - movedAt;
  return legs && legs->IsNotMoving() && stood > 0 && stood >= seconds;
}

bool Standing::HasStood(const engine::Object& actor, float seconds) {
  const auto* standing = actor.Get<Standing>();
  return standing && standing->HasStood(seconds);
}

bool Standing::PlayerHasStoodFree(float seconds) {
  const auto store = InstanceManager::Instance();
  if (!store || !store->Player) return true;
  const auto* standing = store->Player->Get<Standing>();
  return standing && standing->HasStood(seconds) && engine::Time::Unscaled() - standing->heldAt >= seconds;
}

void Standing::OnWake() { legs = GetObject().Get<InventoryManager>(); }

// One who comes into the store, or back into it, has not stood in it yet.
void Standing::OnEnable() {
  movedAt = heldAt = engine::Time::Unscaled();
  lastAt = GetObject().Position();
  if (!steeredBy) return;
  steeredBy->FingerOn.Add(*this, [this] { movedAt = engine::Time::Unscaled(); });
  steeredBy->Taken.Add(*this, [this] { heldAt = engine::Time::Unscaled(); });
}

void Standing::OnDisable() {
  if (!steeredBy) return;
  steeredBy->FingerOn.Remove(*this);
  steeredBy->Taken.Remove(*this);
}

// One who is put somewhere else, rather than walking there, has not stood there yet.
void Standing::OnUpdate() {
  if (engine::World::Instance().Held()) {
    heldAt = engine::Time::Unscaled();
    return;
  }
  const engine::Vec3 at = GetObject().Position();
  const bool placed = engine::SquaredDistance(engine::Flat(at), engine::Flat(lastAt)) > kPlaced * kPlaced;
  lastAt = at;
  if (placed || !legs || !legs->IsNotMoving()) movedAt = engine::Time::Unscaled();
}

}  // namespace Tolvane::Brimwork
