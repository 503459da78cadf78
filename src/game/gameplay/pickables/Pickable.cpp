/*
 * Runs one pooled item through its life: it wakes with the values of its definition, shows the
 * look for its state, flies to new holders and returns to its pool. MoveTo fills in a Flight,
 * OnUpdate advances it and Land ends it, either under the new parent or in the pool. Whether a
 * flight exists also decides whether the component is enabled, so flight must be changed through
 * SetFlight alone.
 */
#include "game/gameplay/pickables/Pickable.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/EconomyTables.h"
#include "game/gameplay/helpers/TweenHelper.h"
#include "game/gameplay/pickables/PickablePool.h"

namespace Tolvane::Brimwork {

void Pickable::Describe(engine::Fields<Pickable>& fields) {
  ENGINE_FIELDS(fields, _definition, _height, OnWarehouse, OnHand, OnShelf, _pickableType);
}
ENGINE_REGISTER(Pickable);

void Pickable::Validate() const {
  if (!_definition) throw engine::ContentError("an item needs a _definition");
}

void Pickable::OnWake() {
  _defaultLocalScale = GetObject().LocalScale();
  _sellValue = _definition->SellValue;
  ChangePickableState(_pickableType);
  SetFlight(std::nullopt);
}

void Pickable::SyncSellValueWithConfig() {
  const ProductConfig* product = ConfigManager::ProductConfigDB().GetProductConfigByID(_definition->Name());
  // The price is written to the shared definition too, so items of this kind that wake later start
  // with it.
  if (product) _sellValue = _definition->SellValue = product->GetPrice(ConfigManager::CurrentStoreIndex());
}

void Pickable::ChangePickableState(PickableType pickableType) {
  _pickableType = pickableType;
  // The order must match the values of PickableType, which serve as the index.
  engine::Object* const looks[] = {OnHand, OnWarehouse, OnShelf};
  const auto index = static_cast<size_t>(pickableType);
  if (index >= std::size(looks)) return;
  for (engine::Object* look : looks) {
    // Objects are compared, not indices, so one object may serve several states. If the chosen
    // look is unset, the others are still hidden.
    if (look) look->SetActive(look == looks[index]);
  }
}

void Pickable::MoveTo(engine::Object& newParent, engine::Vec3 localPosition, engine::Quat localRotation, float duration,
                      bool onCompleteReleaseToPool, bool onCompleteActive) {
  if (IsMoving()) return;
  // A note that is picked up while it still falls must not be pulled two ways.
  TweenHelper::KillAllTweens(GetObject());

  const engine::Vec3 begin = GetObject().Position();
  // The target is fixed in world space here; a parent that moves during the flight is not
  // followed.
  const engine::Vec3 end = newParent.TransformPoint(localPosition);
  SetFlight(Flight{.begin = begin,
                   .control = (begin + end) / 2.0f + engine::kUp * engine::Distance(begin, end),
                   .end = end,
                   .beginRotation = GetObject().Rotation(),
                   .endRotation = newParent.Rotation() * localRotation,
                   .newParent = newParent,
                   .duration = duration,
                   .releaseToPool = onCompleteReleaseToPool,
                   .active = onCompleteActive});
  GetObject().SetParent(nullptr);
}

void Pickable::StopMoving() {
  SetFlight(std::nullopt);
  TweenHelper::KillAllTweens(GetObject());
}

// The component is enabled only in flight, so a pile of notes at rest costs nothing.
void Pickable::SetFlight(std::optional<Flight> next) {
  flight = std::move(next);
  SetEnabled(IsMoving());
}

void Pickable::OnUpdate() {
  flight->timer += engine::Time::Delta();
  // Checked before the division below, so a duration of 0 lands at once.
  if (flight->timer >= flight->duration) return Land();

  const float t = flight->timer / flight->duration;
  // Blending twice gives a quadratic curve: at t = 0.5 the position is a quarter begin, half
  // control and a quarter end.
  const engine::Vec3 leaving = glm::mix(flight->begin, flight->control, t);
  const engine::Vec3 arriving = glm::mix(flight->control, flight->end, t);
  GetObject().SetPosition(glm::mix(leaving, arriving, t));
  GetObject().SetRotation(engine::Slerp(flight->beginRotation, flight->endRotation, t));
}

void Pickable::Land() {
  // Copied, because SetFlight destroys the original on the next line.
  const Flight landed = *flight;
  SetFlight(std::nullopt);
  engine::Object& object = GetObject();
  object.SetPosition(landed.end);
  object.SetRotation(landed.endRotation);
  // A parent destroyed during the flight leaves nowhere to land, so the item goes to the pool
  // instead.
  if (landed.releaseToPool || !landed.newParent) return ReleaseToPool();
  object.SetParent(landed.newParent);
  object.SetActive(landed.active);
}

void Pickable::ReleaseToPool() {
  StopMoving();
  _definition->Pool->PutBackToPool(*this);
  // The item has no parent by now, so its local scale is not mixed with a holder's.
  GetObject().SetLocalScale(_defaultLocalScale);
  OnRelease.Emit(*this);
}

}  // namespace Tolvane::Brimwork
