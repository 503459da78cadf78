/*
 * A pad takes money, and for some rows goods, from the player on it, then raises its unlock events
 * and hides or starts over. SetUnlockConfig must run first: it loads the row and what the save
 * says was paid. Trigger contact claims the player slot in unlockManager, a routine waits until he
 * is ready, and a tween then feeds SpendMoney, while goods arrive through CollectFromInventory.
 * Both paths save the new total, redraw through ShowProgress and call PerformUnlock once
 * CanPerformUnlock allows it. ForgetPlayer drops the claim when he leaves or the pad hides.
 */
#include "game/gameplay/economy/Unlocker.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/variables/IntVariable.h"
#include "game/gameplay/TagsAndLayers.h"
#include "game/gameplay/actors/Standing.h"
#include "game/gameplay/economy/ResourceSpender.h"
#include "game/gameplay/helpers/TweenHelper.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/gameplay/zones/InventoryCollectingZone.h"
#include "game/interface/sound/SoundManager.h"
#include "game/progression/unlocks/FocusQueue.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/progression/unlocks/UnlockerEffect.h"
#include "game/progression/unlocks/UseGemUnlockPanel.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/tutorial/TutorialUnlockerShowerPayload.h"
#include "game/util/NumberToString.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane::Brimwork::Interactables {
namespace {

// The least step onto a pad, and the part round its middle where that step is enough, in metres.
constexpr float kLeastStep = 0.1f;
constexpr float kMiddleRadius = 0.4f;
// Seen from above and in front, a standing player's figure covers the floor about this far beyond his feet: standing
// this much nearer the camera than a pad's middle, he is drawn over it.
constexpr float kFigureReach = 1.2f;
constexpr float kQuietSecondsBeforeReport = 0.5f;
// The time that a lock marker needs to clear the spot.
constexpr float kMarkerSeconds = 1.5f;
// Keeps a pad that is leaving above the next one on the same spot.
constexpr float kLeavingLift = 0.01f;

// Both parts are needed: the inventory tells when he can pay and which goods he carries, and the
// spender takes the money and throws the goods.
bool IsPayer(const engine::Object& body) { return body.Get<InventoryManager>() && body.Get<ResourceSpender>(); }

// Along the floor, towards where the camera stands.
engine::Vec3 TowardsCamera() {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  const engine::Vec3 ahead = camera ? engine::Normalized(engine::Flat(camera->GetObject().Forward())) : engine::Vec3{};
  // A camera that looks straight down has no direction along the floor. World backwards then
  // stands in, as it does without a camera, so the result is not zero.
  return engine::SquaredLength(ahead) > 0 ? -ahead : -engine::kForward;
}

// How far a player at `feet` stands from the spots where his figure covers the middle, `reach` long towards the camera.
float FromCoveringSpots(engine::Vec3 feet, engine::Vec3 middle, float reach) {
  const engine::Vec3 towards = TowardsCamera();
  const engine::Vec3 offset = engine::Flat(feet - middle);
  // The clamp makes this the distance to a line segment. With a reach of 1.2, a player 1.5 towards
  // the camera is measured from the point at 1.2 and gets 0.3; one 0.5 behind the middle is
  // measured from the middle and gets 0.5.
  const float along = std::clamp(glm::dot(offset, towards), 0.f, reach);
  return engine::Distance(offset, towards * along);
}

}  // namespace

void Unlocker::Describe(engine::Fields<Unlocker>& fields) {
  ENGINE_FIELDS(fields, _onUnlocked, normalObject, _resourceCountText, _description1Text, _progressBar, _unlockImg,
                _currencyImg, needPickableObject, _description2Text, needPickableImgAndTextParents, needPickableImgs,
                needPickableTexts, needPickableTicks, _unlockerEffect, identityTransform, inventoryCollectingZone);
  ENGINE_FIELDS(fields, _neededResource, _spendingSpeedCurve, _spendingSpeed, _showSound, _showAnimCurve,
                _showAnimDuration, _showAnimDelay, _hideAnimCurve, _hideAnimDuration, _workMultipleTimes,
                TriggerDistance, settleSeconds, _CollectingFromInventoryInterval, _AmountLimitType);
}
ENGINE_REGISTER(Unlocker);

void Unlocker::OnWake() { engine::SetCollisionLayer(GetObject(), kDetectZoneLayer); }

// If the world has no such panel, OnUpdate skips the gem offer.
void Unlocker::OnStart() { useGemUnlockPanel = engine::World::Instance().FindFirst<UseGemUnlockPanel>(); }

