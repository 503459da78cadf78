#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/events/RewardData.h"
#include "game/events/pass/PassSource.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Quenby::TUTORIAL_SYSTEM {
class IdentityTransform;
}

namespace Tolvane {

class LoopingScaleAnimation;

namespace Pass {

// How one reward cell of the pass looks: a paid track not bought, waiting, or collected.
enum class HotelPassRewardItemState { Lock = 0, Show = 1, Collect = 2 };

// One row of the pass: a store level with its free, expert and elite rewards.
class HotelPassItem final : public engine::Component {
 public:
  static void Describe(engine::Fields<HotelPassItem>& fields);

  // Set by the block before the first row is drawn.
  void SetSource(const PassSource& from) { source = &from; }
  void SetInfo(int level, const Daily::RewardData& free, const Daily::RewardData& expert,
               const Daily::RewardData& elite);
  void Refresh();

  int Level() const { return level; }
  // The button of that track's cell, where its reward flies from.
  engine::Object& ButtonOf(StoreDataGlobal::PassTrack track) const;

 private:
  struct Cell {
    static void Describe(engine::Fields<Cell>& fields);

    engine::Ref<ui::Text> Text_Count;
    engine::Ref<ui::Button> Btn_Reward;
    engine::Ref<ui::Image> Img_Reward;
    engine::Ref<LoopingScaleAnimation> Ani_Reward;
    engine::Ref<engine::Object> Obj_Lock;
    engine::Ref<engine::Object> Obj_Collected;
  };

  void OnWake() override;
  void SetRewardsInfo();
  void SetState(Cell& cell, HotelPassRewardItemState state, bool hasLock);
  void ShowReward(Cell& cell, const Daily::RewardData& reward) const;
  static void ShowNoAds(Cell& cell);

  engine::Ref<ui::Text> Text_Level;
  Cell Free;
  Cell Expert;
  Cell Elite;
  engine::Ref<engine::Object> Obj_FreeReward;
  engine::Ref<engine::Object> Obj_FirstIcon;
  engine::Ref<engine::Object> Obj_LevelNotEnough;
  engine::Ref<engine::Object> Obj_NormalBarRoot;
  engine::Ref<engine::Object> Obj_NormalActiveBar;
  engine::Ref<engine::Object> Obj_EndBarRoot;
  engine::Ref<engine::Object> Obj_EndActiveBar;
  engine::Ref<Quenby::TUTORIAL_SYSTEM::IdentityTransform> FristCollectRewardIdentity;
  engine::Color LockColor;
  engine::Color UnLockColor;

  Daily::RewardData free;
  Daily::RewardData expert;
  Daily::RewardData elite;
  int level = 0;
  bool isLock = true;
  const PassSource* source = nullptr;
};

}  // namespace Pass
}  // namespace Tolvane
