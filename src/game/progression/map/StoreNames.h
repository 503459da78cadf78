/*
 * Builds translation keys from a store index that counts from 0, and looks up their texts.
 */
#pragma once

#include <string>

#include "engine/core/Text.h"
#include "game/util/TranslateUtil.h"

// The texts number the stores from 1.
namespace Tolvane {

inline std::string StoreName(int storeIdx) {
  return TranslateUtil::GetTranslationByKey(engine::Format("Store_{0}_Name", storeIdx + 1));
}

inline std::string StoreCountry(int storeIdx) {
  return TranslateUtil::GetTranslationByKey(engine::Format("Store_{0}_Country", storeIdx + 1));
}

// Only the store number is shifted: store 0 with upgrade 2 gives "Store_1_OfflineReward_2".
inline std::string OfflineUpgradeName(int storeIdx, int upgradeIdx) {
  return TranslateUtil::GetTranslationByKey(engine::Format("Store_{0}_OfflineReward_{1}", storeIdx + 1, upgradeIdx));
}

}  // namespace Tolvane