void Unlocker::OnUpdate() {
  ReportSpending();
  if (playOnCameraFocusShow && IsCentredOnScreen(GetObject().Position())) PlayShowAnimation();
  if (useGemUnlockPanel) UpdateGemPanel();
}

const UnlockConfig& Unlocker::Row() const {
  if (!unlockConfig) throw engine::InvalidOperation(ToString() + " shows no row");
  return *unlockConfig;
}

decltype(sceneData::BranchOrderIDToConfigSaveDataDic)& Unlocker::BranchOrderIDToConfigSaveDataDic() {
  return PersistenceData::Instance().SceneData.BranchOrderIDToConfigSaveDataDic;
}

// The claim is a single slot in unlockManager, so a pad counts as unused while the slot names
// another one.
bool Unlocker::IsInUse() const { return unlockManager && unlockManager->playerUsingUnlockerInstance == this; }

// The row

void Unlocker::SetUnlockConfig(const UnlockConfig& row) {
  // The row is kept by address, so it must outlive its use here.
  unlockConfig = &row;
  _cor.Stop();
  // The kinds must be known before the amounts are set, since setting an amount redraws the goods
  // slots from them.
  FindRequiredKinds();
  SetRequiredResource(row.GetPriceWithRebirthRate());
  // SetRequiredResource has just put the paid amount back to zero, so the saved one has to follow
  // it.
  SetCollectedResource(PersistenceData::Instance().GetUnlockerHasSpendMoney(row));
  SetDescription(row.Desc);
  identityTransform->SetID(engine::Format("{0}_{1}_{2}", row.branch, row.order, row.ID));

  normalObject->SetActive(!UnlockNeedPickable());
  needPickableObject->SetActive(UnlockNeedPickable());
  inventoryCollectingZone->SetActive(UnlockNeedPickable());
  inventoryCollectingZone->Require<InventoryCollectingZone>().Reset();
}

void Unlocker::FindRequiredKinds() {
  const auto& sold = InstanceManager::Instance()->currentStoreAllPickableDefinitions;
  RequiredPickableDefinitions.clear();
  for (const std::string& name : Row().RequiredPickableNames) {
    const auto kind = std::ranges::find(sold, name, &PickableDefinition::Name);
    // A name that the store does not sell is left out, so places in this list can differ from
    // those in the row.
    if (kind != sold.end()) RequiredPickableDefinitions.push_back(*kind);
  }
}

void Unlocker::SetUnlockImg(ui::Sprite sprite) { _unlockImg->SetSprite(std::move(sprite)); }

void Unlocker::SetDescription(const std::string& key) {
  const std::string description = TranslateUtil::GetTranslationByKey(key);
  _description1Text->SetText(description);
  _description2Text->SetText(description);
}

void Unlocker::SetRequiredResource(int price) {
  _requiredResource = price;
  _currencyImg->SetSprite(InstanceManager::Instance()->GetCurrentStoreCurrencyIcons().SmallIcon);
  SetCollectedResource(0);
}

void Unlocker::SetCollectedResource(int paid) {
  // A count still running was planned from the old amount, so it stops before the amount changes.
  StopSpending();
  _collectedResource = paid;
  ShowProgress();
}

float Unlocker::GetProgress() const {
  // A price of zero or less counts as fully paid, which also avoids a division by zero. 30 paid of
  // 120 gives 0.25.
  return _requiredResource > 0 ? static_cast<float>(_collectedResource) / static_cast<float>(_requiredResource) : 1;
}

// Goods

int Unlocker::RequiredAmount(const PickableDefinition& kind) const {
  const std::vector<std::string>& names = Row().RequiredPickableNames;
  // The place is looked up in the row, where names and amounts run in parallel. With names A, B
  // and C and B not sold, C is second among the filtered kinds, yet its amount is at index 2.
  return Row().RequiredPickableAmounts.at(std::ranges::find(names, kind.Name()) - names.begin());
}

int Unlocker::DeliveredAmount(const PickableDefinition& kind) const {
  return PersistenceData::Instance().GetUnlockerPickableHasCollectNum(Row(), kind.Name());
}

int Unlocker::MissingAmount(const PickableDefinition& kind) const {
  return std::max(0, RequiredAmount(kind) - DeliveredAmount(kind));
}

std::vector<engine::Ref<PickableDefinition>> Unlocker::MissingKinds() const {
  auto kinds = RequiredPickableDefinitions;
  std::erase_if(kinds, [this](const auto& kind) { return MissingAmount(*kind) == 0; });
  return kinds;
}

