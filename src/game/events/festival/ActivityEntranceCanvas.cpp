/*
 * Shows the festival popup and keeps it current while it is open. Open sets the fixed texts and
 * starts Refresh, which calls ShowState once a second to turn the lock and the festival's state
 * into a time text and a button. The buttons lead into the festival's store or to its pass, and
 * both ways close this window. The store's EntranceButton and the festival manager are looked up
 * afresh at each use, because either may be absent.
 */
#include "game/events/festival/ActivityEntranceCanvas.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/festival/ActivityFsmManager.h"
#include "game/events/festival/ActivityHotelPassCanvas.h"
#include "game/events/festival/EntranceButton.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/cloud_save/OnSwitchSceneLoad.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/util/Debug.h"
#include "game/util/TranslateUtil.h"
#include "game/util/UITimeUtils.h"

namespace Tolvane {
namespace {

using States = ActivityStates;

// Empty when no store is loaded, so callers test the result before using it.
engine::Ref<EntranceButton> FestivalButton() {
  const InstanceManager* store = InstanceManager::Instance();
  return store ? store->EntranceButton : engine::Ref<EntranceButton>();
}

int FestivalLevelID() { return ConfigManager::CurrentActivityStoreIdx(); }

std::string Translated(std::string_view pattern, int id) {
  return TranslateUtil::GetTranslationByKey(engine::Format(pattern, id));
}

// Formats twice: first the key, then the translated text, which is itself a template for the time.
// The key counts from 1: store index 3 reads the entry ending in _4, while the name and
// description use _3.
std::string TimeText(std::string_view pattern, engine::TimeSpan span) {
  return engine::Format(Translated(pattern, FestivalLevelID() + 1),
                        Utils::UITimeUtils::TimeFormatFor2Element(span, true));
}

// The popup passes itself along, so that the HUD is told which one covers it.
void CoverHud(const ActivityEntranceCanvas& popup, bool isCovered) {
  if (UIManager* hud = UIManager::Instance()) hud->SetCoveredBy(popup, isCovered);
}

ActivityHotelPassCanvas* FestivalPass() { return PopPanelManager::Instance()->FindPopPanel<ActivityHotelPassCanvas>(); }

}  // namespace

void ActivityEntranceCanvas::Describe(engine::Fields<ActivityEntranceCanvas>& fields) {
  fields.Inherit<PopCanvasPanelBase>();
  ENGINE_FIELDS(fields, activityName, activityDesc, remainText, remainBar, lockedText, StartButton, SoonButton,
                ClaimButton, LockedButton, CloseButton);
}
ENGINE_REGISTER(ActivityEntranceCanvas);

void ActivityEntranceCanvas::OnWake() {
  PopCanvasPanelBase::OnWake();
  StartButton->Require<ui::Button>().onClick.Add(*this, &ActivityEntranceCanvas::GoToActivityScene);
  // The prizes take this window's place, so that one window and one close button show at a time.
  SoonButton->Require<ui::Button>().onClick.Add(*this, &ActivityEntranceCanvas::GoToActivityBPPageAndClose);
  ClaimButton->Require<ui::Button>().onClick.Add(*this, &ActivityEntranceCanvas::GoToActivityBPPageAndClose);
  CloseButton->Require<ui::Button>().onClick.Add(*this, &ActivityEntranceCanvas::Close);
}

void ActivityEntranceCanvas::Open() {
  // Checked before the HUD is covered, so that a refused opening does not leave it covered.
  if (!FestivalButton()) {
    Debug::LogError("EntranceButton is null", &GetObject());
    return;
  }
  CoverHud(*this, true);
  activityName->SetText(Translated("ActivityName_{0}", FestivalLevelID()));
  activityDesc->SetText(Translated("ActivityDesc_{0}", FestivalLevelID()));
  Analytics::OpenUI("EventPopup", "");
  PopCanvasPanelBase::Open();
  // Started after the base Open, because Refresh ends as soon as IsShowing() is false.
  StartRoutine(Refresh());
}

void ActivityEntranceCanvas::Close() {
  CoverHud(*this, false);
  OnClick();
  CloseOnly();
}

void ActivityEntranceCanvas::CloseOnly() {
  CoverHud(*this, false);
  PopCanvasPanelBase::Close();
}

engine::Routine ActivityEntranceCanvas::Refresh() {
  while (IsShowing()) {
    // Drawn before the wait, so that the window does not spend its first second with old contents.
    ShowState();
    co_await engine::Seconds(1);
  }
}

void ActivityEntranceCanvas::ShowState() const {
  const engine::Ref<EntranceButton> button = FestivalButton();
  const ActivityFsmManager* festival = ActivityFsmManager::Instance();
  // With either one missing, the window keeps what it last showed.
  if (!button || !festival) return;
  const bool isUnlocked = button->IsUnlocked();
  remainText->GetObject().SetActive(isUnlocked);
  if (remainBar) remainBar->SetActive(isUnlocked);
  if (!isUnlocked) {
    // The lock has two reasons: the store that unlocks the festival is the current one, or it is
    // another.
    lockedText->SetText(TranslateUtil::GetTranslationByKey(button->IsUnlockStoreEqualCurrentStore()
                                                               ? "ActivityWaitForUnlockCurrentStore"
                                                               : "ActivityWaitForUnlockNextStore"));
  }
  lockedText->GetObject().SetActive(!isUnlocked);
  const LevelMapperConfigDatabase& catalogue = ConfigManager::LevelMapperConfigDatabase();
  const States state = festival->GetCurrentState();
  // In Init there is no time or button to choose yet, so only the lock's texts above are brought
  // up to date.
  if (state == States::Init) return;
  if (state == States::Start || state == States::CountDown) {
    remainText->SetText(TimeText("ActivityEndRemainTimeTemplate_{0}", catalogue.GetEndRemainSpan()));
  } else if (state == States::Soon) {
    remainText->SetText(TimeText("ActivityStartRemainTimeTemplate_{0}", catalogue.GetStartRemainSpan()));
  } else {
    // The states left over, Claim among them, show the end text with an empty time span.
    remainText->SetText(TimeText("ActivityEndRemainTimeTemplate_{0}", {}));
  }
  const bool isRunning = state == States::Start || state == States::CountDown;
  // At most one of the four buttons is on. While locked it is LockedButton, whatever the state;
  // once unlocked, Start and CountDown give StartButton, Soon gives SoonButton and Claim gives
  // ClaimButton.
  StartButton->SetActive(isUnlocked && isRunning);
  SoonButton->SetActive(isUnlocked && state == States::Soon);
  ClaimButton->SetActive(isUnlocked && state == States::Claim);
  LockedButton->SetActive(!isUnlocked);
}

void ActivityEntranceCanvas::GoToActivityScene() {
  OnClick();
  ActivityFsmManager* festival = ActivityFsmManager::Instance();
  if (!festival) return;
  // Comes before the state is read below, so that the check sees the state after the attempt to
  // enter.
  festival->EnterActivityScene();
  Close();
  // A window that ended a moment ago leaves nothing to enter: only a frozen festival may be played.
  if (festival->GetCurrentState() != States::CountDown) return;
  const LevelMapperConfig* store = ConfigManager::CurrentActivityLevelConfig();
  // Without a config for the store there is no scene to switch to; the window is closed by then
  // and the player stays where they are.
  if (!store) return;
  OnSwitchSceneLoad::SaveAndSwitchTo(*store);
}

// Leaves this window open behind the pass, unlike GoToActivityBPPageAndClose.
void ActivityEntranceCanvas::GoToActivityBPPage() {
  OnClick();
  if (ActivityHotelPassCanvas* pass = FestivalPass()) pass->ShowPassFromActivityEntrance();
}

void ActivityEntranceCanvas::GoToActivityBPPageAndClose() {
  // OnClick is not called here because Close calls it. If the pass is not found, the window just
  // closes.
  if (ActivityHotelPassCanvas* pass = FestivalPass()) pass->ShowPassFromActivityEntrance();
  Close();
}

}  // namespace Tolvane
