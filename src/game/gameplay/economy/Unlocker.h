#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/data/config/UnlockConfig.h"
#include "game/data/persistence/SceneData.h"
#include "game/gameplay/stations/StationRoles.h"
#include "game/tutorial/IdentityTransform.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Tolvane {
class UnlockManager;
class UnlockerEffect;
class UseGemUnlockPanel;
}  // namespace Tolvane

namespace Tolvane::Brimwork::Interactables {

// The pad on the floor that the player pays money, and for some rows goods, into. The unlock manager pools pads and
// binds each to a row; what has been paid is kept in the store's save.
class Unlocker final : public engine::Component, public IInventoryCollector {
 public:
  static void Describe(engine::Fields<Unlocker>& fields);

  void SetUnlockConfig(const UnlockConfig& row);
  void SetUnlockImg(ui::Sprite sprite);
  // How a pad pictures something that it asks for: cash as the notes of the store being played.
  static ui::Sprite IconOf(const PickableDefinition& kind);
  void SetDescription(const std::string& key);
  // Starts over at that price.
  void SetRequiredResource(int price);
  // Sets what has been paid and stops a running count. The saved record is the caller's to change.
  void SetCollectedResource(int paid);

  // With animation the pad stays unseen until the camera has centred on it.
  void ShowWhenCameraFocus(bool doAnim);
  void Hide(bool doAnim);
  void UpdatePos();

  int branch() const { return Row().branch; }
  int order() const { return Row().order; }
  const std::string& ID() const { return Row().ID; }
  // What has been paid and delivered to every pad of this store.
  static decltype(sceneData::BranchOrderIDToConfigSaveDataDic)& BranchOrderIDToConfigSaveDataDic();
  int RequiredResource() const { return _requiredResource; }
  int CollectedResource() const { return _collectedResource; }
  // From 0 to 1; a row without a price is fully paid.
  float GetProgress() const;
  bool IsPlayerSpendingMoney() const { return _spendingTween.IsActive(); }

  bool UnlockNeedPickable() const { return unlockConfig && unlockConfig->HasRequiredPickables(); }
  // These take one of RequiredPickableDefinitions. Amounts go by name, since a row may name a kind the store lacks.
  int RequiredAmount(const PickableDefinition& kind) const;
  int DeliveredAmount(const PickableDefinition& kind) const;
  int MissingAmount(const PickableDefinition& kind) const;

  bool CanPerformUnlock() const { return _collectedResource >= _requiredResource && IsFullIfLimited(); }
  void PerformUnlock();
  void DebugInvokeUnlockEvents();

  int GetRequiredPickableDefinition(KindBuffer results) const override;
  void CollectFromInventory(Pickable& item) override;
  float CollectingFromInventoryInterval() const override { return _CollectingFromInventoryInterval; }
  InventoryCollectorAmountLimitType AmountLimitType() const override { return _AmountLimitType; }
  bool IsFullIfLimited() const override { return MissingKinds().empty(); }

  // The store's cash; its variable is the wallet.
  engine::Ref<PickableDefinition> _neededResource;
  engine::Ref<UnlockManager> unlockManager;
  const UnlockConfig* unlockConfig = nullptr;
  std::vector<engine::Ref<PickableDefinition>> RequiredPickableDefinitions;
  // Hidden, and free to be bound to another row.
  bool avaliable = false;
  engine::Signal<int /*branch*/, int /*order*/, const std::string& /*ID*/> _onUnlockedWithBranchOrderID;

 private:
  // The money and the first two kinds of goods.
  static constexpr int kSlots = 3;
  template <class T>
  using PerSlot = std::array<engine::Ref<T>, kSlots>;

  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void TakePlayer(const engine::Object& body);

  const UnlockConfig& Row() const;
  bool IsInUse() const;
  std::vector<engine::Ref<PickableDefinition>> MissingKinds() const;
  void FindRequiredKinds();

  engine::Routine CheckInventory();
  bool IsPlayerReadyToPay() const;
  void SpendMoney(int value);
  void StopSpending() const { _spendingTween.Kill(); }
  void ForgetPlayer();
  void ReportSpending();
  void RaiseUnlocked();
  void StartOver();

  bool IsPlayerStuck() const;
  void UpdateGemPanel();

  void ShowProgress();
  void ShowSlot(int slot, const PickableDefinition& kind, int missing, const std::string& text);
  void PlayShowAnimation();
  void AnnounceShown();
  void BecomeAvailable();

  engine::ActionList _onUnlocked;
  engine::Ref<engine::Object> normalObject;
  engine::Ref<ui::Text> _resourceCountText;
  engine::Ref<ui::Text> _description1Text;
  engine::Ref<ui::Image> _progressBar;
  engine::Ref<ui::Image> _unlockImg;
  engine::Ref<ui::Image> _currencyImg;
  engine::Ref<engine::Object> needPickableObject;
  engine::Ref<ui::Text> _description2Text;
  PerSlot<engine::Object> needPickableImgAndTextParents;
  PerSlot<ui::Image> needPickableImgs;
  PerSlot<ui::Text> needPickableTexts;
  PerSlot<engine::Object> needPickableTicks;
  engine::Ref<UnlockerEffect> _unlockerEffect;
  engine::Ref<IdentityTransform> identityTransform;
  engine::Ref<engine::Object> inventoryCollectingZone;

  Ease _spendingSpeedCurve = Ease::Linear;
  // Seconds for a whole price.
  float _spendingSpeed = 1;
  std::string _showSound = "UnlockerShow";
  Ease _showAnimCurve = Ease::OutBack;
  float _showAnimDuration = 0.5f;
  float _showAnimDelay = 0.5f;
  Ease _hideAnimCurve = Ease::InBack;
  float _hideAnimDuration = 0.5f;
  bool _workMultipleTimes = false;
  // The square of how far past the point of entry the player must stand, so that brushing a pad costs nothing.
  float TriggerDistance = 0.2f;
  // How long a player stands still on the pad before its count starts: a thumb lifted for a moment on the way across
  // does not pay.
  float settleSeconds = 0.4f;
  float _CollectingFromInventoryInterval = 0.1f;
  InventoryCollectorAmountLimitType _AmountLimitType = InventoryCollectorAmountLimitType::Limited;

  int _requiredResource = 0;
  int _collectedResource = 0;
  int _OnEnterCollectedResource = 0;
  engine::Vec3 OnEnterPosition;
  // He was not standing still as the pad took him.
  bool walkedOn = false;
  engine::Ref<InventoryManager> _inventoryManager;
  engine::Ref<Economy::ResourceSpender> _resourceSpender;
  engine::Ref<UseGemUnlockPanel> useGemUnlockPanel;
  tween::Tween _spendingTween;
  engine::Task _cor;
  int _spendTotalInShort = 0;
  float _lastSpendTime = 0;
  bool playOnCameraFocusShow = false;
  bool isHidden = false;
};

}  // namespace Tolvane::Brimwork::Interactables
