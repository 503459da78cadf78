/*
 * Opens the map over the running store, lets the player drag it and tap a store, and starts the
 * journey there. The plain map and the reveal of a new store both begin in CoverTheStore, and two
 * flags tell them apart. A tap opens the canvas for that store; when its loading cover has faded
 * in, the canvas emits OnChangeSceneAction, and GoToSelectScene picks the target, saves and
 * switches scenes. In a reveal a routine takes the place of the tap, and touches are ignored.
 */
#include "game/progression/map/ChoseScenceManager.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/interface/sound/SoundManager.h"
#include "game/progression/map/ChoseSceneBase.h"
#include "game/progression/map/ChoseSceneCanvas.h"
#include "game/progression/map/StoreChain.h"
#include "game/progression/map/StoreNames.h"
#include "game/progression/offline/OfflineRewardPanel.h"
#include "game/services/cloud_save/OnSwitchSceneLoad.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

using engine::Time;
using engine::Vec2;
using engine::Vec3;

constexpr float kTapReach = 1000;

// The ray meets only the tappable layer. Locked markers are kept on another one, so a tap on them
// gives null, as does a tap on bare ground.
const ChoseSceneBase* MarkerAt(Vec2 pixel) {
  const engine::Ray ray = engine::Camera::Main()->ScreenRay(pixel);
  const engine::LayerMask markers = engine::CollisionLayer::Named(ChoseSceneBase::kTappableLayer).Mask();
  const auto hit = engine::Physics::Instance().Raycast(ray.origin, ray.direction, kTapReach, markers);
  return hit ? hit->collider->GetObject().Get<ChoseSceneBase>() : nullptr;
}

}  // namespace

void ChoseScenceManager::Describe(engine::Fields<ChoseScenceManager>& fields) {
  ENGINE_FIELDS(fields, choseSceneCanvas, Vcamera, activityModeDisableObjects, SceneCameraPos, NewStoreCameraY,
                NewStoreDelayTime, GoToScenceDelayTime, UnlockNewStoreSound);
  ENGINE_FIELDS(fields, Inertia, MoveLerpSpeed, SlideSpeed, SlideDelayTime, _minX, _maxX, _minZ, _maxZ);
}
ENGINE_REGISTER(ChoseScenceManager);

void ChoseScenceManager::OnWake() {
  DontDestroySingleton::OnWake();
  choseSceneCanvas->CloseAllBtn->onClick.Add(*this, &ChoseScenceManager::Close);
  choseSceneCanvas->OnChangeSceneAction.Add(*this, &ChoseScenceManager::GoToSelectScene);
  // Markers are stored in the order the search finds them and later looked up by store index, so
  // the two orders must agree.
  for (auto* marker : GetObject().GetAllInChildren<ChoseSceneBase>()) _choseScenes.emplace_back(marker);
  VirtualCamera = Vcamera->Require<engine::VirtualCamera>();
  // Remembered before a reveal zooms the lens, so that CoverTheStore can undo the zoom.
  OriginOrthographicSize = VirtualCamera->lens.orthographicSize;
  engine::EventBus::Subscribe<CameraToStorePayload>(
      *this, [this](const CameraToStorePayload& request) { FlyTo(request.storeIdx); });
  GetObject().SetActive(false);
}

void ChoseScenceManager::Show() {
  if (IsOpen()) return;
  if (choseSceneCanvas->offlineRewardPanel->IsTutorialRebirthOpen()) {
    TutorialCommonTrigger::PublishNotSave("OpenChoseSceneAndCouldRebirth");
  }
  _isOpen = true;
  CoverTheStore();
}

void ChoseScenceManager::ShowOnNewStoreUnlock() {
  // A second call during a reveal does nothing. The flag is set before CoverTheStore, which reads
  // it to hide the close button.
  if (std::exchange(_isNewStoreUnlockOpen, true)) return;
  CoverTheStore();
  StartRoutine(RevealNextStore());
}

void ChoseScenceManager::ShowWayOnward() {
  // A reference into the save, so setting it below marks the current store's record directly. Once
  // it is set, the test skips UnlockStoreAfter and the plain map opens.
  bool& isRevealed = PersistenceData::Instance().CurrentStoreDataGlobal().isUnlockNextStore;
  if (isRevealed || !UnlockStoreAfter(ConfigManager::CurrentStoreIndex())) return Show();
  isRevealed = true;
  ShowOnNewStoreUnlock();
}

// Leaves _isOpen false, so OnUpdate neither drags nor slides the camera behind the panel.
void ChoseScenceManager::ActivityShow() {
  SetMainMapActive(false);
  _selectIdx = ConfigManager::CurrentStoreIndex();
  GetObject().SetActive(true);
  choseSceneCanvas->CloseAllBtn->GetObject().SetActive(false);
  UIJoystick::Flags().EnableForScene = false;
  choseSceneCanvas->Show(_selectIdx);
}

