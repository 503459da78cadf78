/*
 * Takes in items for sale, lets each jump to the station and pays out when it lands. The base
 * class handles the request, the jump and the return to the pool, reading its settings through
 * Definition, which each derived seller supplies. The derived sellers differ in OnJump: one starts
 * an icon animation on the screen, the other raises a stored amount and shows a floating text.
 */
#include "game/gameplay/stations/Seller.h"

#include "engine/camera/Camera.h"
#include "engine/core/Fields.h"
#include "game/data/variables/IntVariable.h"
#include "game/gameplay/economy/FloatingImageResourceAnimator.h"
#include "game/gameplay/economy/FloatingTextResourceAnimator.h"
#include "game/gameplay/helpers/TweenHelper.h"
#include "game/gameplay/pickables/Pickable.h"

namespace Tolvane::Brimwork::Processors::Sellers {

void SellerDefinition::Describe(engine::Fields<SellerDefinition>& fields) {
  ENGINE_FIELDS(fields, PickablesForSale, JumpHeight, JumpDuration, CollectingFromInventoryInterval);
}

void SellerFloatingImageDefinition::Describe(engine::Fields<SellerFloatingImageDefinition>& fields) {
  // This Describe hides that of the base, so the shared settings are listed only through Inherit.
  fields.Inherit<SellerDefinition>();
  ENGINE_FIELDS(fields, GarbageDefinition, FloatingImageResourceAnimator);
}

void SellerFloatingTextDefinition::Describe(engine::Fields<SellerFloatingTextDefinition>& fields) {
  fields.Inherit<SellerDefinition>();
  ENGINE_FIELDS(fields, IncomeResource, FloatingTextResourceAnimator);
}

// The list is the same at each call, as nothing here is counted or used up.
int Seller::GetRequiredPickableDefinition(KindBuffer results) const {
  return WriteKinds(results, Definition().PickablesForSale);
}

InventoryCollectorAmountLimitType Seller::AmountLimitType() const {
  return InventoryCollectorAmountLimitType::NoLimited;
}

void Seller::CollectFromInventory(Pickable& item) {
  // Runs on landing, after CollectFromInventory has returned, so the item has to outlive the call.
  // It goes back to the pool before OnJump, which still reads its value and, for the icon, its
  // position.
  const auto land = [this, &item] {
    item.ReleaseToPool();
    OnJump(item);
  };
  // The jump is tied to this station because its callback uses the station.
  TweenHelper::Jump(item.GetObject(), GetObject().Position(), Definition().JumpHeight, 1, Definition().JumpDuration,
                    land)
      .OwnedBy(*this);
}

void PickableSellerFloatingImage::Describe(engine::Fields<PickableSellerFloatingImage>& fields) {
  ENGINE_FIELDS(fields, _definition);
}
ENGINE_REGISTER(PickableSellerFloatingImage);

// The animation is given a point on the screen, so the item's world position is projected through
// the main camera and its depth dropped. The amount is only passed on to the animator; no balance
// is changed here.
void PickableSellerFloatingImage::OnJump(Pickable& item) {
  const engine::Vec3 onScreen = engine::Camera::Main()->WorldToScreen(item.GetObject().Position());
  _definition->FloatingImageResourceAnimator->Play(engine::Vec2(onScreen), item.SellValue());
}

void PickableSellerFloatingText::Describe(engine::Fields<PickableSellerFloatingText>& fields) {
  ENGINE_FIELDS(fields, _definition);
}
ENGINE_REGISTER(PickableSellerFloatingText);

void PickableSellerFloatingText::OnJump(Pickable& item) {
  Data::IntVariable& wallet = *_definition->IncomeResource;
  // The amount is added before the text starts, so the payment does not wait for the animation.
  wallet.SetRuntimeValue(wallet.RuntimeValue() + item.SellValue());
  _definition->FloatingTextResourceAnimator->Play(GetObject(), engine::Camera::Main()->GetObject(), item.SellValue());
}

}  // namespace Tolvane::Brimwork::Processors::Sellers
