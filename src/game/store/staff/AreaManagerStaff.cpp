/*
 * Runs an area manager's stand in the store: its look, its offer pad, its countdown and the
 * celebration after a hire or upgrade. Init ties the stand to an area, a config row and the cash
 * bars of that area, and listens for changes of the timed hire. OnUnlock and OnUpgrade refresh the
 * look, set a pending flag and send the camera round; OnUpdate plays the effects once the stand is
 * centred on screen. A change of the timed hire goes out as an event of InstanceManager. The level
 * itself is not kept here but read from ShopOwnership.
 */
#include "game/store/staff/AreaManagerStaff.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/Model.h"
#include "engine/camera/Camera.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PerformanceManager.h"
#include "game/data/config/AreaManagerStaffDataBase.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/ConfigStores.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/persistence/RealTimer.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/stations/MoneySpawner.h"
#include "game/interface/sound/SoundManager.h"
#include "game/progression/unlocks/FocusQueue.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/shop/ShopOwnership.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/Counter.h"
#include "game/store/facilities/ExtraCashInfoBar.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/AreaManagerStaffAssigner.h"
#include "game/store/staff/AreaManagerStaffCanvas.h"
#include "game/util/Lookup.h"
#include "game/util/TriggerHandler.h"
#include "game/util/UITimeUtils.h"

