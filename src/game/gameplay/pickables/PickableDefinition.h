#pragma once

#include "engine/core/Asset.h"
#include "engine/ui/Sprite.h"
#include "game/gameplay/Brimwork.h"

namespace Tolvane::Brimwork {

// One kind of item: a product, a store's cash or garbage. Its name is the product's id.
class PickableDefinition final : public engine::Asset {
 public:
  static void Describe(engine::Fields<PickableDefinition>& fields);

  engine::Ref<PickablePool> Pool;
  // Counts the items ever picked up; for a store's cash it is the wallet.
  engine::Ref<Data::IntVariable> Variable;
  // Carried in the hands rather than out of sight.
  bool Visible = true;
  bool Sellable = true;
  int SellValue = 0;
  bool HasSprite = true;
  ui::Sprite Sprite;
  bool IsCash = false;
  int CashValue = 0;
  bool IsGarbash = false;

 private:
  void OnLoaded() override;
};

}  // namespace Tolvane::Brimwork