int Unlocker::GetRequiredPickableDefinition(KindBuffer results) const {
  // Cleared first, so that a pad not in use leaves no stale kinds in the caller's buffer.
  std::ranges::fill(results, nullptr);
  return IsInUse() ? WriteKinds(results, MissingKinds()) : 0;
}

void Unlocker::CollectFromInventory(Pickable& item) {
  if (!IsInUse()) return;
  TutorialCommonTrigger::PublishAndSave("UnlockerPickableCollected");
  const PickableDefinition& kind = item.Definition();
  // Delivered goods are counted in the save alone, so it is raised before ShowProgress reads it.
  // The throw must come before PerformUnlock, which may hide the pad and so clear
  // _resourceSpender.
  PersistenceData::Instance().SetUnlockerPickableHasCollectNum(Row(), kind.Name(), DeliveredAmount(kind) + 1);
  _resourceSpender->Throw(item, GetObject());
  ShowProgress();
  if (CanPerformUnlock()) PerformUnlock();
}

// Paying

void Unlocker::OnTriggerEnter(engine::Collider& other) {
  if (isHidden || !unlockManager || IsInUse()) return;
  // Another pad holds the player, so this one's collecting zone goes off. OnTriggerStay turns it
  // on again if the slot comes free while he is still here.
  if (unlockManager->playerUsingUnlockerInstance) return inventoryCollectingZone->SetActive(false);
  inventoryCollectingZone->SetActive(UnlockNeedPickable());
  if (IsPayer(other.GetObject())) TakePlayer(other.GetObject());
}

// Pads can lie so close that a player walking from one onto the next stands on both for a moment, and the first one
// holds him then. Once it lets him go, the pad that he still stands on takes him as if he had just stepped onto it.
void Unlocker::OnTriggerStay(engine::Collider& other) {
  if (isHidden || !unlockManager || IsInUse() || unlockManager->playerUsingUnlockerInstance) return;
  if (!IsPayer(other.GetObject())) return;
  inventoryCollectingZone->SetActive(UnlockNeedPickable());
  TakePlayer(other.GetObject());
}

void Unlocker::TakePlayer(const engine::Object& body) {
  unlockManager->playerUsingUnlockerInstance = this;
  OnEnterPosition = body.Position();
  _OnEnterCollectedResource = _collectedResource;
  _inventoryManager = body.Get<InventoryManager>();
  _resourceSpender = body.Get<ResourceSpender>();
  // False when he was already standing still or could not interact; IsPlayerReadyToPay then asks
  // him for a further step.
  walkedOn = _inventoryManager->IsInteractable() && !Standing::HasStood(body, 0);
  _cor = StartRoutine(CheckInventory());
}

void Unlocker::OnTriggerExit(engine::Collider& other) {
  if (IsPayer(other.GetObject())) ForgetPlayer();
}

void Unlocker::ForgetPlayer() {
  // The player may leave this pad while another one holds him, and that claim must stay.
  if (IsInUse()) unlockManager->playerUsingUnlockerInstance = nullptr;
  // The count and the waiting routine use the two pointers cleared below, so both stop first.
  StopSpending();
  _cor.Stop();
  _inventoryManager = nullptr;
  _resourceSpender = nullptr;
}

engine::Routine Unlocker::CheckInventory() {
  co_await engine::Until([this] { return IsPlayerReadyToPay(); });
  // The count is planned from the wallet as it is once the wait ends. It hands SpendMoney running
  // totals, not steps.
  _spendingTween = TweenHelper::SpendResource(*this, _requiredResource, _collectedResource,
                                              _neededResource->Variable->RuntimeValue(), _spendingSpeed,
                                              _spendingSpeedCurve, [this](int value) { SpendMoney(value); });
}

// A player who walked onto a pad means to pay wherever he stops on it, its rim and its name included. One who was
// standing still as it took him (he woke up on it, had it laid under his feet, or stood on it when a neighbour let him
// go) pays once he steps further onto it: a short step is enough near its middle, or where his figure is drawn over
// it, and on its rim it takes the full step.
bool Unlocker::IsPlayerReadyToPay() const {
  if (!_inventoryManager->IsInteractable()) return false;
  if (!Standing::HasStood(_inventoryManager->GetObject(), settleSeconds)) return false;
  if (walkedOn) return true;
  const engine::Vec3 at = _inventoryManager->GetObject().Position();
  const float moved = engine::SquaredDistance(at, OnEnterPosition);
  const float scale = GetObject().WorldScale().x;
  const float fromMiddle = FromCoveringSpots(at, GetObject().Position(), kFigureReach * scale);
  // Both sides of the short-step test are squared: 0.12 m gives 0.0144, which passes 0.01. It
  // counts within 0.4 m of the covering spots on a pad of scale 1, and within 0.8 m at scale 2.
  return moved >= TriggerDistance || (moved >= kLeastStep * kLeastStep && fromMiddle <= kMiddleRadius * scale);
}

