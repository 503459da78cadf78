/*
 * Runs a clean bot's dock and its fill bar. On waking, the station joins the InstanceManager's
 * list; on starting, it sets its look from the shop record and, while unbought, subscribes to its
 * detecting zone and to purchases. Stepping into the zone opens the purchase panel for the
 * station's id, and a purchase that contains this id brings Refresh and the choice of a progress
 * bar. CleanBotProgressBar is independent of the station: each frame it reads an inventory and
 * eases its bar toward the filled share.
 */
#include "game/store/staff/CleanBotStation.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/zones/DetectingZone.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopItem.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/CleanBot.h"

namespace Tolvane {

void CleanBotStationIconSO::CouchIDToSprite::Describe(engine::Fields<CouchIDToSprite>& fields) {
  ENGINE_FIELDS(fields, storeIndex, couchIDs, cleanBotID, sprite);
}

void CleanBotStationIconSO::Describe(engine::Fields<CleanBotStationIconSO>& fields) {
  ENGINE_FIELDS(fields, couchIDToSprite);
}

// The first entry that matches both store and bot wins, so a later duplicate is never reached. The
// couchIDs play no part in the match; without a match an empty sprite is returned.
ui::Sprite CleanBotStationIconSO::GetSpriteByStoreIndexAndID(int storeIndex, const std::string& cleanBotID) const {
  const auto found = std::ranges::find_if(couchIDToSprite, [&](const CouchIDToSprite& entry) {
    return entry.storeIndex == storeIndex && entry.cleanBotID == cleanBotID;
  });
  return found != couchIDToSprite.end() ? found->sprite : ui::Sprite();
}

void CleanBotStation::UnlockCondition::Describe(engine::Fields<UnlockCondition>& fields) {
  ENGINE_FIELDS(fields, enable, branch, order, id);
}

void CleanBotStation::Describe(engine::Fields<CleanBotStation>& fields) {
  ENGINE_FIELDS(fields, index, id, BinPoint, unlockCondition, progressBars, image, CleanBotStationIconSO, detectingZone,
                cleanStationModel, cleanBot, OnPurchaseActiveObjects, OnPurchaseInactiveObjects);
}

ENGINE_REGISTER(CleanBotStation);

void CleanBotStation::OnWake() {
  InstanceManager::Instance()->cleanBotStations.emplace_back(this);
  HasPurchaseThis() ? AutoSetProgressBar() : DisableAllProgressBar();
}

void CleanBotStation::OnStart() {
  Refresh();
  // A station bought before this point needs neither subscription: its zone stays off and its look
  // is already settled.
  if (HasPurchaseThis()) return;
  if (detectingZone) detectingZone->OnInteractableChanged.Add(*this, &CleanBotStation::OnInteractableChanged);
  InstanceManager::Instance()->OnPurchaseSuccessWithShopItem.Add(*this,
                                                                 &CleanBotStation::OnPurchaseSuccessWithShopItem);
}

// A missing key and a stored false both count as not bought.
bool CleanBotStation::HasPurchaseThis() const {
  const auto& bots = PersistenceData::Instance().CurrentStoreDataGlobal().SceneShopSaveData.CleanBotData;
  const auto bot = bots.find(id);
  return bot != bots.end() && bot->second;
}

bool CleanBotStation::IsUnlocked() const { return cleanStationModel && cleanStationModel->IsActive(); }

bool CleanBotStation::IsReadyForWork() const {
  return !unlockCondition.enable ||
         PersistenceData::Instance().IsUnlocked(unlockCondition.branch, unlockCondition.order, unlockCondition.id);
}

void CleanBotStation::Refresh() {
  const bool bought = HasPurchaseThis();
  const bool visible = bought || IsReadyForWork();
  if (cleanStationModel) cleanStationModel->SetActive(visible);
  // The zone is live only while the bot is on offer, so a bought station cannot open the purchase
  // panel again.
  if (detectingZone) detectingZone->GetObject().SetActive(visible && !bought);
  if (cleanBot) cleanBot->GetObject().SetActive(visible);
  for (const auto& shown : OnPurchaseActiveObjects) shown->SetActive(bought);
  for (const auto& hidden : OnPurchaseInactiveObjects) hidden->SetActive(!bought);
}

// Shows the one bar that most nearly faces the main camera. With a view of (0,0,1), a bar facing
// (0,0,-1) scores 1 and one facing (1,0,0) scores 0, so the first is shown. On a tie the earlier
// bar stays, and a bar scoring exactly -1 is never chosen. The choice is made per call, not
// followed as the camera turns.
void CleanBotStation::AutoSetProgressBar() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return DisableAllProgressBar();
  const engine::Vec3 view = camera->GetObject().Forward();
  float best = -1;
  const engine::Object* facing = nullptr;
  for (const auto& bar : progressBars) {
    const float score = -glm::dot(view, bar->Forward());
    if (score <= best) continue;
    best = score;
    facing = bar.Get();
  }
  for (const auto& bar : progressBars) bar->SetActive(bar.Get() == facing);
}

void CleanBotStation::DisableAllProgressBar() {
  for (const auto& bar : progressBars) bar->SetActive(false);
}

void CleanBotStation::UpdateSprite() {
  if (!image || !CleanBotStationIconSO) return;
  image->SetSprite(CleanBotStationIconSO->GetSpriteByStoreIndexAndID(ConfigManager::CurrentStoreIndex(), id));
}

void CleanBotStation::OnInteractableChanged(bool entered) {
  if (!entered) return;
  if (PackPanelCanvas* packs = PackPanelCanvas::Find()) packs->OpenCleanBotPanel(id);
}

void CleanBotStation::OnPurchaseSuccessWithShopItem(const ShopItem& item) {
  // One shop item can hold several contents, and every unbought station hears of each purchase, so
  // items without this id are passed over. Refresh reads the shop record rather than the item, so
  // the record must already hold the purchase.
  if (std::ranges::count(item.originalContents, id, &ShopItemContent::id) == 0) return;
  Refresh();
  AutoSetProgressBar();
}

void CleanBotProgressBar::Describe(engine::Fields<CleanBotProgressBar>& fields) {
  ENGINE_FIELDS(fields, inventoryManager, progressBar, gradient);
}

ENGINE_REGISTER(CleanBotProgressBar);

void CleanBotProgressBar::OnUpdate() {
  // With no capacity there is nothing to divide by, and the last target stands.
  if (inventoryManager && inventoryManager->GetCapacity() > 0) {
    _targetProgress = static_cast<float>(inventoryManager->GetAllVisiblePickableCount()) /
                      static_cast<float>(inventoryManager->GetCapacity());
  }
  // Closes a share of the remaining gap: with 5 of 10 places filled and a frame of 0.02 seconds,
  // the step is 0.1, and the bar goes from 0 to 0.05, then to 0.095. Step is capped at 1, so a
  // long frame lands on the target without overshooting.
  _currentProgress += (_targetProgress - _currentProgress) * Step(engine::Time::Delta());
  if (!progressBar) return;
  progressBar->SetFill(_currentProgress);
  progressBar->color = gradient.Evaluate(_currentProgress);
}

}  // namespace Tolvane
