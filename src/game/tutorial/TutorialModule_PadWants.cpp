#include "game/tutorial/TutorialModule_PadWants.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/ui/Localization.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialModule_Hint.h"
#include "game/tutorial/TutorialStage.h"
#include "game/util/NumberToString.h"

namespace Quenby::TUTORIAL_SYSTEM {

using Tolvane::Brimwork::Interactables::Unlocker;

void TutorialModule_PadWants::Describe(engine::Fields<TutorialModule_PadWants>& fields) {
  fields.Inherit<TutorialModule>();
  ENGINE_FIELDS(fields, stage, hint, shortOfMoneyKey, shortOfGoodsKey, whileShort, onceReady);
}
ENGINE_REGISTER(TutorialModule_PadWants);

void TutorialModule_PadWants::Validate() const {
  if (!stage || !hint) throw engine::ContentError("what a pad still wants needs the stage that aims at it and a hint");
  for (const std::string& key : {shortOfMoneyKey, shortOfGoodsKey}) {
    if (!key.empty() && !ui::Localization::Instance().Find(key)) {
      throw engine::ContentError("no table under text/ has the key \"" + key + "\"");
    }
  }
}

// A stage that ends on a pad starts once that pad shows, and its start then holds the pad.
const Unlocker* TutorialModule_PadWants::Pad() const {
  const engine::Object* shown = stage ? stage->StartUnlockerTarget.target.Get() : nullptr;
  return shown ? shown->Get<Unlocker>() : nullptr;
}

// Goods come first: a shelf on the way takes them from a passing player, who may arrive with fewer than he took.
// Money lying on the floor cannot pay a pad until it is picked up, so only what the player holds counts; the words
// name picking it up among the ways to earn. They are counted once the frame has moved goods and money from hand to
// hand, so that the words never lag a frame behind what he holds.
void TutorialModule_PadWants::OnLateUpdate() {
  const Unlocker* pad = Pad();
  if (!pad || !hint) return;
  const int goods = GoodsToFetch(*pad);
  const int owed = std::max(0, pad->RequiredResource() - pad->CollectedResource());
  const int money = owed - Tolvane::PersistenceData::Instance().CurrentStoreMoney();
  PointAt(goods > 0 || money > 0);
  if (goods > 0 && !shortOfGoodsKey.empty()) return Say(shortOfGoodsKey, goods);
  if (money > 0 && !shortOfMoneyKey.empty()) return Say(shortOfMoneyKey, money);
  said.clear();
  hint->SayOwnWords();
}

// Two marks far apart cannot both be kept in sight with him, and a pad that he cannot pay yet is not where he goes
// next.
void TutorialModule_PadWants::PointAt(bool shortOfIt) {
  for (const engine::Ref<engine::Object>& mark : whileShort) {
    if (mark) mark->SetActive(shortOfIt);
  }
  for (const engine::Ref<engine::Object>& mark : onceReady) {
    if (mark) mark->SetActive(!shortOfIt);
  }
}

int TutorialModule_PadWants::GoodsToFetch(const Unlocker& pad) {
  const auto store = Tolvane::InstanceManager::Instance();
  const auto* hands = store && store->Player ? store->Player->Get<Tolvane::Brimwork::InventoryManager>() : nullptr;
  int missing = 0;
  for (const auto& kind : pad.RequiredPickableDefinitions) {
    missing += std::max(0, pad.MissingAmount(*kind) - (hands ? hands->GetPickableCount(*kind) : 0));
  }
  return missing;
}

void TutorialModule_PadWants::Say(const std::string& key, int missing) {
  if (said == key && saidMissing == missing) return;
  said = key;
  saidMissing = missing;
  hint->SayInstead(key, "missing", Tolvane::NumberToString::ToString(missing));
}

}  // namespace Quenby::TUTORIAL_SYSTEM