void ChoseScenceManager::Close() {
  // After a rebirth the store has to be reloaded, so the map cannot be closed until
  // GoToSelectScene has taken the flag.
  if (!IsOpen() || choseSceneCanvas->isRebirthClicked) return;
  choseSceneCanvas->Close();
  choseSceneCanvas->CloseAllBtn->GetObject().SetActive(false);
  _isOpen = _isNewStoreUnlockOpen = false;
  GetObject().SetActive(false);
  SetStoreControlsEnabled(true);
}

bool ChoseScenceManager::StepBack() {
  // A reveal or a loading cover cannot be backed out of. Otherwise the store's panel goes first
  // and the map with the next step.
  if (_isNewStoreUnlockOpen || choseSceneCanvas->IsLoading()) return false;
  if (choseSceneCanvas->StepBack()) return true;
  if (!_isOpen) return false;
  Close();
  return true;
}

void ChoseScenceManager::GoToSelectScene() {
  const int target = _isNewStoreUnlockOpen ? ConfigManager::NextStoreIndex() : _selectIdx;
  // Cleared here because Close refuses to run while it is set. It also decides the case of the
  // current store: with store 2 current and selected, a plain choice just closes the map, but a
  // rebirth loads store 2 again.
  const bool isReborn = std::exchange(choseSceneCanvas->isRebirthClicked, false);
  if (target == ConfigManager::CurrentStoreIndex() && !isReborn) return Close();
  TutorialCommonTrigger::PublishAndSave(kTravelledId);
  // Saved before the switch, so that what was done in this store is kept.
  PersistenceData::Instance().Save(PersistenceData::OnSaveState::OnSwitchScene);
  tween::KillAll();
  OnSwitchSceneLoad::SwitchTo(ConfigManager::LevelMapperConfigDatabase().GetLevelMapperConfig(target));
}

void ChoseScenceManager::CoverTheStore() {
  choseSceneCanvas->InternalHide();
  choseSceneCanvas->CloseAllBtn->GetObject().SetActive(!_isNewStoreUnlockOpen);
  Vcamera->SetLocalPosition(SceneCameraPos.at(ConfigManager::CurrentStoreIndex()));
  VirtualCamera->lens.orthographicSize = OriginOrthographicSize;
  // A finger still down from the press that opened the map must not drag it, and a glide left from
  // the last visit must not go on.
  ownsTouch = false;
  _slideDir = Vec2(0);
  SetMainMapActive(true);
  GetObject().SetActive(true);
  // Also undoes the mark of the current store from an earlier visit, since the player may have
  // travelled since.
  ResetStoreModelInfo();
  SetStoreControlsEnabled(false);
}

void ChoseScenceManager::SetStoreControlsEnabled(bool enabled) const {
  UIJoystick::Flags().EnableForScene = enabled;
  UIManager::Instance()->SetCoveredBy(*this, !enabled);
  UIManager::Instance()->EnableTutorialUI(enabled);
}

void ChoseScenceManager::SetMainMapActive(bool active) const {
  for (const auto& part : activityModeDisableObjects) part->SetActive(active);
}

void ChoseScenceManager::ResetStoreModelInfo() const {
  PersistenceData& save = PersistenceData::Instance();
  for (int order = 0; order < std::ssize(_choseScenes); ++order) {
    // The try is inside the loop, so a store without a configuration, name or marker is logged and
    // the others still get their labels.
    try {
      const int store = ConfigManager::LevelMapperConfigDatabase().GetLevelIDByOrderID(LevelMode::Main, order);
      ChoseSceneBase& marker = *_choseScenes.at(store);
      marker.SetInfo(StoreName(store), save.GetStoreDataGlobalByIdx(store).StoreLevel(), StoreCountry(store), store);
      marker.SetChoseSceneBase(save.IsSceneLocked(store));
      // Has to follow SetInfo, which puts back the ordinary name and pictures.
      if (store == ConfigManager::CurrentStoreIndex()) marker.SetAsCurrentStore();
    } catch (const std::exception& error) {
      Debug::LogException(error, &GetObject());
    }
  }
}

void ChoseScenceManager::FlyTo(int storeIdx) const {
  // An index without a camera position throws here instead of sending the camera somewhere
  // undefined.
  tween::MoveLocal(*Vcamera, SceneCameraPos.at(storeIdx), NewStoreDelayTime);
}

engine::Routine ChoseScenceManager::RevealNextStore() {
  const int next = ConfigManager::CurrentStoreIndex() + 1;
  const engine::Ref<ChoseSceneBase> marker = _choseScenes.at(next);
  // ShowWayOnward has already unlocked the store in the save, so its marker would appear open. It
  // is locked again in looks only, to have something to unveil.
  marker->SetChoseSceneBase(true);
  SoundManager::Instance()->Play2DRandomSound(UnlockNewStoreSound);
  FlyTo(next);
  tween::Float(*this, OriginOrthographicSize, NewStoreCameraY, NewStoreDelayTime,
               [this](float size) { VirtualCamera->lens.orthographicSize = size; });
  // The flight and the zoom both last this long, so the effect starts when the camera has arrived.
  // With the default times the pauses add up to 1 + 1.5 + 3 = 5.5 seconds.
  co_await engine::Seconds(NewStoreDelayTime);
  co_await marker->PlayUnlockVfx();
  co_await engine::Seconds(GoToScenceDelayTime);
  // A level-up whose stars were still in the air belongs to the store that is being left.
  co_await engine::Until([] { return !PopPanelManager::Instance()->AnyPopPanelOpen(); });
  TutorialCommonTrigger::PublishAndSave(kTravelledId);
  // Only starts the loading cover; the switch itself follows from the event sent when that cover
  // is opaque.
  choseSceneCanvas->OnChangeScene();
}

