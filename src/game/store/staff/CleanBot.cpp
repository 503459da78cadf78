/*
 * Joins a cleaning robot's rounds, sounds and purchase show. OnWake hands the CleaningRound its
 * parts and a callback that finds garbage; each update then sets the sounds by the bot's state and
 * place and moves the round on. A purchase event starts a delayed camera look and raises a flag,
 * and the first update that finds the bot centred on screen plays the celebration.
 */
#include "game/store/staff/CleanBot.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/TagsAndLayers.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/interface/sound/SoundManager.h"
#include "game/progression/unlocks/FocusQueue.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/shop/ShopItem.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/CleanBotStation.h"
#include "game/store/staff/CleanerAssigner.h"
#include "game/store/staff/StaffManager.h"
#include "game/util/Flourish.h"

namespace Tolvane::Brimwork::Workers {
namespace {

constexpr float kAtHomeSquared = 1;
constexpr float kPurchaseLookSeconds = 3;
// Of several bots bought together, the nearest is shown first.
constexpr float kNewsMetresPerSecond = 100;

}  // namespace

void CleanBot::Describe(engine::Fields<CleanBot>& fields) {
  ENGINE_FIELDS(fields, station, _collectTime, _throwTime, _navMeshAgent, _inventoryManager, arriveDistance,
                UnlockSoundName, idleAudioSource, movingAudioSource, UnlockVFX);
}

ENGINE_REGISTER(CleanBot);

void CleanBot::OnWake() {
  // Must be taken before the round is built, which receives it; MixSounds also measures the
  // distance from home against it.
  _idlePoint = GetObject().Position();
  round = CleaningRound({_navMeshAgent, _inventoryManager, arriveDistance, _idlePoint, station->BinPoint,
                         [this] { return FindGarbage(); }});
  engine::SetCollisionLayer(GetObject(), kCustomerLayer);
  InstanceManager::Instance()->OnPurchaseSuccessWithShopItem.Add(*this, &CleanBot::OnPurchaseSuccessWithShopItem);
}

void CleanBot::OnUpdate() {
  MixSounds();
  if (canPlayUnlockVFX && IsCentredOnScreen(GetObject().Position())) CelebratePurchase();
  round.Update();
}

GarbageSpawner* CleanBot::FindGarbage() const {
  // Null until the station is bought, so the round is given nothing to clean before then.
  return station->HasPurchaseThis() ? StaffManager::Instance().cleanerAssigner->GetNextGarbagePoint(*this) : nullptr;
}

void CleanBot::MixSounds() {
  const bool silent = !Account().IsSoundOn;
  movingAudioSource->mute = silent || State() == CleanBotState::Idle || State() == CleanBotState::Wait;
  // Both sides are squared, which saves a root: 0.8 from home gives 0.64, below 1, and is mute,
  // while 1.2 gives 1.44 and is heard.
  idleAudioSource->mute = silent || engine::SquaredDistance(GetObject().Position(), _idlePoint) < kAtHomeSquared;
}

void CleanBot::OnPurchaseSuccessWithShopItem(const ShopItem& item) {
  if (std::ranges::count(item.originalContents, station->id, &ShopItemContent::id) == 0) return;
  // Bought before its lounge opens, it waits there in the dark: the card says so, and the camera stays with the player.
  if (!station->IsReadyForWork()) return;
  const float distance = engine::Distance(GetObject().Position(), InstanceManager::Instance()->Player->Position());
  // At 100 metres per second, a bot 20 metres away waits 0.2 seconds and one 50 metres away 0.5.
  After(distance / kNewsMetresPerSecond, [this] {
    InstanceManager::Instance()->unlockManager->CameraAnim(&GetObject(), kPurchaseLookSeconds);
    canPlayUnlockVFX = true;
  });
}

void CleanBot::CelebratePurchase() {
  // Cleared first, so that a purchase is celebrated once and not at every update in which the bot
  // stays centred.
  canPlayUnlockVFX = false;
  PlayFlourish(UnlockVFX);
  SoundManager::Instance()->Play2DRandomSound(UnlockSoundName);
}

}  // namespace Tolvane::Brimwork::Workers