void Unlocker::SpendMoney(int value) {
  // The wallet may have shrunk since the count was planned.
  const int step = std::min(value - _collectedResource, _neededResource->Variable->RuntimeValue());
  // With 40 paid, a value of 60 and 15 left in the wallet, the step is 15 and the total 55. With
  // an empty wallet the step is 0 and the total stays.
  _collectedResource += step;
  PersistenceData::Instance().SetUnlockerHasSpendMoney(Row(), _collectedResource);
  _resourceSpender->Spend(*_neededResource, step, GetObject());
  _spendTotalInShort += step;
  _lastSpendTime = engine::Time::Unscaled();
  ShowProgress();

  if (step > 0) {
    PlayCashFeedback("SwapCash");
    const auto paidOnEntry = static_cast<float>(_OnEnterCollectedResource);
    // The effect gets the step relative to what had been paid when he was taken: 5 against 50
    // gives 0.1. If that was nothing, it gets infinity and no division by zero takes place.
    _unlockerEffect->SetActivateColorOnce(paidOnEntry > 0 ? static_cast<float>(step) / paidOnEntry
                                                          : std::numeric_limits<float>::infinity());
  }
  // This comes last, because unlocking may zero the paid amount and clear _resourceSpender.
  if (CanPerformUnlock()) PerformUnlock();
}

// Gathers the many small steps of a payment into one event, sent once more than half a second has
// passed without a step. With 20 spent and 80 left it reports a change from 100 to 80. The
// exchange zeroes the total, so the next frame does not send it again.
void Unlocker::ReportSpending() {
  if (_spendTotalInShort <= 0 || engine::Time::Unscaled() - _lastSpendTime <= kQuietSecondsBeforeReport) return;
  const int money = PersistenceData::Instance().CurrentStoreMoney();
  const int spent = std::exchange(_spendTotalInShort, 0);
  Analytics::MoneyChange("Unlock", money + spent, money, Analytics::MoneyType::Money, false, -1);
}

void Unlocker::PerformUnlock() {
  // Listeners run first, while the row's progress is still as paid; the reset or the hiding
  // follows.
  RaiseUnlocked();
  if (_workMultipleTimes) {
    StartOver();
  } else {
    Hide(true);
  }
}

void Unlocker::DebugInvokeUnlockEvents() {
  RaiseUnlocked();
  Hide(false);
}

void Unlocker::RaiseUnlocked() {
  _onUnlocked.Invoke();
  _onUnlockedWithBranchOrderID.Emit(branch(), order(), ID());
}

void Unlocker::StartOver() {
  PersistenceData& save = PersistenceData::Instance();
  // The saved counts are zeroed before SetCollectedResource, whose redraw reads the delivered
  // goods from the save.
  save.SetUnlockerHasSpendMoney(Row(), 0);
  for (const auto& kind : RequiredPickableDefinitions) save.SetUnlockerPickableHasCollectNum(Row(), kind->Name(), 0);
  SetCollectedResource(0);
  _cor.Stop();
  // A player still on the pad keeps his entry position and walkedOn, so he can pay for the next
  // round without stepping off.
  if (IsInUse()) _cor = StartRoutine(CheckInventory());
}

// He is stuck if money is owed and the store's money is zero, or if goods are missing and he
// carries none of the missing kinds. Carrying one of two missing kinds is enough to go on.
// _inventoryManager is empty when no player is held, so IsInUse must be checked before the call.
bool Unlocker::IsPlayerStuck() const {
  if (_collectedResource < _requiredResource && PersistenceData::Instance().CurrentStoreMoney() == 0) return true;
  const auto missing = MissingKinds();
  return !missing.empty() && std::ranges::none_of(missing, [this](const auto& kind) {
    return _inventoryManager->HasThisTypePickable(*kind);
  });
}

void Unlocker::UpdateGemPanel() {
  // While another pad holds the player this one stays out, or it would close the panel that the
  // other opened. With nobody held, wanted is false and an open panel is closed.
  if (!unlockManager || (unlockManager->playerUsingUnlockerInstance && !IsInUse())) return;
  const bool wanted = IsInUse() && IsPlayerStuck();
  if (wanted == useGemUnlockPanel->IsShowing()) return;
  if (wanted) {
    useGemUnlockPanel->Open(*this);
  } else {
    useGemUnlockPanel->Close();
  }
}

