#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/Template.h"
#include "game/data/config/UnlockConfig.h"
#include "game/gameplay/Brimwork.h"
#include "game/progression/unlocks/FocusQueue.h"

namespace Tolvane {

class CustomUnlockEvent;
class CustomUnlockEventSubEvent;
class IDtoSpriteScriptObject;
class StoreLevelUnlocker;
class Unlockable;

// Drives a store's unlock graph: puts a pad on every row that can be bought and a lock marker where one waits for a
// store level, carries out the rows that are paid, and shows the player what changed.
class UnlockManager final : public engine::Component {
 public:
  // It starts after the facilities, so that locked ones are out of the way when pads look for the ground.
  static constexpr int kOrder = 100;

  static void Describe(engine::Fields<UnlockManager>& fields);

  // The graph

  static bool IsUnlocked(const UnlockKey& row);
  static void SetUnlocked(const UnlockKey& row, bool isUnlocked);
  static bool IsOrderAllUnlocked(int branch, int order);
  static bool IsOrderAllUnlocked(const UnlockKey& row) { return IsOrderAllUnlocked(row.branch, row.order); }
  static bool IsPreUnlockConfigAllUnlocked(const UnlockConfig& row);
  static bool IsUnlockConfigConditionMet(const UnlockConfig& row);
  static UnlockConfig::Rows GetAllConditionMetAndNotUnlockedUnlockConfigs();
  static UnlockConfig::Rows GetTriggerUnlockConfigs(const UnlockConfig& row) { return row.afterUnlockConfigs; }
  static bool IsUnlockConfig_UnlockNewArea(const UnlockConfig& row);
  static bool IsUnlockConfig_UnlockStorageDoor(const UnlockConfig& row);

  // Pads and markers

  void UpdateUnlocker(bool anim);
  void UpdateUnlockerPos();
  engine::Vec3 GetUnlockerPos(const UnlockConfig& row) const;
  // A free pad that still holds the row counts.
  Unlocker* GetUnlockerByBranchOrderID(int branch, int order, const std::string& ID) const;
  // In pool order.
  std::vector<Unlocker*> ShowingUnlockers() const;
  bool IsAlreadyHasStoreLevelUnlockerInstance(const UnlockConfig& row) const;
  void OnStoreLevelChange();
  bool IsPlayerSpendingMoney() const;

  // Completion

  // A row that is already done is ignored. Without `anim` the camera stays put and new pads are there at once.
  void OnUnlock(int branch, int order, const std::string& ID, bool anim = true);
  // The row completed last in this run of the game, if any.
  static const UnlockConfig* LastUnlockConfig();
  // Like OnUnlockUpdateAfter, for listeners that outlive the scene.
  static engine::Signal<>& OnUnlockUpdateAfter_DontDestroy();

  // For developers: these complete showing pads for free.
  void UnlockNext();
  void UnlockNext10();
  void UnlockAll();
  void UnlockToBranchOrderID(int branch, int order, const std::string& ID);

  // The camera

  // Queues a look of that many seconds at a target.
  void CameraAnim(engine::Object* target, float duration) { focus.Request(target, duration); }
  // A stand-in target for a bare point, to hand to CameraAnim.
  engine::Object* ConvertPosToTransform(engine::Vec3 pos) { return &focus.AnchorAt(pos); }
  // Looks at the first few pads in turn. The second tells how long that takes.
  void CameraViewAllNextUnlock(float duration) { CameraViewAllNextUnlockWithTotalTime(duration); }
  float CameraViewAllNextUnlockWithTotalTime(float duration);

  // The pad that the player stands on, and the only one that may take money.
  engine::Ref<Unlocker> playerUsingUnlockerInstance;
  engine::Signal<> OnUnlockUpdateBefore;
  // A moment after each completed row.
  engine::Signal<> OnUnlockUpdateAfter;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  void IndexScene();
  void InitEvents() const;
  void SetUnlocker(const UnlockConfig& row, bool anim);
  Unlocker& AddUnlocker();
  void UpdateStoreLevelUnlocker(bool anim);
  StoreLevelUnlocker& AddStoreLevelUnlocker();
  engine::Vec3 GetUnlockerBasePos(const UnlockConfig& row) const;
  Unlockable& FacilityOf(const UnlockConfig& row) const;
  CustomUnlockEvent& CustomUnlockOf(const UnlockConfig& row) const;

  void PerformUnlockBehaviour(const UnlockConfig& row);
  void PerformCustomUnlock(const UnlockConfig& row);
  void InvokeUnlockUpdateAfter();
  void GrantStars(const UnlockConfig& row) const;
  engine::Object* GetCameraAnimTarget(const UnlockConfig& row);
  // The row completed, or null when no pad shows.
  const UnlockConfig* CompleteFirstPad();

  engine::Template unlockerTemplate;
  engine::Template storeLevelUnlockerTemplate;
  engine::Ref<IDtoSpriteScriptObject> UnlockIconSo;
  // Left empty, they are found in the scene.
  std::vector<engine::Ref<CustomUnlockEvent>> allCustomUnlock1Events;
  std::vector<engine::Ref<CustomUnlockEventSubEvent>> allCustomUnlock1Eventsub1Events;
  FocusQueue focus;
  int _maxPreviewCount = 3;

  std::map<std::string, engine::Ref<Unlockable>> IDtoUnlockableDic;
  std::map<std::string, engine::Ref<CustomUnlockEvent>> IDtoCustomUnlockEventDic;
  std::vector<engine::Ref<Unlocker>> unlockerInstances;
  std::vector<engine::Ref<StoreLevelUnlocker>> storeLevelUnlockerInstances;
};

}  // namespace Tolvane
