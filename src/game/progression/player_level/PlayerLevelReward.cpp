/*
 * Draws one rung of the player-level ladder from its config row. Init copies the row, fills the
 * texts through SetInfo and then sets the reached or unreached look through the virtual
 * SetUpgradeState, which plain rungs and milestones extend with their own icons. FadeIn,
 * SetVisible and OnUpgrade work on the group's alpha and Root's scale, so Init has to run before
 * them: it is what finds the group.
 */
#include "game/progression/player_level/PlayerLevelReward.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenParticles.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/boot/PerformanceManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"

namespace Tolvane {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kPunchSeconds = 0.4f;

}  // namespace

std::string RewardId(const PlayerLevelConfig& row) {
  return engine::EnumName(row.RewardType) + (row.isBig ? "_Big" : "");
}

void PlayerLevelReward::Describe(engine::Fields<PlayerLevelReward>& fields) {
  ENGINE_FIELDS(fields, playerLevelIconSo, ZoomScale, UpgradeColor, NoUpgradedColor, Text_Level, Text_UpgradeValue,
                Text_UpgradeCount, Text_UpgradeDes, Img_RewardIcon, Img_UpgradeIcon, Obj_UpgradeBar, Obj_CollectIcon,
                Obj_NormalGlass, nextMarker, Root, Vfx);
}

void PlayerLevelReward::OnWake() {
  if (!PerformanceManager::IsMiddleOrHigh()) Vfx->GetObject().SetActive(false);
}

void PlayerLevelReward::Init(int idx) {
  _canvasGroup = Root->Require<ui::Group>();
  // The row has to be copied first, because SetInfo and SetUpgradeState both read it. idx must
  // name an existing row.
  _playerLevelConfig = ConfigManager::PlayerLevelDataBase().PlayerLevelConfigs.at(idx);
  SetInfo();
  // PlayerLevel is the number of rungs taken: at 3, rows 0, 1 and 2 show as upgraded and row 3
  // does not.
  SetUpgradeState(idx < Account().PlayerLevelPersistData.PlayerLevel);
}

void PlayerLevelReward::SetInfo() {
  const PlayerLevelConfig& row = _playerLevelConfig;
  Text_Level->SetText(engine::Format("lvl {0}", row.Level));
  // A value of 5 reads "+5%" on a percentage row and "+5" on others.
  Text_UpgradeValue->SetText(engine::Format(row.isPrecent() ? "+{0}%" : "+{0}", row.RewardValue));
  // The config's count starts at 0, so the first step of a kind is passed on as 1.
  Text_UpgradeCount->SetText(CountText(ConfigManager::PlayerLevelDataBase().GetUpgradeCount(row) + 1));
  Text_UpgradeDes->SetKey("PlayerLevel_" + RewardId(row));
}

// Starts from the alpha and scale that it finds, so a rung must have been hidden with
// SetVisible(false) to be seen growing in.
void PlayerLevelReward::FadeIn() {
  tween::Fade(*_canvasGroup, 1, kFadeSeconds);
  tween::Scale(*Root, 1, kFadeSeconds);
}

void PlayerLevelReward::SetVisible(bool isShow) {
  // A FadeIn still under way would overwrite the values set below.
  tween::Kill(*_canvasGroup);
  tween::Kill(*Root);
  _canvasGroup->alpha = isShow ? 1 : 0;
  Root->SetLocalScale(engine::Vec3(_canvasGroup->alpha));
}

void PlayerLevelReward::OnUpgrade() {
  // A punch comes to rest on the scale that it finds, and the rung may still be growing in.
  SetVisible(true);
  Vfx->Play();
  tween::PunchScale(*Root, ZoomScale, kPunchSeconds);
  // Virtual, so the subclass swaps its icon here too.
  SetUpgradeState(true);
}

void PlayerLevelReward::SetUpgradeState(bool isUpgraded) {
  Obj_UpgradeBar->SetActive(isUpgraded);
  Obj_CollectIcon->SetActive(isUpgraded);
  Obj_NormalGlass->SetActive(!isUpgraded);
  const engine::Color color = isUpgraded ? UpgradeColor : NoUpgradedColor;
  Img_UpgradeIcon->color = Text_Level->color = Text_UpgradeDes->color = Text_UpgradeValue->color = color;
}

void PlayerLevelReward::SetNext(bool isNext) { nextMarker->SetActive(isNext); }

void PlayerLevelReward::ShowIcon(const std::string& id) const {
  Img_RewardIcon->SetSprite(playerLevelIconSo->GetIconById(id));
}

void PlayerLevelSmallReward::Describe(engine::Fields<PlayerLevelSmallReward>& fields) {
  fields.Inherit<PlayerLevelReward>();
  ENGINE_FIELDS(fields, UpgradeRewardColor, UpgradeRewardIconColor, UpgradeRewardNumberColor, Img_UpgradeCountIcon);
}
ENGINE_REGISTER(PlayerLevelSmallReward);

void PlayerLevelSmallReward::SetUpgradeState(bool isUpgraded) {
  PlayerLevelReward::SetUpgradeState(isUpgraded);
  // A plain rung has two icons, such as "Carry" and "Carry_Upgraded".
  ShowIcon(RewardId(_playerLevelConfig) + (isUpgraded ? "_Upgraded" : ""));
  Img_UpgradeCountIcon->color = isUpgraded ? UpgradeRewardColor : NoUpgradedColor;
  // A rung not yet reached keeps the colours that its icon and number already have.
  if (!isUpgraded) return;
  Img_RewardIcon->color = UpgradeRewardIconColor;
  Text_UpgradeCount->color = UpgradeRewardNumberColor;
}

std::string PlayerLevelSmallReward::CountText(int step) const { return engine::ToText(step); }

void PlayerLevelBigReward::Describe(engine::Fields<PlayerLevelBigReward>& fields) {
  fields.Inherit<PlayerLevelReward>();
  ENGINE_FIELDS(fields, Obj_LockIcon);
}
ENGINE_REGISTER(PlayerLevelBigReward);

void PlayerLevelBigReward::SetUpgradeState(bool isUpgraded) {
  PlayerLevelReward::SetUpgradeState(isUpgraded);
  // A milestone has the same icon in both states; the lock tells them apart.
  ShowIcon(RewardId(_playerLevelConfig));
  Obj_LockIcon->SetActive(!isUpgraded);
}

std::string PlayerLevelBigReward::CountText(int step) const { return engine::Format("lvl <size=45>{0}", step); }

}  // namespace Tolvane