void ChoseScenceManager::OnUpdate() {
  // Only the plain map with no store panel over it reacts to touches.
  if (!_isOpen || _isNewStoreUnlockOpen || choseSceneCanvas->IsShowing()) return;
  const engine::Input& input = engine::Input::Instance();
  const Vec2 finger = input.PointerPosition();
  if (input.PointerDown()) {
    BeginTouch(finger);
  } else if (!ownsTouch) {
    Slide();
  } else if (input.PointerHeld()) {
    MoveTouch(finger);
  } else {
    ownsTouch = false;
    // A touch that the system cancelled ends the drag but does not count as a tap.
    if (input.PointerUp() && !input.PointerCancelled()) EndTouch(finger);
  }
  KeepCameraInBounds();
}

void ChoseScenceManager::BeginTouch(Vec2 finger) {
  const engine::Camera* camera = engine::Camera::Main();
  ownsTouch = camera && ui::Raycast(finger).empty();
  if (!ownsTouch) return;
  // The world distance of one pixel depends on the lens size and the screen, so it is measured
  // anew for each touch.
  _curRate = engine::Distance(camera->ScreenToWorld({0, 0, 0}), camera->ScreenToWorld({0, 1, 0}));
  _moveStartScreenPos = _targetMoveScreenPos = finger;
  _oldCameraPos = Vcamera->LocalPosition();
  _pressTime = 0;
  _isMove = false;
}

void ChoseScenceManager::MoveTouch(Vec2 finger) {
  // Without elapsed time the speed below would divide by zero. Frames in which the finger rests
  // add nothing to _pressTime either.
  if (finger == _targetMoveScreenPos || Time::Delta() == 0) return;
  _pressTime += Time::Delta();
  // The finger's speed, kept for the glide after release. For example, 10 pixels in 0.02 seconds
  // at a SlideSpeed of 2 give 1000 pixels a second.
  _slideDir = (finger - _targetMoveScreenPos) / Time::Delta() * SlideSpeed;
  _targetMoveScreenPos = finger;
  if (_pressTime <= SlideDelayTime) return;
  const Vec2 pull = finger - _moveStartScreenPos;
  // More than one pixel from the start makes this a drag, and EndTouch will then not open a store.
  if (glm::dot(pull, pull) > 1) _isMove = true;
  // The goal is worked out from where the camera stood when the touch began, so errors do not add
  // up. At a MoveLerpSpeed of 0.5 each moving frame covers half of what is left.
  Vcamera->SetLocalPosition(engine::Lerp(Vcamera->LocalPosition(), Pulled(_oldCameraPos, pull), MoveLerpSpeed));
}

void ChoseScenceManager::EndTouch(Vec2 finger) {
  // After a drag _slideDir is kept, and Slide carries the map on from the next frame. A tap clears
  // it, as a tiny movement may have left some speed.
  if (_isMove) return;
  _slideDir = Vec2(0);
  const ChoseSceneBase* marker = MarkerAt(finger);
  if (!marker) return;
  _selectIdx = marker->Idx();
  choseSceneCanvas->Show(_selectIdx);
  PlayClickFeedback();
}

void ChoseScenceManager::Slide() {
  // The power makes the slowing independent of the frame rate: with Inertia at 0.95, a speed of
  // 1000 is 950 after one second, however many frames that took.
  _slideDir *= std::pow(Inertia, Time::Delta());
  // The decay alone would never reach zero, so the glide stops below one pixel a second.
  if (glm::length(_slideDir) < 1) _slideDir = Vec2(0);
  Vcamera->SetLocalPosition(Pulled(Vcamera->LocalPosition(), _slideDir * Time::Delta()));
}

// Seen at a slant, the ground is foreshortened up the screen.
Vec3 ChoseScenceManager::Pulled(Vec3 from, Vec2 pixels) const {
  // At a pitch of 30 degrees the sine is 0.5, so 10 pixels up the screen count as 20 along the
  // ground. The camera must look down at some angle, as a pitch of zero would divide by zero.
  const float foreshortening = std::sin(Vcamera->Euler().x * engine::kDegreesToRadians);
  // Subtracted because the camera moves against the finger, which makes the ground follow it. The
  // height stays as it is.
  return from - Vec3(pixels.x, 0, pixels.y / foreshortening) * _curRate;
}

void ChoseScenceManager::KeepCameraInBounds() const {
  const Vec3 at = Vcamera->LocalPosition();
  // Runs after drags and glides alike, so neither can leave the map. Each minimum must not exceed
  // its maximum, which std::clamp requires.
  Vcamera->SetLocalPosition({std::clamp(at.x, _minX, _maxX), at.y, std::clamp(at.z, _minZ, _maxZ)});
}

}  // namespace Tolvane
