#pragma once

#include "engine/core/Component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

// The money counter. It follows the current store, until a screen about another one borrows it.
class MoneyVeiw final : public engine::Component {
 public:
  static void Describe(engine::Fields<MoneyVeiw>& fields);

  void ChangeMoneyType(int storeIdx);
  // The number as it stands on the screen.
  std::string ShownText() const;

 private:
  void OnStart() override;
  void OnMoneyChange(int storeIdx, int lastMoney, int currentMoney);

  engine::Ref<ui::Image> _moneyImg;
  engine::Ref<ui::Text> _moneyText;
  int _currentStoreIdx = 0;
};

}  // namespace Tolvane
