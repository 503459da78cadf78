/*
 * Builds the requests that send icons flying to a counter and settles what happens when they
 * arrive. The constructors take a type, a buff id or a reward id, and FlyToCounter builds and
 * publishes a request in one step. For wallet items the callback ends in UpdateCounter, which asks
 * the save data to refresh the matching counter; no amount travels with the request.
 */
#include "game/interface/hud/TinyAttractionPayload.h"

#include "engine/core/EventBus.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/UIManager.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

// Boosts have no counter to refresh, so their cases do nothing. With every type listed and no
// default, compilers can warn when a new type is forgotten here.
void UpdateCounter(TinyAttractionType type) {
  PersistenceData& save = PersistenceData::Instance();
  switch (type) {
    case TinyAttractionType::Money:
      return save.UpdateMoney();
    case TinyAttractionType::Star:
      return save.UpdateStar();
    case TinyAttractionType::Diamond:
      return save.UpdateDiamond();
    case TinyAttractionType::SkillCoin:
      return save.UpdateSkillCoin();
    case TinyAttractionType::TempUnlockManagerVoucher:
      return save.UpdateTempUnlockManagerVoucher();
    case TinyAttractionType::UnlockManagerVoucher:
      return save.UpdateUnlockManagerVoucher();
    case TinyAttractionType::MoveBuff:
    case TinyAttractionType::CarryBuff:
      return;
  }
}

}  // namespace

// The callback holds its own copy of the type because it may run long after this call has
// returned.
void FlyToCounter(TinyAttractionType type, engine::Vec2 screenPoint, int icons) {
  engine::EventBus::Publish(TinyAttractionPayload({screenPoint, 0}, type, icons, [type] { UpdateCounter(type); }));
}

TinyAttractionPayload::TinyAttractionPayload(engine::Vec3 start, TinyAttractionType type, int imageCount,
                                             std::function<void()> callback)
    : StartScreenPoints(start), AttractionType(type), ImageCount(imageCount), OnDelayCallback(std::move(callback)) {}

// A delegating constructor cannot initialise members itself, so the type starts as Money and the
// body then sets the one that fits the id.
TinyAttractionPayload::TinyAttractionPayload(engine::Vec3 start, const std::string& buffId,
                                             std::function<void()> callback)
    : TinyAttractionPayload(start, TinyAttractionType::Money, 1, std::move(callback)) {
  if (buffId == "MoveBuff") AttractionType = TinyAttractionType::MoveBuff;
  if (buffId == "CarryBuff") AttractionType = TinyAttractionType::CarryBuff;
}

// SetTypeByID supplies both type and callback; for an id it does not know, the type stays Money
// and there is no callback.
TinyAttractionPayload::TinyAttractionPayload(engine::Vec3 start, const std::string& rewardId, int imageCount)
    : StartScreenPoints(start), ImageCount(imageCount) {
  SetTypeByID(rewardId);
}

void TinyAttractionPayload::SetTypeByID(const std::string& id) {
  // Sets type and callback together, so that the icon that flies and the counter it refreshes
  // cannot disagree.
  const auto become = [this](TinyAttractionType type) {
    AttractionType = type;
    OnDelayCallback = [type] { UpdateCounter(type); };
  };
  if (id == PersistenceData::DIAMOND) {
    become(TinyAttractionType::Diamond);
  } else if (id == PersistenceData::SKILLCOIN) {
    become(TinyAttractionType::SkillCoin);
  } else if (PersistenceData::IsTempUnlockManagerVoucher(id)) {
    become(TinyAttractionType::TempUnlockManagerVoucher);
    // UIManager hides the voucher counters when it starts, so they are shown as soon as the
    // request is built, before an icon sets off for them. This needs a live store HUD.
    UIManager::Instance()->EnableVoucher(true);
  } else if (id == PersistenceData::UnlockManagerVoucher) {
    become(TinyAttractionType::UnlockManagerVoucher);
    UIManager::Instance()->EnableVoucher(true);
  } else {
    Debug::LogErrorFormat("目前仅支持现金/星星/钻石/技能代币/经理劵的特效!不支持{0}", id);
  }
}

}  // namespace Tolvane
