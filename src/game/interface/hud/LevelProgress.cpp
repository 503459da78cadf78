/*
 * Turns a store's star total into a level number, a label and a bar.
 */
#include "game/interface/hud/LevelProgress.h"

#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigStores.h"
#include "game/data/config/StoreLevelConfigDatabase.h"

namespace Tolvane {

void LevelProgress::Show(int storeIndex, int stars, int rebirths) const {
  const StoreLevelConfigDatabase& levels = ConfigStoresManager::Store(storeIndex).StoreLevelConfigDatabase();
  const int level = levels.GetStarAtLevel(stars);
  levelLabel.SetText(engine::ToText(level));
  // The last level leaves here, before anything asks for the level after it.
  if (levels.HasReachedMaxLevel(level, rebirths)) {
    starsLabel.SetKey("StoreLevelMax");
    bar.SetFill(1);
    return;
  }
  const int needed = levels.GetLevelRequiredStar(level + 1);
  starsLabel.SetText(engine::Format("{0}/{1}", stars, needed));
  // The lower bound of 1 prevents a division by zero. With 30 stars of 40 the bar is 0.75 full.
  bar.SetFill(static_cast<float>(stars) / static_cast<float>(std::max(needed, 1)));
}

}  // namespace Tolvane