// The look

void Unlocker::ShowProgress() {
  const int owed = std::max(0, _requiredResource - _collectedResource);
  _resourceCountText->SetText(NumberToString::ToString(owed));
  _progressBar->SetFill(GetProgress());
  if (!UnlockNeedPickable()) return;

  // Slot 0 is the money, so slot n shows the kind at n - 1. Kinds beyond kSlots - 1 are not drawn.
  ShowSlot(0, *_neededResource, owed, NumberToString::ToString(owed));
  for (int slot = 1; slot < kSlots; ++slot) {
    const bool used = slot <= std::ssize(RequiredPickableDefinitions);
    needPickableImgAndTextParents[slot]->SetActive(used);
    if (!used) continue;
    const PickableDefinition& kind = *RequiredPickableDefinitions[slot - 1];
    ShowSlot(slot, kind, MissingAmount(kind), std::to_string(MissingAmount(kind)));
  }
}

ui::Sprite Unlocker::IconOf(const PickableDefinition& kind) {
  return kind.IsCash ? InstanceManager::Instance()->GetCurrentStoreCurrencyIcons().SmallIcon : kind.Sprite;
}

void Unlocker::ShowSlot(int slot, const PickableDefinition& kind, int missing, const std::string& text) {
  needPickableImgs[slot]->SetSprite(IconOf(kind));
  needPickableTexts[slot]->SetText(text);
  // The count and the tick exclude each other: 3 missing shows the number, 0 shows the tick.
  needPickableTexts[slot]->GetObject().SetActive(missing > 0);
  needPickableTicks[slot]->SetActive(missing == 0);
}

void Unlocker::UpdatePos() { GetObject().SetPosition(unlockManager->GetUnlockerPos(Row())); }

void Unlocker::ShowWhenCameraFocus(bool doAnim) {
  avaliable = false;
  isHidden = false;
  playOnCameraFocusShow = doAnim;
  // A hide still shrinking the pad would end in BecomeAvailable and undo this show, so its tween
  // is killed first. An animated show then waits at scale zero until OnUpdate finds the pad
  // centred on the screen.
  tween::Kill(GetObject());
  GetObject().SetLocalScale(engine::Vec3(doAnim ? 0 : 1));
  if (!doAnim) AnnounceShown();
}

void Unlocker::PlayShowAnimation() {
  // Cleared at once, or OnUpdate would start the animation anew in each frame that the pad is
  // centred.
  playOnCameraFocusShow = false;
  const bool markerInTheWay = Row().preConditionType == UnlockConfig::UnlockPreConditionType::StoreLevel &&
                              unlockManager->IsAlreadyHasStoreLevelUnlockerInstance(Row());
  tween::Scale(GetObject(), 1, _showAnimDuration)
      .Ease(_showAnimCurve)
      .Delay(_showAnimDelay + (markerInTheWay ? kMarkerSeconds : 0))
      .OnUpdate([this, announced = false]() mutable {
        // The scale is tested first, so announced stays false until the pad is past half size.
        // After that the exchange keeps later frames from announcing again.
        if (GetObject().LocalScale().x > 0.5f && !std::exchange(announced, true)) AnnounceShown();
      })
      .OnComplete([this] {
        if (const auto sound = SoundManager::Instance()) sound->Play2DRandomSound(_showSound, true);
      });
}

void Unlocker::AnnounceShown() {
  engine::EventBus::Publish(
      Quenby::TUTORIAL_SYSTEM::TutorialUnlockerShowerPayload{branch(), order(), ID(), GetObject()});
}

void Unlocker::Hide(bool doAnim) {
  ForgetPlayer();
  // A second animated hide leaves the first one running, whereas one without animation goes on and
  // finishes at once. As isHidden is set before the shrinking starts, the triggers already ignore
  // the pad on its way out.
  if (std::exchange(isHidden, true) && doAnim) return;
  playOnCameraFocusShow = false;
  engine::Object& pad = GetObject();
  tween::Kill(pad);
  if (!doAnim) return BecomeAvailable();
  pad.SetPosition(pad.Position() + engine::kUp * kLeavingLift);
  tween::Scale(pad, 0, _hideAnimDuration).Ease(_hideAnimCurve).OnComplete([this] { BecomeAvailable(); });
}

void Unlocker::BecomeAvailable() {
  avaliable = true;
  GetObject().SetLocalScale({0, 0, 0});
  _unlockerEffect->ClearParticles();
}

}  // namespace Tolvane::Brimwork::Interactables
