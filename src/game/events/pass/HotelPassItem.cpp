/*
 * Draws one level's row of the pass, with a free, an expert and an elite cell, and pays out a cell
 * when it is claimed. The source must be set before SetInfo, which stores the rewards and calls
 * Refresh. Refresh derives what is shown from the store's record, so it can be repeated after any
 * change there. Presses leave through the source's press callback, and ClaimPassCell, called in
 * answer, marks the cell, gives the reward and refreshes the row.
 */
#include "game/events/pass/HotelPassItem.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/HotelPassConfBase.h"
#include "game/data/config/IconAssets.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/pass/HotelPassCanvas.h"
#include "game/interface/popups/Widgets.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/IdentityTransform.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/util/Debug.h"

namespace Tolvane::Pass {
namespace {

using Track = StoreDataGlobal::PassTrack;

// A row past the end of the saved flags counts as not collected: with 10 flags, row 12 gives false
// and is not read out of range.
bool Collected(const std::vector<bool>& track, int row) { return row < std::ssize(track) && track[row]; }

// Ownership comes first, so a track that is not owned shows as locked whatever its flags say.
HotelPassRewardItemState PaidState(bool isOwned, bool isCollected) {
  if (!isOwned) return HotelPassRewardItemState::Lock;
  return isCollected ? HotelPassRewardItemState::Collect : HotelPassRewardItemState::Show;
}

}  // namespace

void HotelPassItem::Cell::Describe(engine::Fields<Cell>& fields) {
  ENGINE_FIELDS(fields, Text_Count, Btn_Reward, Img_Reward, Ani_Reward, Obj_Lock, Obj_Collected);
}

void HotelPassItem::Describe(engine::Fields<HotelPassItem>& fields) {
  ENGINE_FIELDS(fields, Text_Level, Free, Expert, Elite, Obj_FreeReward, Obj_FirstIcon, Obj_LevelNotEnough,
                Obj_NormalBarRoot, Obj_NormalActiveBar, Obj_EndBarRoot, Obj_EndActiveBar, FristCollectRewardIdentity,
                LockColor, UnLockColor);
}
ENGINE_REGISTER(HotelPassItem);

void HotelPassItem::OnWake() {
  const auto press = [this](Track track) {
    // The source is looked up at the press and not at binding, because OnWake can run before a
    // source has been set.
    return [this, track] {
      if (source && source->press) source->press(*this, track);
    };
  };
  Free.Btn_Reward->onClick.Add(*this, press(Track::Free));
  Expert.Btn_Reward->onClick.Add(*this, press(Track::Expert));
  Elite.Btn_Reward->onClick.Add(*this, press(Track::Elite));
}

engine::Object& HotelPassItem::ButtonOf(Track track) const {
  switch (track) {
    case Track::Expert:
      return Expert.Btn_Reward->GetObject();
    case Track::Elite:
      return Elite.Btn_Reward->GetObject();
    case Track::Free:
      break;
  }
  return Free.Btn_Reward->GetObject();
}

void HotelPassItem::SetInfo(int newLevel, const Daily::RewardData& newFree, const Daily::RewardData& newExpert,
                            const Daily::RewardData& newElite) {
  level = newLevel;
  free = newFree;
  expert = newExpert;
  elite = newElite;
  Refresh();
}

void HotelPassItem::Refresh() {
  const StoreDataGlobal& store = source->record();
  // Set before the cells are drawn, because SetState reads isLock to decide on the animation. A
  // pass that is shut locks its rows at any store level.
  isLock = store.StoreLevel() < level || source->IsShut();
  Text_Level->SetText(std::to_string(level));
  SetRewardsInfo();
  Obj_NormalActiveBar->SetActive(!isLock);
  Obj_EndActiveBar->SetActive(!isLock);
  Obj_LevelNotEnough->SetActive(isLock);
  Obj_FirstIcon->SetActive(level == 0);
  const bool isLast = source->levels().isMaxLevel(level);
  Obj_EndBarRoot->SetActive(isLast);
  Obj_NormalBarRoot->SetActive(!isLast);
  Text_Level->GetObject().SetActive(level != 0);
  Text_Level->color = isLock ? LockColor : UnLockColor;
  // The free cell has no locked state. Above the store's level it still shows its reward, but
  // isLock keeps it from animating.
  SetState(
      Free,
      Collected(store.StorePassFreeRewards, level) ? HotelPassRewardItemState::Collect : HotelPassRewardItemState::Show,
      false);
  SetState(Expert, PaidState(store.IsBuyStoreExpertPass, Collected(store.StorePassExpertRewards, level)), true);
  SetState(Elite, PaidState(store.IsBuyStoreElitePass, Collected(store.StorePassEliteRewards, level)), true);
}

void HotelPassItem::SetRewardsInfo() {
  ShowReward(Free, free);
  if (level != 0) {
    Obj_FreeReward->SetActive(true);
    ShowReward(Expert, expert);
    ShowReward(Elite, elite);
    if (!source->isFestival) {
      // Only row 1 carries the id of the live free button. Items are reused, so the one that
      // showed row 1 may later show row 6 and must then give that id up.
      FristCollectRewardIdentity->SetID(level == 1 ? "StorePassFreeButton" : "StorePassFreeButtonDisable");
    }
    return;
  }
  // The first row stands for the ad removal while the account still has adverts, and for the track that brought it.
  Obj_FreeReward->SetActive(false);
  const StoreDataGlobal& store = source->record();
  if (source->isFestival) {
    ShowReward(Expert, expert);
    ShowReward(Elite, elite);
  } else if (!Account().HasPurchaseRemoveAD()) {
    ShowNoAds(Expert);
    ShowNoAds(Elite);
  } else if (store.IsPurchaseRemoveADInExpertPass) {
    ShowNoAds(Expert);
    ShowReward(Elite, elite);
  } else if (store.IsPurchaseRemoveADInElitePass) {
    ShowReward(Expert, expert);
    ShowNoAds(Elite);
  } else {
    // The adverts were removed by something other than this store's two tracks, so both first
    // cells stand for their own rewards.
    ShowReward(Expert, expert);
    ShowReward(Elite, elite);
  }
}

void HotelPassItem::ShowReward(Cell& cell, const Daily::RewardData& reward) const {
  // ShowNoAds may have hidden the count on this cell earlier, so it is switched on again.
  cell.Text_Count->GetObject().SetActive(true);
  cell.Text_Count->SetText(reward.GetHotelRewardCountString());
  cell.Img_Reward->SetSprite(source->isFestival ? reward.GetActivityRewardIcon() : reward.GetRewardIcon());
}

void HotelPassItem::ShowNoAds(Cell& cell) {
  cell.Text_Count->GetObject().SetActive(false);
  cell.Img_Reward->SetSprite(InstanceManager::Instance()->RewardIconSo->GetIconById("NoADS"));
}

void HotelPassItem::SetState(Cell& cell, HotelPassRewardItemState state, bool hasLock) {
  // A free cell asked to lock is logged as an error and shows no lock.
  if (state == HotelPassRewardItemState::Lock && !hasLock) Debug::LogError("旅店通行证免费奖励不应该被上锁");
  const bool locked = state == HotelPassRewardItemState::Lock, collected = state == HotelPassRewardItemState::Collect;
  // A cell may come without a lock object.
  if (cell.Obj_Lock) cell.Obj_Lock->SetActive(locked && hasLock);
  cell.Obj_Collected->SetActive(collected);
  // A locked cell can still be pressed, since that press is what opens the preview of its track.
  // Only a collected one goes dead.
  cell.Btn_Reward->interactable = !collected;
  // The animation marks what can be claimed now: owned, not collected, and within the store's
  // level.
  cell.Ani_Reward->SetEnabled(state == HotelPassRewardItemState::Show && !isLock);
}

// Returns true only if the cell was paid by this call. It checks the level, the shut state and the
// flag but not who owns the track: the caller must settle that first, as
// HotelPassCanvas::OnClickReward does.
bool ClaimPassCell(const PassSource& source, HotelPassItem& row, Track track) {
  StoreDataGlobal& store = source.record();
  const int level = row.Level();
  if (level > store.StoreLevel() || source.IsShut()) return false;
  std::vector<bool>& flags = track == Track::Free     ? store.StorePassFreeRewards
                             : track == Track::Expert ? store.StorePassExpertRewards
                                                      : store.StorePassEliteRewards;
  // A row without a saved flag is refused too, since its payment could not be recorded.
  if (level >= std::ssize(flags) || flags[level]) return false;
  const Daily::RewardData& reward = HotelPassCanvas::RewardOf(source.table(), {level, track});
  // The cell's mark and its reward reach the disk in one save: a game killed at any moment has paid the cell once.
  PersistenceData::Instance().SaveTogether([&] {
    // Collecting a free reward also publishes the milestone that StepDiscount and the reminder
    // panel wait for.
    if (track == Track::Free) TutorialCommonTrigger::PublishAndSave(HotelPassCanvas::kFirstCollectFreeReward);
    flags[level] = true;
    // The reward is handed the screen position of the pressed cell's button.
    reward.GetHotelPassReward(false, engine::Vec3{ui::ScreenPoint(row.ButtonOf(track)), 0}, true);
  });
  // The flag is set by now, so the refresh shows the cell as collected and its button stops taking
  // presses.
  row.Refresh();
  return true;
}

}  // namespace Tolvane::Pass
