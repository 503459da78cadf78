#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/ui/Sprite.h"

namespace Tolvane {

struct CurrencyIcons {
  static void Describe(engine::Fields<CurrencyIcons>& fields);

  ui::Sprite SmallIcon;
  ui::Sprite BigIcon;
  ui::Sprite AdIcon;
};

// Every store draws its money with icons of its own. The lists go by store index.
class CurrencyIconScriptObject final : public engine::Asset {
 public:
  static void Describe(engine::Fields<CurrencyIconScriptObject>& fields);

  // A store without icons is logged, and given the default ones or no picture.
  const CurrencyIcons& GetCurrencyIcon(int storeIdx) const;
  ui::Sprite GetShopCurrencyIcon(int list, int storeIdx) const;

  CurrencyIcons DefaultCurrencyIcons;
  std::vector<CurrencyIcons> currencyIcons;
  std::vector<ui::Sprite> shopCurrencyIconList1;
  std::vector<ui::Sprite> shopCurrencyIconList2;
  std::vector<ui::Sprite> shopCurrencyIconList3;
};

// Icons by id, with a default so that no screen shows an empty image.
class IDtoSpriteScriptObject final : public engine::Asset {
 public:
  static void Describe(engine::Fields<IDtoSpriteScriptObject>& fields);

  ui::Sprite GetIconById(const std::string& id) const;

  std::string Info = "备注 无实际意义";  // the author's own note
  ui::Sprite DefaultIcon;
  std::map<std::string, ui::Sprite> idToIconDictionary;
};

// Pictures of the three looks on offer when a shelf is upgraded.
class UpgradeIconAsset final : public engine::Asset {
 public:
  struct UpgradeIcon {
    static void Describe(engine::Fields<UpgradeIcon>& fields);

    std::string ID;
    std::vector<ui::Sprite> NormalUpgradeOneIcons;
    std::vector<ui::Sprite> NormalUpgradeTwoIcons;
    std::vector<ui::Sprite> AdvanceUpgradeIcons;
  };

  struct Choice {
    ui::Sprite normalOne;
    ui::Sprite normalTwo;
    ui::Sprite advance;
  };

  static void Describe(engine::Fields<UpgradeIconAsset>& fields);

  // `level` is the shelf's level less one.
  Choice GetUpgradeIcons(const std::string& id, int level) const;

  ui::Sprite DefaultUpgradeIcon;
  std::vector<UpgradeIcon> UpgradeIcons;
};

}  // namespace Tolvane
