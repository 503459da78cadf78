#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace ui {
class Button;
class Group;
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

// Rounded down in the player's favour, but never free.
int DiamondsForSkillCoins(int skillCoins, float skillCoinsPerDiamond);

// Offers, for diamonds, exactly the skill coins that the next player level lacks.
class ExchangePanel final : public engine::Component {
 public:
  static void Describe(engine::Fields<ExchangePanel>& fields);

  void Init();
  // `onExchangeFinish` runs once the panel has closed, whether or not the player took the offer.
  void ExchangeDiamondToSkillCoin(int exchangeNumber, std::function<void()> onExchangeFinish);
  void Close();
  // At once and without the callback, for when the popup round it closes.
  void Dismiss();
  bool IsEnough() const;
  // Back from the shop: the price in the colour of what the wallet now holds.
  void Refresh();

 private:
  void OnClickExchange();

  engine::Ref<ui::Text> Text_SkillCoinNumber;
  engine::Ref<ui::Text> Text_DiamondNumber;
  engine::Ref<ui::Image> Img_SkillCoin;
  engine::Ref<ui::Image> Img_Diamond;
  engine::Ref<ui::Button> Btn_Exchange;
  engine::Ref<ui::Button> Btn_Close;
  engine::Ref<ui::Group> canvasGroup;
  engine::Color EnoughColor;
  engine::Color NotEnoughColor;

  float DiamondToSkillCoinRate = 3;
  int Cost = 3;
  int ExchangeNumber = 3;
  std::function<void()> OnExchangeFinish;
  engine::Subscription backFromShop;
};

}  // namespace Tolvane
