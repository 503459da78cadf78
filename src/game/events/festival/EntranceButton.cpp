/*
 * Keeps the main store's festival button in step with the festival's state and turns a tap into
 * the popup that fits it. OnEnable first settles whether this is a main store, paints the current
 * state or the locked look, and then listens for state changes, a change of festival store and
 * tutorial unlocks. ApplyState and ShowLocked share the same label and objects, so each sets what
 * the other may have left behind. Both stop the running countdown before writing the label.
 */
#include "game/events/festival/EntranceButton.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/festival/ActivityEntranceCanvas.h"
#include "game/events/festival/ActivityFsmManager.h"
#include "game/events/festival/ActivityHotelPassCanvas.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialUnlockerPayload.h"
#include "game/util/Debug.h"
#include "game/util/TranslateUtil.h"
#include "game/util/UITimeUtils.h"

namespace Tolvane {
namespace {

using States = ActivityStates;

ActivityModeData& Festival() { return Account().ActivityModeData; }

}  // namespace

void EntranceButton::Background::Describe(engine::Fields<Background>& fields) {
  ENGINE_FIELDS(fields, storeIdx, sprite);
}

void EntranceButton::Describe(engine::Fields<EntranceButton>& fields) {
  ENGINE_FIELDS(fields, bottomText, redPoint, status, claimStatus, claimText, lockedImage, acitvityImage,
                storeIdxToBackground, _dynamicHand, unlockedStoreIdx, unlockedBranchId, unlockedOrderId, unlockedId);
  fields.Operation<&EntranceButton::OnClick>("OnClick");
}
ENGINE_REGISTER(EntranceButton);

// A store past unlockedStoreIdx counts as unlocked with no look at the save. With the default of
// 1, store 2 passes at once, store 1 asks about its own unlock rows, and store 0 has to search the
// data of all scenes.
bool EntranceButton::IsUnlocked() const {
  if (!ConfigManager::Instance()) {
    Debug::LogError("ConfigManager.Instance is null", &GetObject());
    return false;
  }
  const int current = ConfigManager::CurrentStoreIndex();
  if (unlockedStoreIdx < current) return true;
  if (unlockedStoreIdx > current) {
    return PersistenceData::Instance().IsUnlockedInAllSceneData(unlockedStoreIdx, unlockedBranchId, unlockedOrderId,
                                                                unlockedId);
  }
  return PersistenceData::Instance().IsUnlocked(unlockedBranchId, unlockedOrderId, unlockedId);
}

bool EntranceButton::IsUnlockStoreEqualCurrentStore() const {
  if (!ConfigManager::Instance()) {
    Debug::LogError("ConfigManager.Instance is null", &GetObject());
    return false;
  }
  return ConfigManager::CurrentStoreIndex() == unlockedStoreIdx;
}

void EntranceButton::OnWake() {
  _handChildScale = _hand1ChildScale = engine::Vec3(1);
  ShowHand(false);
}

void EntranceButton::OnEnable() {
  // Set before the object is switched off, because OnDisable reads it to tell that nothing was
  // registered.
  isInMainStore = !IsInFestivalStore();
  if (!isInMainStore) {
    GetObject().SetActive(false);
    return;
  }
  ActivityFsmManager* festival = ActivityFsmManager::Instance();
  if (IsUnlocked() && festival) {
    ApplyState(festival->GetCurrentState());
  } else {
    ShowLocked();
  }
  RefreshPicture();
  if (InstanceManager* store = InstanceManager::Instance()) store->EntranceButton = *this;
  if (festival) festival->RegisterOnStateChangeEvent(*this, [this](States state) { ApplyState(state); });
  engine::EventBus::Subscribe<LevelMapperConfigDatabase::ActivityStoreIDChangedPayload>(*this,
                                                                                        [this] { RefreshPicture(); });
  // Buying the unlock row changes no festival state, so the state handler alone would leave the
  // button locked. The manager is looked up afresh, as it may have been null when the button was
  // enabled.
  engine::EventBus::Subscribe<TutorialUnlockerPayload>(*this, [this] {
    const ActivityFsmManager* festival = ActivityFsmManager::Instance();
    if (IsUnlocked() && festival) {
      ApplyState(festival->GetCurrentState());
    } else {
      ShowLocked();
    }
  });
}

void EntranceButton::OnDisable() {
  if (!isInMainStore) return;
  if (ActivityFsmManager* festival = ActivityFsmManager::Instance()) festival->UnregisterOnStateChangeEvent(*this);
  engine::EventBus::Unsubscribe<LevelMapperConfigDatabase::ActivityStoreIDChangedPayload>(*this);
  engine::EventBus::Unsubscribe<TutorialUnlockerPayload>(*this);
}

void EntranceButton::ShowLocked() {
  countdown.Stop();
  bottomText->SetText(TranslateUtil::GetTranslationByKey("Locked"));
  redPoint->SetActive(false);
  status->SetActive(true);
  claimStatus->SetActive(false);
  ShowHand(false);
  lockedImage->SetActive(true);
}

// A store with no entry in the list keeps the picture already shown.
void EntranceButton::RefreshPicture() {
  const int store = ConfigManager::CurrentActivityStoreIdx();
  for (const Background& background : storeIdxToBackground) {
    if (background.storeIdx == store) acitvityImage->SetSprite(background.sprite);
  }
}

void EntranceButton::ApplyState(States state) {
  // State changes also arrive while the button is locked; they must not paint over the locked
  // look.
  if (!IsUnlocked()) return;
  // Init leaves the label, the red point and a running countdown as they are.
  if (state == States::Init) return RefreshPicture();
  countdown.Stop();
  const bool isClaim = state == States::Claim;
  redPoint->SetActive(state == States::Start || isClaim);
  status->SetActive(!isClaim);
  claimStatus->SetActive(isClaim);
  ShowHand(state == States::Start && !Festival().IsTutorialPassed);
  if (state == States::Start) bottomText->SetText(TranslateUtil::GetTranslationByKey("Start"));
  if (state == States::Soon) bottomText->SetText(TranslateUtil::GetTranslationByKey("Soon"));
  if (isClaim) claimText->SetText(TranslateUtil::GetTranslationByKey("Claim"));
  // The task is kept so that the next state can stop it; otherwise the old routine would go on
  // overwriting bottomText each second.
  if (state == States::CountDown) countdown = StartRoutine(CountDown());
  lockedImage->SetActive(false);
  RefreshPicture();
}

// The hand's picture may have been left mid-press; it starts from its own size each time.
void EntranceButton::ShowHand(bool isShown) {
  // The hand is optional. Only its first child and that child's first child are resized.
  if (!_dynamicHand) return;
  if (!_dynamicHand->Children().empty()) {
    engine::Object& look = *_dynamicHand->Children().front();
    look.SetLocalScale(_handChildScale);
    if (!look.Children().empty()) look.Children().front()->SetLocalScale(_hand1ChildScale);
  }
  _dynamicHand->SetActive(isShown);
}

// The time left is read anew on each pass, so late ticks do not add up to an error. At zero the
// routine ends with the last text still showing, until another state replaces it.
engine::Routine EntranceButton::CountDown() {
  co_await engine::NextFrame();
  while (true) {
    const engine::TimeSpan left = ConfigManager::LevelMapperConfigDatabase().GetEndRemainSpan();
    if (left.TotalSeconds() <= 0) co_return;
    bottomText->SetText(Utils::UITimeUtils::TimeFormatFor2Element(left, true));
    co_await engine::Seconds(1);
  }
}

void EntranceButton::OnClick() {
  if (!isInMainStore) return;
  const ActivityFsmManager* festival = ActivityFsmManager::Instance();
  if (!festival) return;
  PopPanelManager& popups = *PopPanelManager::Instance();
  switch (festival->GetCurrentState()) {
    case States::Start:
    case States::Soon:
      // A tap on a locked button still opens the entrance popup below but does not use up the
      // hand, which can then appear once the festival is unlocked. The flag lives in the account's
      // data, and ApplyState reads it before showing the hand again.
      if (IsUnlocked() && !Festival().IsTutorialPassed) {
        Festival().IsTutorialPassed = true;
        ShowHand(false);
      }
      [[fallthrough]];
    case States::CountDown:
      PlayClickFeedback();
      if (auto* entrance = popups.FindPopPanel<ActivityEntranceCanvas>()) entrance->Open();
      break;
    case States::Claim:
      if (auto* pass = popups.FindPopPanel<ActivityHotelPassCanvas>()) pass->ShowPass();
      break;
    case States::Init:
      break;
  }
}

}  // namespace Tolvane
