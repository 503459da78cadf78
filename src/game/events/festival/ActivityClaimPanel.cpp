/*
 * Fills the screen that ends a festival and plays its claim. Init keeps the two rewards, picks the
 * won or the empty panel, and shows the rank and the amounts. OnClaim turns the same two rewards
 * into icon flights published on the event bus, and HideAfterClaim then waits, closes the pass
 * popup and switches the HUD's vouchers off. Init has to come before OnClaim, and it also rearms
 * the button so that the panel can be used again.
 */
#include "game/events/festival/ActivityClaimPanel.h"

#include <algorithm>

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/RewardData.h"
#include "game/events/festival/ActivityHotelPassCanvas.h"
#include "game/events/festival/ActivityRankUtils.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/util/TranslateUtil.h"
#include "game/util/UITimeUtils.h"

namespace Tolvane {
namespace {

// More would only crowd the screen; the counter shows the full amount as the first one lands.
constexpr int kMostIcons = 60;

// The number and its text come separately because boosts are shown as a time. At 0 the item is
// hidden and its old text is left alone.
void ShowAmount(engine::Object& item, ui::Text& text, int amount, const std::string& shown) {
  item.SetActive(amount > 0);
  if (amount > 0) text.SetText(shown);
}

std::string Minutes(int seconds) { return Utils::UITimeUtils::TimeFormatToMinuteSecond(seconds); }

void EnableVouchers(bool enable) {
  // Without a HUD there is nothing to switch, and the call does nothing.
  if (UIManager* hud = UIManager::Instance()) hud->EnableVoucher(enable);
}

}  // namespace

void ActivityClaimPanel::Describe(engine::Fields<ActivityClaimPanel>& fields) {
  ENGINE_FIELDS(fields, ClaimDelayHideTime, hasRewardPanel, nonRewardPanel, activityNameText, rankText, rankIcon,
                rankTextInTop, rankIcons, rankArea, rankRewardDiamond, rankRewardDiamondText, rankRewardCoin,
                rankRewardCoinText, rankRewardBuffer, rankRewardBufferText, rankRewardManagerForver);
  ENGINE_FIELDS(fields, rankRewardManager5min, rankRewardManager10min, rankRewardManager30min, bpArea, bpRewardDiamond,
                bpRewardDiamondText, bpRewardCoin, bpRewardCoinText, bpRewardMoveBuffer, bpRewardMoveBufferText,
                bpRewardCarryBuffer, bpRewardCarryBufferText, flyStartPoint, ClaimBtn);
}
ENGINE_REGISTER(ActivityClaimPanel);

void ActivityClaimPanel::OnWake() { ClaimBtn->onClick.Add(*this, &ActivityClaimPanel::OnClaim); }

void ActivityClaimPanel::Init(const ActivityRewardConfig& rankReward, const HotelPassConfBase::RewardStruct& bpReward) {
  EnableVouchers(true);
  // Kept for OnClaim, which runs later, from the button.
  _rankReward = rankReward;
  _bpReward = bpReward;
  isClaimed = false;
  ClaimBtn->interactable = true;
  const ActivityRewardConfig& r = rankReward;
  // The rank area below shows these same seven fields. A new kind of reward has to be added in
  // both places, or a player who won only that would get the empty panel.
  const bool isRankWon = r.diamondReward > 0 || r.coinReward > 0 || r.bufferSeconds > 0 || r.managerTicketForever > 0 ||
                         r.managerTicket5min > 0 || r.managerTicket10min > 0 || r.managerTicket30min > 0;
  const HotelPassConfBase::RewardStruct& bp = bpReward;
  // Pass money went into a store's till already and is not shown here.
  const bool isPassWon =
      bp.Diamond > 0 || bp.SkillCoin > 0 || bp.CarryBufferSeconds > 0 || bp.MovementBufferSeconds > 0;
  hasRewardPanel->SetActive(isRankWon || isPassWon);
  nonRewardPanel->SetActive(!isRankWon && !isPassWon);
  // With nothing won there is no rank or amount to fill in.
  if (!isRankWon && !isPassWon) return;

  activityNameText->SetText(
      TranslateUtil::GetTranslationByKey(engine::Format("ActivityName_{0}", ConfigManager::CurrentActivityStoreIdx())));
  const int64_t income = PersistenceData::Instance().CurrentActivityStoreDataGlobal().TotalIncoming;
  // Read once, so that the badge and the rank's text are worked out for the same hour.
  const int hourIndex = ActivityRankUtils::PassedHourIndex();
  const int order = ActivityRankUtils::GetRankOrderByTotalIncoming(income, hourIndex);
  const std::string rank = ActivityRankUtils::GetRankStr(ActivityRankUtils::GetRankByTotalIncoming(income, hourIndex));
  // With 3 badges, orders 0 to 2 show a badge with the rank's text on top; -1 or 3 falls back to
  // the plain rankText.
  const bool hasBadge = order >= 0 && order < std::ssize(rankIcons);
  rankText->GetObject().SetActive(!hasBadge);
  rankIcon->GetObject().SetActive(hasBadge);
  if (hasBadge) {
    rankIcon->SetSprite(rankIcons[order]);
    rankTextInTop->SetText(rank);
  } else {
    rankText->SetText(rank);
  }

  rankArea->SetActive(isRankWon);
  // The two areas are independent: a festival may have won by its rank, its pass or both.
  if (isRankWon) {
    ShowAmount(*rankRewardDiamond, *rankRewardDiamondText, r.diamondReward, std::to_string(r.diamondReward));
    ShowAmount(*rankRewardCoin, *rankRewardCoinText, r.coinReward, std::to_string(r.coinReward));
    ShowAmount(*rankRewardBuffer, *rankRewardBufferText, r.bufferSeconds, Minutes(r.bufferSeconds));
    rankRewardManagerForver->SetActive(r.managerTicketForever > 0);
    rankRewardManager5min->SetActive(r.managerTicket5min > 0);
    rankRewardManager10min->SetActive(r.managerTicket10min > 0);
    rankRewardManager30min->SetActive(r.managerTicket30min > 0);
  }
  bpArea->SetActive(isPassWon);
  if (isPassWon) {
    ShowAmount(*bpRewardDiamond, *bpRewardDiamondText, bp.Diamond, std::to_string(bp.Diamond));
    ShowAmount(*bpRewardCoin, *bpRewardCoinText, bp.SkillCoin, std::to_string(bp.SkillCoin));
    ShowAmount(*bpRewardCarryBuffer, *bpRewardCarryBufferText, bp.CarryBufferSeconds, Minutes(bp.CarryBufferSeconds));
    ShowAmount(*bpRewardMoveBuffer, *bpRewardMoveBufferText, bp.MovementBufferSeconds,
               Minutes(bp.MovementBufferSeconds));
  }
}

void ActivityClaimPanel::OnClaim() {
  // std::exchange sets the flag and returns its former value, so the first call goes on and a
  // second one returns here, even if it does not come from the button.
  if (std::exchange(isClaimed, true)) return;
  ClaimBtn->interactable = false;
  const engine::Vec3 from(ui::ScreenPoint(*flyStartPoint), 0);
  const auto fly = [](TinyAttractionPayload payload) { engine::EventBus::Publish(std::move(payload)); };
  const auto flyBoost = [&](const std::string& id) { fly(TinyAttractionPayload(from, id, std::function<void()>())); };
  PersistenceData& save = PersistenceData::Instance();

  // Rank and pass fly as one batch: 20 + 5 diamonds give 25 icons, while 50 + 30 are cut to 60.
  const int diamonds = std::min(_rankReward.diamondReward + _bpReward.Diamond, kMostIcons);
  // The callback holds save by reference, so the PersistenceData instance must still be there when
  // it runs.
  if (diamonds > 0)
    fly(TinyAttractionPayload(from, TinyAttractionType::Diamond, diamonds, [&save] { save.UpdateDiamond(); }));
  const int coins = std::min(_rankReward.coinReward + _bpReward.SkillCoin, kMostIcons);
  if (coins > 0)
    fly(TinyAttractionPayload(from, TinyAttractionType::SkillCoin, coins, [&save] { save.UpdateSkillCoin(); }));
  // The rank's buffer stands for both boosts, so each flies once even if the pass has seconds for
  // it too. Without it, only the boosts that the pass has won fly.
  if (_rankReward.bufferSeconds > 0) {
    flyBoost(Daily::RewardData::kCarryBuff);
    flyBoost(Daily::RewardData::kMoveBuff);
  } else {
    if (_bpReward.CarryBufferSeconds > 0) flyBoost(Daily::RewardData::kCarryBuff);
    if (_bpReward.MovementBufferSeconds > 0) flyBoost(Daily::RewardData::kMoveBuff);
  }
  // The three lengths are added into one flight: 2, 1 and 3 tickets send 6 under a single voucher
  // id.
  const int timedVouchers =
      _rankReward.managerTicket5min + _rankReward.managerTicket10min + _rankReward.managerTicket30min;
  if (timedVouchers != 0) {
    EnableVouchers(true);
    fly(TinyAttractionPayload(from, PersistenceData::TempUnlockManagerVoucher_5min, timedVouchers));
  }
  // These fly apart from the timed ones, under their own id, and rely on Init having enabled the
  // vouchers.
  if (_rankReward.managerTicketForever != 0) {
    fly(TinyAttractionPayload(from, PersistenceData::UnlockManagerVoucher, _rankReward.managerTicketForever));
  }
  StartLastingRoutine(HideAfterClaim());
}

engine::Routine ActivityClaimPanel::HideAfterClaim() {
  co_await engine::RealSeconds(ClaimDelayHideTime);
  // The pass popup may not be found; the vouchers are switched off all the same.
  if (auto* pass = PopPanelManager::Instance()->FindPopPanel<ActivityHotelPassCanvas>()) pass->Close();
  EnableVouchers(false);
}

}  // namespace Tolvane
