/*
 * Runs the daily login panel from the decision to show it, through the claim, to the payment of a
 * gift box won on the way. Show copies the saved counters into shownMonth and shownWeek, and the
 * cells, texts and bar are drawn from those copies; the record's counts move when a claim is made.
 * Both buttons end in Claim, which starts ClaimRoutine: it saves the day, animates, closes the
 * panel and then opens the gift box's card. An owed box is held twice, as owedMilestone while its
 * card is pending and as OwedGiftBoxDay in the save, and PayMilestone clears both.
 */
#include "game/events/daily/DailyLoginCanvas.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScreenParticles.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/boot/PerformanceManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/events/daily/MounthRewardItem.h"
#include "game/events/daily/WeekRewardItem.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/NewItemCanvas.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/popups/WindowTurns.h"
#include "game/interface/sound/SoundManager.h"
#include "game/services/Haptics.h"
#include "game/services/ServerTimeLoader.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/util/NumberToString.h"

namespace Tolvane::Daily {
namespace {

constexpr int kWeekDays = DailyLoginData::kWeekDays;
using CellState = WeekRewardItem::WeekRewardItemState;

// Looked up anew by each caller, because the account's record can be replaced while this panel
// lives on across scenes.
DailyLoginData& Record() { return Account().DailyLoginPersistData; }

void PlaySound(const std::string& name) {
  if (SoundManager* sound = SoundManager::Instance(); sound && !name.empty()) sound->Play2DRandomSound(name, false);
}

void SetAddButtons(bool enable) {
  // Without a HUD there is nothing to switch, so the call does nothing.
  if (UIManager* hud = UIManager::Instance()) hud->SetAddButton(enable);
}

void EnableVoucher(bool enable) {
  if (UIManager* hud = UIManager::Instance()) hud->EnableVoucher(enable);
}

}  // namespace

void DailyLoginCanvas::Describe(engine::Fields<DailyLoginCanvas>& fields) {
  fields.Inherit<PopCanvasPanelBase>();
  ENGINE_FIELDS(fields, MaxMonthLoginDay, LoginAnimationWaitTime, UnlockBranchOrderID, StartSoundName, FlyingSoundName,
                EndSoundName, delayFlyingSeconds, Text_RefreshTime, Text_MonthDays, Img_MonthBar, Obj_MonthDaysRoot,
                Btn_Single, Btn_Double, Obj_ClickMask, Obj_TutorialMask, Text_TutorialMoney, Img_TutorialMoney,
                MounthRewardItems, WeekRewardItems, ClaimEffect);
}
ENGINE_REGISTER(DailyLoginCanvas);

// The rest of the class indexes the cells and divides by MaxMonthLoginDay without checking again,
// so it relies on what is refused here.
void DailyLoginCanvas::Validate() const {
  // ClaimRoutine starts the strip again after kWeekDays claims, so the number of cells must match
  // that constant exactly.
  if (WeekRewardItems.size() != kWeekDays) {
    throw engine::ContentError(
        engine::Format("expected {0} WeekRewardItems, found {1}", kWeekDays, WeekRewardItems.size()));
  }
  for (std::size_t day = 0; day < WeekRewardItems.size(); ++day) {
    if (!WeekRewardItems[day]) throw engine::ContentError(engine::Format("WeekRewardItems/{0} is missing", day));
  }
  // Reading the front cell relies on the size and null checks above.
  const auto& first = WeekRewardItems.front()->RewardDatas;
  if (first.empty() || first.front().Type != RewardType::Currency) {
    throw engine::ContentError("the first day's first reward must be money, which the first claim's hint shows");
  }
  if (MaxMonthLoginDay < 1) throw engine::ContentError("MaxMonthLoginDay must be 1 or more");
  // The saved count returns to 0 on reaching MaxMonthLoginDay, so a box set beyond it could not be
  // won: with 30 days, a box for day 31 is refused.
  for (const auto& box : MounthRewardItems) {
    if (!box || box->RequireDay > MaxMonthLoginDay) {
      throw engine::ContentError(engine::Format("every gift box needs a RequireDay of at most {0}", MaxMonthLoginDay));
    }
  }
}

void DailyLoginCanvas::OnWake() {
  PopCanvasPanelBase::OnWake();
  Btn_Single->onClick.Add(*this, &DailyLoginCanvas::OnClickSingle);
  Btn_Double->onClick.Add(*this, &DailyLoginCanvas::OnClickDouble);
  // PlayClaimEffect tests this active flag, so on weaker devices a claim skips the particles.
  if (!PerformanceManager::IsMiddleOrHigh()) ClaimEffect->GetObject().SetActive(false);
  ClaimEffect->onFirstParticleFinished.Add(*this, [this] {
    LightHaptic();
    PlaySound(EndSoundName);
  });
  // A gift box's card that is still open when the game goes away pays first, so that the saved month count and
  // the wallet agree.
  PersistenceData& save = PersistenceData::Instance();
  save.GameQuitBeforeSaveAction.Add(*this, &DailyLoginCanvas::PayMilestone);
  save.GamePauseBeforeSaveAction.Add(*this, &DailyLoginCanvas::PayMilestone);
  save.SceneSwitchBeforeSaveAction.Add(*this, &DailyLoginCanvas::PayMilestone);
  // The panel outlives a change of scene, so OnDestroy cannot be relied on to pay there; the scene
  // switch hook above does it.
  GetObject().KeepAcrossScenes();
}

void DailyLoginCanvas::OnDestroy() {
  PayMilestone();
  PopCanvasPanelBase::OnDestroy();
}

// The stamp moves on when a day is claimed, not when the panel is shown, so an unclaimed day
// brings the panel back at the next check.
bool DailyLoginCanvas::CheckShow() {
  DailyLoginData& record = Record();
  // A stamp of 0 means that no day has been noted yet. Writing today makes the next calendar day
  // the first that can show the panel.
  if (record.LastLoginTimeStamp == 0) {
    record.LastLoginTimeStamp = ServerTimeLoader::ConvertCurrentLocalDateTimeToTsInSec();
    return false;
  }
  if (!ServerTimeLoader::IsTodayAfterTimestampLocal(record.LastLoginTimeStamp)) return false;
  Show();
  return true;
}

void DailyLoginCanvas::DebugShow() {
  if (IsShowing()) return;
  // Yesterday's stamp also keeps the week strip going, since PrepareShownValues clears it after a
  // missed day.
  Record().LastLoginTimeStamp =
      ServerTimeLoader::ConvertLocalDateTimeToTsInSec(ServerTimeLoader::NowLocalDateTime().AddDays(-1));
  Show();
}

void DailyLoginCanvas::Show() {
  Record().IsLock = false;
  // Must come before LayOutCells, which compares each cell with the counters set here.
  PrepareShownValues();
  Analytics::OpenUI("DailyLogin", "");
  Open();
  LayOutCells();
  Analytics::RewardAdButtonShow("DailyLogin", true);
  // ClaimRoutine turns these back on after closing, while the voucher is switched back by Close
  // itself.
  SetAddButtons(false);
  EnableVoucher(true);
}

void DailyLoginCanvas::Close() {
  EnableVoucher(false);
  PopCanvasPanelBase::Close();
}

const engine::Object& DailyLoginCanvas::ClaimButton(bool isDouble) const {
  return (isDouble ? Btn_Double : Btn_Single)->GetObject();
}

// Resets what an earlier showing may have left behind: counters, texts, masks and both claim
// flags.
void DailyLoginCanvas::PrepareShownValues() {
  const DailyLoginData& record = Record();
  shownMonth = record.TotalMonthLoginDay;
  shownWeek = record.TotalWeekLoginDay;
  Obj_TutorialMask->SetActive(record.IsTutorial);
  if (record.IsTutorial && !WeekRewardItems.empty() && !WeekRewardItems[0]->RewardDatas.empty()) {
    const float advertPay = static_cast<float>(PersistenceData::Instance().SceneData.CurrentAdCashReward);
    // The hint works out the first day's money as a multiple of the store's advert pay: a multiple
    // of 2 with a pay of 150 shows 300.
    Text_TutorialMoney->SetText(NumberToString::ToString(WeekRewardItems[0]->RewardDatas[0].MoneyMultiple * advertPay));
    if (InstanceManager* store = InstanceManager::Instance())
      Img_TutorialMoney->SetSprite(store->GetCurrentStoreCurrencyIcons().SmallIcon);
  }
  // Only the shown copy drops to 0 after a missed day. The record keeps its old count until a
  // claim writes the new one.
  if (!ServerTimeLoader::IsTodaySequentialDayFromTimestampLocal(record.LastLoginTimeStamp)) shownWeek = 0;
  Text_MonthDays->SetText(std::to_string(shownMonth));
  // Both sides are cast because whole numbers would divide to 0 until the month is full; 12 of 30
  // days fills 0.4.
  Img_MonthBar->SetFill(static_cast<float>(shownMonth) / static_cast<float>(MaxMonthLoginDay));
  // The claim's pulse scales this root, so a pulse that was cut short must not carry over into the
  // next showing.
  Obj_MonthDaysRoot->SetLocalScale(engine::Vec3{1});
  Obj_ClickMask->SetActive(false);
  isClaiming = isWatchingAdvert = false;
}

void DailyLoginCanvas::LayOutCells() {
  // A box counts as won from its own day on: with 7 days counted, the box for day 7 is marked and
  // the one for day 14 is not.
  for (const auto& cell : MounthRewardItems) cell->Init(*this, shownMonth >= cell->RequireDay);
  for (int day = 0; day < std::ssize(WeekRewardItems); ++day) {
    WeekRewardItem& cell = *WeekRewardItems[day];
    // With shownWeek at 2, days 0 and 1 are collected, day 2 is the one to claim and days 3 to 6
    // stay hidden.
    if (day == shownWeek) {
      cell.Init(*this, CellState::Show);
    } else {
      cell.Init(*this, day < shownWeek ? CellState::Collect : CellState::Hide);
    }
  }
}

void DailyLoginCanvas::OnClickSingle() {
  // The advert flag matters here too: a single claim made while an advert runs would use up the
  // day that the advert is about to double.
  if (isClaiming || isWatchingAdvert) return;
  OnClick();
  Claim(false);
}

void DailyLoginCanvas::OnClickDouble() {
  if (isClaiming || isWatchingAdvert) return;
  OnClick();
  isWatchingAdvert = true;
  // Both callbacks clear the flag. If the one without a reward left it set, neither button would
  // answer until the next Show.
  AdManager::Instance()->ShowReward("DailyLogin",
                                    WhileAlive(*this,
                                               [this](float) {
                                                 isWatchingAdvert = false;
                                                 Claim(true);
                                               }),
                                    WhileAlive(*this, [this] { isWatchingAdvert = false; }));
}

void DailyLoginCanvas::Claim(bool isDouble) {
  // Checked again because the advert's answer comes later, when the panel may have closed or a
  // claim may already be running.
  if (isClaiming || !IsShowing()) return;
  isClaiming = true;
  Obj_ClickMask->SetActive(true);
  Obj_TutorialMask->SetActive(false);
  // Cleared ahead of the routine's save, so the first claim and the end of its hint are stored
  // together.
  Record().IsTutorial = false;
  PlayClaimEffect(isDouble);
  StartRoutine(ClaimRoutine(isDouble));
}

void DailyLoginCanvas::PlayClaimEffect(bool isDouble) {
  PlaySound(StartSoundName);
  if (ClaimEffect->GetObject().IsActive()) {
    ClaimEffect->count = 1;
    // The particles start from the button that was pressed, so the effect is moved before it
    // plays.
    ui::Rect::Of(ClaimEffect->GetObject()).MoveTo(ui::ScreenPoint(ClaimButton(isDouble)));
    ClaimEffect->Play();
  }
  // A delay of 0 or less leaves this sound out altogether; it does not play it at once.
  if (!FlyingSoundName.empty() && delayFlyingSeconds > 0) {
    After(delayFlyingSeconds, [this] { PlaySound(FlyingSoundName); });
  }
}

engine::Routine DailyLoginCanvas::ClaimRoutine(bool isDouble) {
  // Fixed before the counters advance, because the save block and the cell's change of state below
  // both need the day being claimed.
  const int day = std::clamp(shownWeek, 0, static_cast<int>(WeekRewardItems.size()) - 1);
  // The counter has not advanced yet, hence the + 1: with 6 days shown, this claim looks for the
  // box for day 7.
  const auto milestone =
      std::ranges::find_if(MounthRewardItems, [this](const auto& cell) { return cell->RequireDay == shownMonth + 1; });

  // The day that is counted, the day's rewards and the gift box that the day wins, owed until its card pays it, reach
  // the disk in one save: a game killed at any moment has claimed the whole day or none of it. The card of a box that
  // is still owed shows again at the next start.
  DailyLoginData& record = Record();
  PersistenceData::Instance().SaveTogether([&] {
    ++shownMonth;
    ++shownWeek;
    // The saved count wraps while the shown one does not: claiming day 30 of 30 stores 0, yet the
    // label reads 30 and the bar fills completely.
    record.TotalMonthLoginDay = shownMonth < MaxMonthLoginDay ? shownMonth : 0;
    // The seventh claim takes shownWeek to 7 and stores 0, so the next showing begins at the first
    // cell.
    record.TotalWeekLoginDay = shownWeek < kWeekDays ? shownWeek : 0;
    record.LastLoginTimeStamp = ServerTimeLoader::ConvertCurrentLocalDateTimeToTsInSec();
    if (milestone != MounthRewardItems.end()) {
      // The reference lets this session open and pay the card; the day number lets a later start
      // find the same box again.
      owedMilestone = *milestone;
      record.OwedGiftBoxDay = owedMilestone->RequireDay;
    }
    WeekRewardItems[day]->GetReward(isDouble);
  });
  WeekRewardItems[day]->ChangeState(CellState::Collect);

  Text_MonthDays->SetText(std::to_string(shownMonth));
  tween::Fill(*Img_MonthBar, static_cast<float>(shownMonth) / static_cast<float>(MaxMonthLoginDay), 0.5f);
  // Two yoyo loops go out to 1.5 and back, so the root ends at the scale it began with.
  tween::Scale(*Obj_MonthDaysRoot, 1.5f, 0.5f).Loops(2, tween::Loop::Yoyo).Ease(Ease::OutCubic);
  Analytics::CreateEvent("login_claim", Analytics::ReportLevel::Basic)
      .Record("i_logins_week", int64_t{record.TotalWeekLoginDay})
      .Record("i_logins_month", int64_t{record.TotalMonthLoginDay})
      .SendAllPlatform();

  // Everything the claim grants or owes is saved by now, so the wait is only for show. Don't use
  // record after it: the account's record may have been replaced meanwhile.
  co_await engine::Seconds(LoginAnimationWaitTime);
  Close();
  SetAddButtons(true);
  isClaiming = false;
  // Runs after Close, so the card does not open over the login panel.
  if (owedMilestone) ShowMilestone();
}

void DailyLoginCanvas::ShowMilestone() {
  PopPanelManager::Instance()->GetPopPanel<NewItemCanvas>().Show(
      "DailyLogin_ConsecutiveTitle", owedMilestone->RewardDatas, WhileAlive(*this, [this] { PayMilestone(); }));
}

// Works from the saved day, so it also answers before the card has been reopened after a restart.
// The span points into the cell's own list and is valid only while that list is unchanged.
std::span<const RewardData> DailyLoginCanvas::OwedGiftBox() const {
  const int day = Record().OwedGiftBoxDay;
  const auto box = std::ranges::find_if(MounthRewardItems, [day](const auto& cell) { return cell->RequireDay == day; });
  return day == 0 || box == MounthRewardItems.end() ? std::span<const RewardData>() : (*box)->RewardDatas;
}

// A box owed from before the last start, once a store stands and nothing else is open.
void DailyLoginCanvas::ShowOwedMilestone() {
  const int day = Record().OwedGiftBoxDay;
  // A set owedMilestone means the card is already pending or open; without this test each frame
  // could open another.
  if (day == 0 || owedMilestone || isClaiming || !InstanceManager::Instance()) return;
  if (!PopPanelManager::Instance()->OpenPanels().empty()) return;
  const auto box = std::ranges::find_if(MounthRewardItems, [day](const auto& cell) { return cell->RequireDay == day; });
  // The configuration no longer has a box for this day. Dropping the debt ends a search that would
  // otherwise repeat every frame.
  if (box == MounthRewardItems.end()) {
    Record().OwedGiftBoxDay = 0;
    return;
  }
  // Set before the card opens, because ShowMilestone reads its rewards and PayMilestone pays from
  // it.
  owedMilestone = *box;
  ShowMilestone();
}

void DailyLoginCanvas::PayMilestone() {
  // The card's callback, the three save hooks and OnDestroy can all arrive here. Emptying the
  // reference before paying lets the first one pay and makes the rest do nothing.
  if (const auto milestone = std::exchange(owedMilestone, nullptr)) {
    // Clearing the debt and granting the reward share one save, so a game killed in between
    // neither pays twice nor loses the box.
    PersistenceData::Instance().SaveTogether([&] {
      Record().OwedGiftBoxDay = 0;
      milestone->GetReward(false);
    });
  }
}

void DailyLoginCanvas::HidePreviews() {
  IsPreview = false;
  for (const auto& cell : MounthRewardItems) cell->HidePreview();
}

void DailyLoginCanvas::OnUpdate() {
  if (IsShowing()) {
    Text_RefreshTime->SetText(ServerTimeLoader::GetLeftTimeToNextDay());
    // While a preview is open, a press anywhere closes it.
    if (IsPreview && engine::Input::Instance().PointerDown()) HidePreviews();
    return;
  }
  ShowOwedMilestone();
  DailyLoginData& record = Record();
  // IsLock stays set until the panel is first shown, so the unlock checks below stop costing
  // anything after that.
  if (!record.IsLock || !ConfigManager::Instance()) return;
  if (UnlockBranchOrderID.storeIdx != ConfigManager::CurrentStoreIndex()) return;
  if (!PersistenceData::Instance().IsUnlocked(UnlockBranchOrderID)) return;
  // The row that opens the gift also brings its own level-up and choices: the gift waits for them.
  if (!WindowTurns::PlayerStands()) return;
  record.IsLock = false;
  // Dates the last claim to yesterday, so the gift opens whatever the stamp held, and returns at
  // later checks until it is claimed.
  DebugShow();
}

}  // namespace Tolvane::Daily
