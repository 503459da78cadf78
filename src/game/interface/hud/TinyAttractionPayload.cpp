#include "game/interface/hud/TinyAttractionPayload.h"

#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/UIManager.h"
#include "game/util/Debug.h"

namespace Tolvane::UI::ParticleSystems {

TinyAttractionPayload::TinyAttractionPayload(engine::Vec3 start, TinyAttractionType type, int imageCount,
                                             std::function<void()> callback)
    : StartScreenPoints(start), AttractionType(type), ImageCount(imageCount), OnDelayCallback(std::move(callback)) {}

TinyAttractionPayload::TinyAttractionPayload(engine::Vec3 start, const std::string& buffId,
                                             std::function<void()> callback)
    : TinyAttractionPayload(start, TinyAttractionType::Money, 1, std::move(callback)) {
  if (buffId == "MoveBuff") AttractionType = TinyAttractionType::MoveBuff;
  if (buffId == "CarryBuff") AttractionType = TinyAttractionType::CarryBuff;
}

TinyAttractionPayload::TinyAttractionPayload(engine::Vec3 start, const std::string& rewardId, int imageCount)
    : StartScreenPoints(start), ImageCount(imageCount) {
  SetTypeByID(rewardId);
}

void TinyAttractionPayload::SetTypeByID(const std::string& id) {
  const auto become = [this](TinyAttractionType type, void (PersistenceData::*update)()) {
    AttractionType = type;
    OnDelayCallback = [update] { (PersistenceData::Instance().*update)(); };
  };
  if (id == PersistenceData::DIAMOND) {
    become(TinyAttractionType::Diamond, &PersistenceData::UpdateDiamond);
  } else if (id == PersistenceData::SKILLCOIN) {
    become(TinyAttractionType::SkillCoin, &PersistenceData::UpdateSkillCoin);
  } else if (PersistenceData::IsTempUnlockManagerVoucher(id)) {
    become(TinyAttractionType::TempUnlockManagerVoucher, &PersistenceData::UpdateTempUnlockManagerVoucher);
    UIManager::Instance()->EnableVoucher(true);
  } else if (id == PersistenceData::UnlockManagerVoucher) {
    become(TinyAttractionType::UnlockManagerVoucher, &PersistenceData::UpdateUnlockManagerVoucher);
    UIManager::Instance()->EnableVoucher(true);
  } else {
    Debug::LogErrorFormat("目前仅支持现金/星星/钻石/技能代币/经理劵的特效!不支持{0}", id);
  }
}

}  // namespace Tolvane::UI::ParticleSystems
