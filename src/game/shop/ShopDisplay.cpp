/*
 * Keeps small shop and HUD pieces in step with what the player owns and which store is current.
 * Two components run a repeating check, restarted whenever they are enabled, that switches their
 * own object on or off. A third picks the currency sprite at start, on later enables and after
 * scene loads, and the last turns an object a little each update.
 */
#include "game/shop/ShopDisplay.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/shop/ShopItemManager.h"
#include "game/store/facilities/InstanceManager.h"

namespace Tolvane {

void SetActiveByPurchasedRemoveAD::Describe(engine::Fields<SetActiveByPurchasedRemoveAD>& fields) {
  ENGINE_FIELDS(fields, activeIfPurchasedRemoveAD);
}
ENGINE_REGISTER(SetActiveByPurchasedRemoveAD);

void SetActiveByPurchasedRemoveAD::OnEnable() {
  // The old task is stopped first, so that enabling again does not leave two checks running.
  checking.Stop();
  checking = Every(1, 1, [this] { Check(); });
}

void SetActiveByPurchasedRemoveAD::Check() {
  // With the flag false and nothing bought, false equals false and the object shows. Once advert
  // removal is bought the two differ and it hides.
  GetObject().SetActive(activeIfPurchasedRemoveAD == Account().HasPurchaseRemoveAD());
}

void ShopItemIconActive::Describe(engine::Fields<ShopItemIconActive>& fields) {
  ENGINE_FIELDS(fields, shopItemId, CheckPurchaseRemoveAD, CheckPurchaseIncreaseSpeed, CheckPurchaseIncreaseCapacity);
}
ENGINE_REGISTER(ShopItemIconActive);

void ShopItemIconActive::OnEnable() {
  looked = ShopItemManager::Instance()->GetShopItemByID(shopItemId) ? shopItemId : std::string();
  checking.Stop();
  checking = Every(1, 1, [this] { Check(); });
}

void ShopItemIconActive::Check() {
  const ShopItem* item = ShopItemManager::Instance()->GetShopItemByID(looked);
  // An item that cannot be found leaves the object as it was.
  if (!item) return;
  // The flags are tried in order and the first one set decides, so the others then have no effect.
  // With none set the object is left alone.
  if (CheckPurchaseRemoveAD) return GetObject().SetActive(item->HasContentType(ShopItemContentType::noads));
  if (CheckPurchaseIncreaseSpeed) {
    return GetObject().SetActive(item->HasContentType(ShopItemContentType::permanent_increase_speed));
  }
  if (CheckPurchaseIncreaseCapacity) {
    GetObject().SetActive(item->HasContentType(ShopItemContentType::permanent_increase_capacity));
  }
}

void AutoSetSpriteUsingStoreIndex::Describe(engine::Fields<AutoSetSpriteUsingStoreIndex>& fields) {
  ENGINE_FIELDS(fields, image, useList);
}
ENGINE_REGISTER(AutoSetSpriteUsingStoreIndex);

void AutoSetSpriteUsingStoreIndex::OnStart() {
  if (!image) image = GetObject().Get<ui::Image>();
  started = true;
  SetSprite();
  engine::World::Instance().sceneLoaded.Add(*this, [this] { SetSprite(); });
}

void AutoSetSpriteUsingStoreIndex::OnEnable() {
  // Before OnStart the image may not have been looked up yet, and OnStart sets the sprite itself.
  if (started) SetSprite();
}

void AutoSetSpriteUsingStoreIndex::SetSprite() {
  const engine::Ref<InstanceManager> store = InstanceManager::Instance();
  // While something needed is missing the present sprite stays. The next enable or scene load
  // tries again.
  if (!image || !ConfigManager::Instance() || !store || !store->CurrencyIconSo) return;
  image->SetSprite(store->CurrencyIconSo->GetShopCurrencyIcon(useList, ConfigManager::CurrentStoreIndex()));
}

void SimpleUIObjectRotating::Describe(engine::Fields<SimpleUIObjectRotating>& fields) {
  ENGINE_FIELDS(fields, rect, speed);
}
ENGINE_REGISTER(SimpleUIObjectRotating);

void SimpleUIObjectRotating::OnUpdate() {
  engine::Object& turned = rect ? rect->GetObject() : GetObject();
  // Scaled by the frame time to turn at the same rate at any frame rate: -240 degrees a second
  // over 0.02 seconds is -4.8 degrees.
  const engine::Quat turn = engine::FromEuler({0, 0, speed * engine::Time::Delta()});
  // Normalizing keeps rounding errors from building up over many small turns.
  turned.SetLocalRotation(glm::normalize(turned.LocalRotation() * turn));
}

}  // namespace Tolvane
