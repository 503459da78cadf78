/*
 * Declares the rung that the ladder is built of, in a plain and a milestone kind. The base holds
 * the row and the widgets and carries out the IPlayerLevelReward calls, while each subclass
 * overrides SetUpgradeState for its own icon and CountText for the wording of the step number.
 */
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/config/PlayerLevelDataBase.h"
#include "game/progression/player_level/IPlayerLevelReward.h"

namespace ui {
class Group;
class Image;
class ScreenParticles;
class Text;
}  // namespace ui

namespace Tolvane {

class IDtoSpriteScriptObject;

// The name by which a row's icon and texts are found: its kind, such as "Carry", or "Carry_Big" for a milestone.
std::string RewardId(const PlayerLevelConfig& row);

// What plain rungs and milestones have in common.
class PlayerLevelReward : public engine::Component, public IPlayerLevelReward {
 public:
  static void Describe(engine::Fields<PlayerLevelReward>& fields);

  const engine::Object& Element() const override { return GetObject(); }
  void Init(int idx) override;
  void SetInfo() override;
  void FadeIn() override;
  void SetVisible(bool isShow) override;
  void OnUpgrade() override;
  // Init calls this once the row is set, so an override can rely on _playerLevelConfig. Both
  // overrides call the base first.
  void SetUpgradeState(bool isUpgraded) override;
  void SetNext(bool isNext) override;

 protected:
  // Says which step of its kind this is, counted from 1.
  virtual std::string CountText(int step) const = 0;
  void ShowIcon(const std::string& id) const;

  // Shared with the plain rung, which also tints its count icon with it.
  engine::Color NoUpgradedColor;
  engine::Ref<ui::Text> Text_UpgradeCount;
  engine::Ref<ui::Image> Img_RewardIcon;
  // A copy, filled by Init.
  PlayerLevelConfig _playerLevelConfig;

 private:
  void OnWake() override;

  engine::Ref<IDtoSpriteScriptObject> playerLevelIconSo;
  // Strength of the punch in OnUpgrade, the same on each axis.
  engine::Vec3 ZoomScale{0.1f};
  engine::Color UpgradeColor;
  engine::Ref<ui::Text> Text_Level;
  engine::Ref<ui::Text> Text_UpgradeValue;
  engine::Ref<ui::Text> Text_UpgradeDes;
  engine::Ref<ui::Image> Img_UpgradeIcon;
  engine::Ref<engine::Object> Obj_UpgradeBar;
  engine::Ref<engine::Object> Obj_CollectIcon;
  engine::Ref<engine::Object> Obj_NormalGlass;
  engine::Ref<engine::Object> nextMarker;
  // Carries the group that fades and is itself what gets scaled.
  engine::Ref<engine::Object> Root;
  engine::Ref<ui::ScreenParticles> Vfx;

  // Found on Root by Init rather than listed in Describe, so it is unset until then.
  engine::Ref<ui::Group> _canvasGroup;
};

class PlayerLevelSmallReward final : public PlayerLevelReward {
 public:
  static void Describe(engine::Fields<PlayerLevelSmallReward>& fields);

  void SetUpgradeState(bool isUpgraded) override;

 private:
  std::string CountText(int step) const override;

  // These three apply once the rung is reached.
  engine::Color UpgradeRewardColor;
  engine::Color UpgradeRewardIconColor;
  engine::Color UpgradeRewardNumberColor;
  engine::Ref<ui::Image> Img_UpgradeCountIcon;
};

// A milestone.
class PlayerLevelBigReward final : public PlayerLevelReward {
 public:
  static void Describe(engine::Fields<PlayerLevelBigReward>& fields);

  void SetUpgradeState(bool isUpgraded) override;

 private:
  std::string CountText(int step) const override;

  // Shown until the milestone is reached.
  engine::Ref<engine::Object> Obj_LockIcon;
};

}  // namespace Tolvane
