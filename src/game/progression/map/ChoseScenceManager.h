#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/util/Singleton.h"

namespace engine {
class VirtualCamera;
}

namespace Tolvane {

class ChoseSceneBase;
class ChoseSceneCanvas;

// The map of the main stores, from which the player travels between them. Its object is active only while it is seen.
class ChoseScenceManager final : public Ovra::Util::DontDestroySingleton<ChoseScenceManager> {
 public:
  // Asks the map's camera to glide to a store.
  struct CameraToStorePayload {
    int storeIdx = 0;
  };

  // The tutorial id of having travelled once.
  static constexpr char kTravelledId[] = "GoToOtherScene";

  static void Describe(engine::Fields<ChoseScenceManager>& fields);

  void Show();
  // Flies to the next store, unveils it and takes the player there.
  void ShowOnNewStoreUnlock();
  // The reveal if there is a next store that has not been shown from here, which opens it; otherwise the map.
  void ShowWayOnward();
  // A festival store is not on the map: it gets its own panel, and nothing else.
  void ActivityShow();
  void Close();
  // Leaves the topmost of the map's screens. False when there is none, or a journey has begun.
  bool StepBack();
  void GoToSelectScene();

  bool IsOpen() const { return _isOpen || _isNewStoreUnlockOpen; }

  engine::Ref<ChoseSceneCanvas> choseSceneCanvas;

 private:
  void OnWake() override;
  void OnUpdate() override;

  void CoverTheStore();
  void SetStoreControlsEnabled(bool enabled) const;
  void SetMainMapActive(bool active) const;
  void ResetStoreModelInfo() const;
  void FlyTo(int storeIdx) const;
  engine::Routine RevealNextStore();

  void BeginTouch(engine::Vec2 finger);
  void MoveTouch(engine::Vec2 finger);
  void EndTouch(engine::Vec2 finger);
  void Slide();
  // Where the camera goes when the ground is pulled that many pixels.
  engine::Vec3 Pulled(engine::Vec3 from, engine::Vec2 pixels) const;
  void KeepCameraInBounds() const;

  // The camera's local position, by store index.
  std::vector<engine::Vec3> SceneCameraPos;
  // A reveal zooms to this lens size.
  float NewStoreCameraY = 2;
  float NewStoreDelayTime = 1;
  float GoToScenceDelayTime = 3;
  std::string UnlockNewStoreSound = "UnlockNewStore";
  // The share of its speed that a slide keeps after one second.
  float Inertia = 0.95f;
  float MoveLerpSpeed = 0.5f;
  float SlideSpeed = 2;
  // A finger that has moved for less time than this is still a tap.
  float SlideDelayTime = 0.1f;
  engine::Ref<engine::Object> Vcamera;
  float _minX = -10;
  float _maxX = 10;
  float _minZ = -10;
  float _maxZ = 10;
  std::vector<engine::Ref<engine::Object>> activityModeDisableObjects;

  // By store index.
  std::vector<engine::Ref<ChoseSceneBase>> _choseScenes;
  engine::Ref<engine::VirtualCamera> VirtualCamera;
  float OriginOrthographicSize = 0;
  bool _isOpen = false;
  bool _isNewStoreUnlockOpen = false;
  int _selectIdx = 0;

  // The touch that opened the map, or one that came down on a button, is not the map's.
  bool ownsTouch = false;
  bool _isMove = false;
  float _pressTime = 0;
  float _curRate = 0;  // metres to the pixel
  engine::Vec2 _moveStartScreenPos;
  engine::Vec2 _targetMoveScreenPos;
  engine::Vec3 _oldCameraPos;
  engine::Vec2 _slideDir{0};  // pixels a second
};

}  // namespace Tolvane