namespace Tolvane {
namespace {

int StoreLevel(const std::string& areaID, int storeIndex) { return ShopOwnership::ManagerLevel(areaID, storeIndex); }

ExtraCashInfoBar* BarOn(const engine::Object* holder) { return holder ? holder->Get<ExtraCashInfoBar>() : nullptr; }

// Gives null for a collider whose object has no InventoryManager or has one that is not the
// player's, so guests and staff drop out here.
const InventoryManager* PlayerIn(const engine::Collider& other) {
  const auto* actor = other.GetObject().Get<InventoryManager>();
  return actor && actor->IsPlayer() ? actor : nullptr;
}

}  // namespace

void AreaManagerStaffEffect::Describe(engine::Fields<AreaManagerStaffEffect>& fields) {
  ENGINE_FIELDS(fields, effectMaterial);
}

ENGINE_REGISTER(AreaManagerStaffEffect);

// Records the models' own overlays once, before the first swap. A second run after SetToEffect
// would record the substitute colour as the original. Inactive models are included, so parts shown
// later are covered too.
void AreaManagerStaffEffect::Init() {
  if (std::exchange(hasInit, true)) return;
  for (engine::Model* model : GetObject().GetAllInChildren<engine::Model>(engine::Inactive::Include)) {
    renderers.emplace_back(model);
    originalMaterials[model] = model->overlay;
  }
}

void AreaManagerStaffEffect::SetToEffect() {
  Init();
  for (const auto& model : renderers) {
    // A model may have been destroyed since it was recorded, hence the test.
    if (model) model->overlay = effectMaterial;
  }
}

void AreaManagerStaffEffect::SetToNormal() {
  // This may be the first call on the component; without Init there would be no models and no
  // colours to restore.
  Init();
  for (const auto& model : renderers) {
    if (model) model->overlay = originalMaterials[model.Get()];
  }
}

void AreaManagerStaff::Describe(engine::Fields<AreaManagerStaff>& fields) {
  ENGINE_FIELDS(fields, UnlockSoundName, UpgradeSoundName, UpgradeVFX, UnlockVFX, LockRoots, UnlockRoots, TriggerArea,
                Text_DiamondPrice, Text_Level, Img_Diamond, areaManagerStaffEffect, ModelPos, CountDownTrans,
                CountDownStr, CountDownImg, ModelAnimator);
}

ENGINE_REGISTER(AreaManagerStaff);

int AreaManagerStaff::GetLevel(const std::string& areaID, int storeIndex) { return StoreLevel(areaID, storeIndex); }

bool AreaManagerStaff::ManagerHasUnlocked(const std::string& areaID, int storeIndex) {
  return StoreLevel(areaID, storeIndex) > 0;
}

// Reads the rows of the store asked about, which need not be the current one. With a top level of
// 3, levels 0 to 2 give true and 3 gives false; an area without a row gives false.
bool AreaManagerStaff::ManagerCanUnlockOrUpgrade(const std::string& areaID, int storeIndex) {
  const auto& rows = ConfigStoresManager::Store(storeIndex).AreaManagerStaffDataBase();
  if (!rows.Contain(areaID)) return false;
  return StoreLevel(areaID, storeIndex) < rows.GetAreaManagerStaffConfig(areaID)->MaxLevel();
}

void AreaManagerStaff::OnWake() {
  if (!ModelAnimator && ModelPos) ModelAnimator = ModelPos->GetInChildren<engine::Animator>();
  if (!TriggerArea) return;
  // Entering and leaving share one handler, since both just reset the stay.
  TriggerArea->OnPlayerEnterTrigger.Add(*this, &AreaManagerStaff::OnComeOrGo);
  TriggerArea->OnPlayerExitTrigger.Add(*this, &AreaManagerStaff::OnComeOrGo);
  TriggerArea->OnPlayerStayTrigger.Add(*this, &AreaManagerStaff::OnStay);
}

void AreaManagerStaff::Init(const std::string& areaID, float triggerDelayTime, const AreaManagerStaffConfig* config,
                            AreaManagerStaffAssigner& assigner) {
  AreaID = areaID;
  _config = config;
  _areaManagerStaffAssigner = assigner;
  _triggerDelayTime = triggerDelayTime;
  // Needs AreaID and _config set above, as the level is looked up by area and the rest is read
  // from the row.
  RefreshModelState();
  if (Img_Diamond) Img_Diamond->SetSprite(InstanceManager::Instance()->GetDiamondIcon());
  if (const auto clock = Misc::RealTimer::Instance()) {
    clock->RegisterAreaManagerBufferChange(
        *this, [this](int store, const std::string& area, bool isOn) { OnBufferChange(store, area, isOn); },
        ConfigManager::CurrentStoreIndex(), AreaID);
  }
  const InstanceManager& store = *InstanceManager::Instance();
  std::vector<ExtraCashInfoBar*> bars;
  for (const auto& couch : store.couches)
    bars.push_back(couch->MoneySpawner ? BarOn(couch->MoneySpawner->extraCashInfoBar.Get()) : nullptr);
  for (const auto& counter : store.counters) bars.push_back(counter->extraCashInfoBar.Get());
  for (ExtraCashInfoBar* bar : bars) {
    if (!bar || bar->AreaID != AreaID) continue;
    _extraCashInfoBar.emplace_back(bar);
    bar->Refresh(true);
  }
}

int AreaManagerStaff::Level() const { return StoreLevel(AreaID, ConfigManager::CurrentStoreIndex()); }

bool AreaManagerStaff::IsNotVisible() const { return !_config || _config->IsNotVisible(); }

void AreaManagerStaff::RefreshModelState() {
  const int level = Level();
  const int maxLevel = _config ? _config->MaxLevel() : 0;
  // The pad is there only while a level is left to buy; at the top level it is switched off.
  if (TriggerArea) TriggerArea->GetObject().SetActive(level < maxLevel);
  if (Text_DiamondPrice) Text_DiamondPrice->SetText(std::to_string(_config ? _config->GetUpgradeCost() : 0));
  // The label reads one above the stored level: level 0 shows Lv1, level 2 shows Lv3.
  if (Text_Level) Text_Level->SetText(engine::Format("Lv{0}", level + 1));
  // The roots follow IsLock, while the colours and the animator follow IsNotVisible. A manager who
  // is locked yet visible therefore keeps the LockRoots but wears his own colours.
  const bool hiredForGood = _config && !_config->IsLock();
  for (const auto& root : LockRoots) root->SetActive(!hiredForGood);
  for (const auto& root : UnlockRoots) root->SetActive(hiredForGood);
  const bool visible = !IsNotVisible();
  if (areaManagerStaffEffect) visible ? areaManagerStaffEffect->SetToNormal() : areaManagerStaffEffect->SetToEffect();
  if (ModelAnimator) ModelAnimator->SetBool("HasUnlock", visible);
}

void AreaManagerStaff::OnUnlock() {
  RefreshModelState();
  // Set before CameraAnim, because AnimOnMoneyPos reads the flag to decide what to tell the bars.
  playUnlockVFX = true;
  CameraAnim();
}

void AreaManagerStaff::OnUpgrade() {
  RefreshModelState();
  playUpgradeVFX = true;
  CameraAnim();
}

void AreaManagerStaff::CameraAnim() {
  InstanceManager::Instance()->unlockManager->CameraAnim(ModelPos ? ModelPos.Get() : &GetObject(),
                                                         CameraOnManagerTimeSec);
  AnimOnMoneyPos();
}

// Tells the area's bars about the hire or upgrade and asks for a camera visit to them. It relies
// on the pending flags, which PlayPendingShows clears later.
void AreaManagerStaff::AnimOnMoneyPos() {
  std::vector<engine::Object*> cameraTrans;
  for (const auto& bar : _extraCashInfoBar) {
    if (!bar) continue;
    // With no manager at work there is nothing to celebrate, so the bar is only brought up to date
    // and gets no camera visit.
    if (IsNotVisible()) {
      bar->Refresh(false);
      continue;
    }
    cameraTrans.push_back(&bar->GetObject());
    if (playUnlockVFX) bar->OnUnlock();
    if (playUpgradeVFX) bar->OnUpgrade();
  }
  std::vector<engine::Object*> seen;
  for (engine::Object* target : cameraTrans) {
    // The same bar can be listed more than once, for instance when two couches share a money
    // spawner; the camera should visit it once.
    if (std::ranges::find(seen, target) != seen.end()) continue;
    seen.push_back(target);
    // Tested after the bars have been told, so a change they make to their own active state
    // counts.
    if (target->IsActive()) InstanceManager::Instance()->unlockManager->CameraAnim(target, CameraOnMoneyTimeSec);
  }
}

void AreaManagerStaff::RefreshExtraCashBar() {
  for (const auto& bar : _extraCashInfoBar) {
    if (bar) bar->Refresh(false);
  }
}

bool AreaManagerStaff::IsBufferOn() const {
  return Misc::RealTimer::IsAreaManagerBufferOn(ConfigManager::CurrentStoreIndex(), AreaID);
}

void AreaManagerStaff::AddBufferTimeSec(int sec) const {
  PersistenceData::Instance().AddAreaManagerBufferSeconds(ConfigManager::CurrentStoreIndex(), AreaID, sec);
}

int AreaManagerStaff::GetBufferRemainTimeSec() const {
  return engine::Saturate(Misc::RealTimer::GetRemainAreaManagerBufferTime(ConfigManager::CurrentStoreIndex(), AreaID));
}

int AreaManagerStaff::GetBufferMaxTime() const {
  return engine::Saturate(
      ValueOr(PersistenceData::Instance().CurrentStoreDataGlobal().AreaManagerBufferMaxTimeDic, AreaID));
}

void AreaManagerStaff::OnUpdate() {
  UpdateCountDown();
  PlayPendingShows();
}

void AreaManagerStaff::UpdateCountDown() {
  if (!CountDownTrans) return;
  const bool timed = _config && _config->isTempUnlock();
  // Runs on each update, so the countdown disappears by itself when the timed hire ends.
  CountDownTrans->SetActive(timed);
  if (!timed) return;
  // Taking over the camera's rotation keeps the countdown facing the screen.
  if (const auto camera = engine::Camera::Main()) CountDownTrans->SetRotation(camera->GetObject().Rotation());
  if (CountDownStr) CountDownStr->SetText(Utils::UITimeUtils::TimeFormatToMinuteSecond(GetBufferRemainTimeSec()));
  const int full = GetBufferMaxTime();
  // The cast avoids integer division: 30 of 120 seconds fills 0.25, not 0. A maximum of 0 gives an
  // empty image rather than a division by zero.
  if (CountDownImg) CountDownImg->SetFill(full > 0 ? static_cast<float>(GetBufferRemainTimeSec()) / full : 0);
}

void AreaManagerStaff::PlayPendingShows() {
  if (!(playUnlockVFX || playUpgradeVFX)) return;
  const engine::Vec3 place = ModelPos ? ModelPos->Position() : GetObject().Position();
  // The flags stay set until the stand is centred, so the effects wait for the camera and are not
  // played unseen.
  if (!IsCentredOnScreen(place)) return;
  const bool showEffects = Misc::PerformanceManager::IsMiddleOrHigh();
  // The flag is cleared even where particles are left out for performance; the sound is played
  // regardless.
  if (std::exchange(playUnlockVFX, false)) {
    if (showEffects && UnlockVFX) UnlockVFX->Play();
    SoundManager::Instance()->Play2DRandomSound(UnlockSoundName);
  }
  if (std::exchange(playUpgradeVFX, false)) {
    SoundManager::Instance()->Play2DRandomSound(UpgradeSoundName);
    if (showEffects && UpgradeVFX) UpgradeVFX->Play();
  }
}

// A stay is the player's: guests and staff who pass over the pad while he stands on it neither end it nor begin
// another, so that the offer he has turned down does not come again until he steps off and back on.
void AreaManagerStaff::OnComeOrGo(engine::Collider& other) {
  if (!PlayerIn(other)) return;
  _stayTime = 0;
  _isTrigged = false;
}

void AreaManagerStaff::OnStay(engine::Collider& other) {
  const InventoryManager* player = PlayerIn(other);
  // Steps taken on the pad pause the count but do not reset it; only entering or leaving does.
  // With a delay of 1 second and a fixed step of 0.02, the offer comes after about fifty calls at
  // rest.
  if (!player || !player->IsNotMoving()) return;
  _stayTime += engine::Time::FixedDelta();
  if (_isTrigged || _stayTime < _triggerDelayTime) return;
  // Set before the popup is sought, so one stay makes one attempt, even if there is no popup to
  // show.
  _isTrigged = true;
  if (const auto popup = AreaManagerStaffCanvas::Instance()) popup->Show(AreaID);
}

void AreaManagerStaff::OnBufferChange(int storeIndex, const std::string& areaID, bool isOn) {
  // A manager who is no longer locked is unaffected by the timer, so its changes are passed over
  // for him, as are those of other stores and areas.
  if (storeIndex != ConfigManager::CurrentStoreIndex() || areaID != AreaID || !_config || !_config->IsLock()) return;
  // Sent at both the start and the end of a timed hire; the assigner's handler updates the bonuses
  // and picks the animation or a plain refresh.
  InstanceManager::Instance()->OnAreaManagerStateChange.Emit(areaID, true);
  // Only the end of the hire goes on to the piles.
  if (isOn) return;
  for (const auto& bar : _extraCashInfoBar) {
    if (bar) bar->UpdatePilePos();
  }
}

}  // namespace Tolvane
