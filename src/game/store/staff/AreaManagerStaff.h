/*
 * Declares the stand of an area manager and the component that recolours his models.
 * AreaManagerStaffAssigner places a stand, sets its camera times and calls Init, which supplies
 * the area and the config row that the other methods depend on. After that, outside calls report
 * hires and upgrades, while the update and trigger handlers run the countdown, the effects and the
 * offer.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Collider;
class Model;
class ParticleEmitter;
}  // namespace engine

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

class AreaManagerStaffAssigner;
class ExtraCashInfoBar;
class TriggerHandler;
struct AreaManagerStaffConfig;

// Draws an area manager who is not hired in one plain substitute look, and gives him his own colours back once he is.
class AreaManagerStaffEffect final : public engine::Component {
 public:
  static void Describe(engine::Fields<AreaManagerStaffEffect>& fields);

  void SetToEffect();
  void SetToNormal();

 private:
  void Init();

  engine::Color effectMaterial = engine::Color::Named("grey");
  std::vector<engine::Ref<engine::Model>> renderers;
  // Overlay colours from before the first swap, keyed by model address; filled together with
  // renderers.
  std::map<const engine::Model*, engine::Color> originalMaterials;
  bool hasInit = false;
};

// An area manager's stand: whether he is hired, what his next level costs, the time left of a timed hire, and the
// pad on which the player who stands still is offered him.
class AreaManagerStaff final : public engine::Component {
 public:
  static void Describe(engine::Fields<AreaManagerStaff>& fields);

  static int GetLevel(const std::string& areaID, int storeIndex);
  static bool ManagerHasUnlocked(const std::string& areaID, int storeIndex);
  static bool ManagerCanUnlockOrUpgrade(const std::string& areaID, int storeIndex);

  void Init(const std::string& areaID, float triggerDelayTime, const AreaManagerStaffConfig* config,
            AreaManagerStaffAssigner& assigner);

  int Level() const;
  // Also true while there is no config row, as before Init.
  bool IsNotVisible() const;
  const AreaManagerStaffConfig* Config() const { return _config; }
  const std::string& Area() const { return AreaID; }
  // Only the bars whose AreaID matches this stand's; collected once, in Init.
  const std::vector<engine::Ref<ExtraCashInfoBar>>& Bars() const { return _extraCashInfoBar; }

  void RefreshModelState();
  void OnUnlock();
  void OnUpgrade();
  void CameraAnim();
  void AnimOnMoneyPos();
  void RefreshExtraCashBar();
  bool IsBufferOn() const;
  // Const because the seconds go to PersistenceData and nothing in the stand changes.
  void AddBufferTimeSec(int sec) const;
  int GetBufferRemainTimeSec() const;
  int GetBufferMaxTime() const;

  // Also the camera's target and the place tested for being on screen; the stand's own object
  // serves when this is unset.
  engine::Ref<engine::Object> ModelPos;
  engine::Ref<TriggerHandler> TriggerArea;
  // The assigner overwrites both camera times from the area's entry.
  float CameraOnManagerTimeSec = 2;
  float CameraOnMoneyTimeSec = 2;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnStay(engine::Collider& other);
  void OnComeOrGo(engine::Collider& other);
  void OnBufferChange(int storeIndex, const std::string& areaID, bool isOn);
  void UpdateCountDown();
  void PlayPendingShows();

  std::string UnlockSoundName = "UnlockStaff";
  std::string UpgradeSoundName = "UpgradeStaff";
  engine::Ref<engine::ParticleEmitter> UpgradeVFX;
  engine::Ref<engine::ParticleEmitter> UnlockVFX;
  std::vector<engine::Ref<engine::Object>> LockRoots;
  std::vector<engine::Ref<engine::Object>> UnlockRoots;
  engine::Ref<ui::Text> Text_DiamondPrice;
  engine::Ref<ui::Text> Text_Level;
  engine::Ref<ui::Image> Img_Diamond;
  engine::Ref<AreaManagerStaffEffect> areaManagerStaffEffect;
  engine::Ref<engine::Object> CountDownTrans;
  engine::Ref<ui::Text> CountDownStr;
  engine::Ref<ui::Image> CountDownImg;
  engine::Ref<engine::Animator> ModelAnimator;

  std::string AreaID;
  std::vector<engine::Ref<ExtraCashInfoBar>> _extraCashInfoBar;
  // True once the current stay has made its offer; reset when the player enters or leaves.
  bool _isTrigged = false;
  // Seconds the player has stood still during this stay.
  float _stayTime = 0;
  float _triggerDelayTime = 1;
  // Borrowed, not owned: the row must outlive the stand.
  const AreaManagerStaffConfig* _config = nullptr;
  engine::Ref<AreaManagerStaffAssigner> _areaManagerStaffAssigner;
  // Pending shows: set by OnUpgrade and OnUnlock, cleared when the effects are played.
  bool playUpgradeVFX = false;
  bool playUnlockVFX = false;
};

}  // namespace Tolvane
