#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/ui/Sprite.h"

namespace Tolvane {

class ShopItemIconSO final : public engine::Asset {
 public:
  struct IdToIcon {
    static void Describe(engine::Fields<IdToIcon>& fields);

    std::string id;
    ui::Sprite icon;
  };

  static void Describe(engine::Fields<ShopItemIconSO>& fields);

  // Of the last pair with that id; no picture for an unknown one.
  ui::Sprite GetIcon(const std::string& id) const;

  std::vector<IdToIcon> idToIcons;
};

}  // namespace Tolvane
