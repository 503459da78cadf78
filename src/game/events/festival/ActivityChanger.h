#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "game/util/Singleton.h"

namespace Tolvane {

// Installs the popups of the festival store in force, and takes the last festival's away once the player has closed
// them.
class ActivityChanger final : public Ovra::Util::DontDestroySingleton<ActivityChanger> {
 public:
  struct AssetInfo {
    static void Describe(engine::Fields<AssetInfo>& fields);

    int storeIdx = 0;
    std::vector<engine::Template> assets;  // popups
  };

  static void Describe(engine::Fields<ActivityChanger>& fields);

 private:
  void OnEnable() override;
  void OnDisable() override;
  engine::Routine Swap();

  std::vector<AssetInfo> assetInfos;
  engine::Ref<engine::Object> assetsParent;
  int activitedStoreIdx = -1;
};

}  // namespace Tolvane
