/*
 * Once a second it looks up the customer who fell asleep first, shows or hides the button to
 * match, and picks the icon by the couch that customer is on. A click looks the sleeper up again
 * instead of keeping the one from the last refresh, who may have woken in between. The camera move
 * and the pause before the next accepted click share one length.
 */
#include "game/interface/hud/VIPNeedServiceButton.h"

#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/services/ServerTimeLoader.h"
#include "game/store/customers/CouchCustomer.h"
#include "game/store/customers/CustomerAssignerManagerController.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/InstanceManager.h"

namespace Tolvane {
namespace {

constexpr int kLookSeconds = 2;

Brimwork::Workers::CouchCustomer* EarliestSleeper() {
  const CustomerAssignerManagerController* customers = CustomerAssignerManagerController::Instance();
  return customers ? customers->GetEarliestSleepingCustomer() : nullptr;
}

}  // namespace

void VIPNeedServiceButton::CouchIDToSprite::Describe(engine::Fields<CouchIDToSprite>& fields) {
  ENGINE_FIELDS(fields, couchIDs, sprite);
}

void VIPNeedServiceButton::Describe(engine::Fields<VIPNeedServiceButton>& fields) {
  ENGINE_FIELDS(fields, button, serviceTypeImage, couchIDToSprites);
}
ENGINE_REGISTER(VIPNeedServiceButton);

// SpriteOf falls back on the first entry, so an empty list would leave it nothing to return.
void VIPNeedServiceButton::Validate() const {
  if (couchIDToSprites.empty()) throw engine::ContentError("expected at least one entry in couchIDToSprites");
}

void VIPNeedServiceButton::OnStart() {
  button->onClick.Add(*this, &VIPNeedServiceButton::OnClick);
  Every(1, 1, [this] { Refresh(); });
}

void VIPNeedServiceButton::Refresh() {
  const auto* sleeper = EarliestSleeper();
  button->GetObject().SetActive(sleeper != nullptr);
  if (sleeper) serviceTypeImage->SetSprite(SpriteOf(sleeper->GetCouch()->ID));
}

void VIPNeedServiceButton::OnClick() {
  const std::int64_t now = ServerTimeLoader::TsInSec();
  // After a click accepted at second 100, one at 101 is dropped and one at 102 counts.
  if (now - lastClickTimeStamp < kLookSeconds) return;
  lastClickTimeStamp = now;
  if (const auto* sleeper = EarliestSleeper()) {
    InstanceManager::Instance()->unlockManager->CameraAnim(&sleeper->GetObject(), kLookSeconds);
  }
}

const ui::Sprite& VIPNeedServiceButton::SpriteOf(const std::string& couchID) const {
  for (const CouchIDToSprite& entry : couchIDToSprites) {
    // A couch listed in two entries takes the sprite of the earlier one.
    if (std::ranges::count(entry.couchIDs, couchID) > 0) return entry.sprite;
  }
  return couchIDToSprites.front().sprite;
}

}  // namespace Tolvane
