/*
 * Poses a guest on a couch and later brings it back to its feet. AdjustForCouch picks a style
 * asset, pins the guest's own object to the serving point and plays the style's steps on the
 * animated model. OnLateUpdate holds the pin until ResetFromCouch lifts it and plays the model
 * back to its local origin. The chosen asset is shared state: AdjustForCouch has to run before
 * ResetFromCouch, GetResetDuration and HandHlod, which all dereference it.
 */
#include "game/store/customers/CouchCustomerAdjustHelper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/store/customers/CouchCustomer.h"
#include "game/store/facilities/Couch.h"
#include "game/util/Debug.h"

namespace Tolvane {

BOOST_DESCRIBE_ENUM(CouchCustomerAdjustAsset::EnterCouchLookAtDirection, Left, Right, Forward, Backward)

namespace {

constexpr float kPutDownSeconds = 0.2f;

engine::Vec3 FacingOn(const engine::Object& couch, CouchCustomerAdjustAsset::EnterCouchLookAtDirection direction) {
  // Indexed by the enum's values, so the two orders must agree: Backward is 3 and takes the fourth
  // entry.
  const engine::Vec3 facings[] = {-couch.Right(), couch.Right(), couch.Forward(), -couch.Forward()};
  return engine::ToEuler(engine::LookRotation(facings[static_cast<int>(direction)]));
}

}  // namespace

ENGINE_REGISTER(CouchCustomerAdjustHelper);

void CouchCustomerAdjustAsset::CouchCustomerAdjustData::Describe(engine::Fields<CouchCustomerAdjustData>& fields) {
  ENGINE_FIELDS(fields, lookAtDirection, delay, posBias, angleBias, moveDuration, rotateDuration);
}

void CouchCustomerAdjustAsset::Describe(engine::Fields<CouchCustomerAdjustAsset>& fields) {
  ENGINE_FIELDS(fields, couchCustomerAdjustDatas, leaveDelay, leaveDuration, beforeLeaveMovingWaitDuration,
                releasePickableAtAdjust, releasePickableAtReset, movePickable, pickableMoveToPos);
}

void CouchCustomerAdjustHelper::Describe(engine::Fields<CouchCustomerAdjustHelper>& fields) {
  ENGINE_FIELDS(fields, useCouchAdjustData, couchCustomerAdjustAssets);
}

engine::Object& CouchCustomerAdjustHelper::Model() const {
  const auto* animator = GetObject().GetInChildren<engine::Animator>();
  if (!animator) throw engine::NullReference(ToString() + " has no animated model to pose");
  return animator->GetObject();
}

void CouchCustomerAdjustHelper::ChooseAsset(const Couch& couch, int index) {
  const auto& assets = useCouchAdjustData ? couch.couchCustomerAdjustAssets : couchCustomerAdjustAssets;
  const int last = static_cast<int>(assets.size()) - 1;
  if (index < 0 || index > last) Debug::LogError("CouchCustomerAdjustHelper index out of range");
  // An index outside the list is logged, then clamped: with three styles, 5 becomes 2 and -1
  // becomes 0. An empty list still throws, because at(0) finds nothing.
  usingCouchCustomerAdjustAsset = assets.at(std::max(0, std::min(index, last)));
}

void CouchCustomerAdjustHelper::AdjustForCouch(const Couch& couch, CouchCustomer& customer, int index) {
  ChooseAsset(couch, index);
  const CouchCustomerAdjustAsset& style = *usingCouchCustomerAdjustAsset;
  InventoryManager& hands = customer.GetInventoryManager();
  if (style.releasePickableAtAdjust) hands.ReleaseAll();

  pos = couch.GetServingPoint(index);
  rot = GetObject().Rotation();
  isFreezing = true;
  GetObject().SetPosition(pos);

  const engine::Object& frame = couch.GetObject();
  motion = tween::Sequence(*this);
  // Each offset is taken from the seat's point, not from the step before, so offsets do not add
  // up. With the default times a step lasts 0.6 seconds: 0.2 waiting, 0.2 turning and 0.2 moving.
  for (const auto& step : style.couchCustomerAdjustDatas) {
    motion.Wait(step.delay)
        .Append(tween::Rotate(Model(), FacingOn(frame, step.lookAtDirection) + step.angleBias, step.rotateDuration))
        .Append(tween::Move(Model(), pos + frame.Rotation() * step.posBias, step.moveDuration));
  }
  // The hands can be empty here, since a guest may come without a product.
  if (style.movePickable && !hands.GetPickables().empty()) {
    engine::Object& item = hands.GetPickables().front()->GetObject();
    tween::Move(item, frame.TransformPoint(style.pickableMoveToPos), kPutDownSeconds);
  }
}

void CouchCustomerAdjustHelper::OnLateUpdate() {
  if (!isFreezing) return;
  // Overrides whatever moved or turned the guest earlier in the frame, such as
  // Customer::TurnToLookAt.
  GetObject().SetPosition(pos);
  GetObject().SetRotation(rot);
}

void CouchCustomerAdjustHelper::ResetFromCouch(CouchCustomer& customer) {
  const CouchCustomerAdjustAsset& style = *usingCouchCustomerAdjustAsset;
  isFreezing = false;
  if (style.releasePickableAtReset) customer.GetInventoryManager().ReleaseAll();
  // The settling steps may still be playing, and would pull the model against the motion that gets
  // it up.
  motion.Kill();
  motion = tween::Sequence(*this)
               .Wait(style.leaveDelay)
               .Append(tween::MoveLocal(Model(), {}, style.leaveDuration))
               .Append(tween::RotateLocal(Model(), {}, style.leaveDuration));
}

float CouchCustomerAdjustHelper::GetResetDuration() const {
  const CouchCustomerAdjustAsset& style = *usingCouchCustomerAdjustAsset;
  // The move and the turn back run one after the other, hence twice leaveDuration. The default
  // values give 0.1 + 0.1 + 2 * 0.1 = 0.4 seconds.
  return style.beforeLeaveMovingWaitDuration + style.leaveDelay + 2 * style.leaveDuration;
}

bool CouchCustomerAdjustHelper::HandHlod() const {
  return !usingCouchCustomerAdjustAsset->releasePickableAtAdjust &&
         !usingCouchCustomerAdjustAsset->releasePickableAtReset;
}

}  // namespace Tolvane
