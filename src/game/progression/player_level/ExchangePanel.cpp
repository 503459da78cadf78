/*
 * Sells a given number of skill coins for diamonds. The caller opens an offer with
 * ExchangeDiamondToSkillCoin, which works out the price, and the click either pays or leads to the
 * shop for diamonds. After a paid exchange the panel closes itself on a timer, and Close runs the
 * caller's callback once it has faded out. Init has to come first, since it reads the rate and
 * connects the buttons.
 */
#include "game/progression/player_level/ExchangePanel.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/DiamondPrice.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/shop/ShopPanel.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/util/NumberToString.h"

namespace Tolvane {
namespace {

constexpr char kReason[] = "ExchangePanel";
constexpr float kFadeSeconds = 0.1f;
constexpr float kFlightSeconds = 1;

}  // namespace

int DiamondsForSkillCoins(int skillCoins, float skillCoinsPerDiamond) {
  // Guards the division below: a rate of zero or less gives the lowest price.
  if (skillCoinsPerDiamond <= 0) return 1;
  // The cast drops the fraction. At 3 coins a diamond, 10 coins cost 3 diamonds, and 2 coins would
  // come to 0 and are raised to 1.
  return std::max(1, static_cast<int>(static_cast<float>(skillCoins) / skillCoinsPerDiamond));
}

void ExchangePanel::Describe(engine::Fields<ExchangePanel>& fields) {
  ENGINE_FIELDS(fields, Text_SkillCoinNumber, Text_DiamondNumber, Img_SkillCoin, Img_Diamond, Btn_Exchange, Btn_Close,
                canvasGroup, EnoughColor, NotEnoughColor);
}
ENGINE_REGISTER(ExchangePanel);

void ExchangePanel::Init() {
  Img_SkillCoin->SetSprite(InstanceManager::Instance()->GetSkillCoin());
  Img_Diamond->SetSprite(InstanceManager::Instance()->GetDiamondIcon());
  DiamondToSkillCoinRate = GlobalSetting<float>("DiamondToSkillCoinRate");
  Btn_Close->onClick.Add(*this, &ExchangePanel::Close);
  Btn_Exchange->onClick.Add(*this, &ExchangePanel::OnClickExchange);
}

void ExchangePanel::ExchangeDiamondToSkillCoin(int exchangeNumber, std::function<void()> onExchangeFinish) {
  // Clears what an earlier offer left behind, such as its closing timer or a fade that would hide
  // the new one. It also sets the alpha to 0, where the fade-in starts.
  Dismiss();
  // Drops the wait for an earlier trip to the shop, which Dismiss leaves in place.
  backFromShop.Cancel();
  OnExchangeFinish = std::move(onExchangeFinish);
  ExchangeNumber = exchangeNumber;
  Cost = DiamondsForSkillCoins(exchangeNumber, DiamondToSkillCoinRate);

  ShowDiamondPrice(*Text_DiamondNumber, Cost, EnoughColor, NotEnoughColor);
  Text_SkillCoinNumber->SetText(NumberToString::ToString(ExchangeNumber));

  canvasGroup->interactable = true;
  Btn_Exchange->interactable = true;
  GetObject().SetActive(true);
  tween::Fade(*canvasGroup, 1, kFadeSeconds);
}

bool ExchangePanel::IsEnough() const { return PersistenceData::Instance().HasEnoughDiamond(Cost); }

void ExchangePanel::OnClickExchange() {
  if (!IsEnough()) {
    // The two bars are switched on for the trip to the shop, and Refresh switches them off on
    // return. The offer stays as it was, so the player has to press again to buy.
    UIManager::Instance()->EnableTopCurrencyBar(true, false);
    UIManager::Instance()->EnableStoreLevelBar(true, false);
    backFromShop = LeaveForDiamonds("ExchangePanel", *this, [this] { Refresh(); });
    return;
  }
  // One offer is paid once; the button comes back with the next offer.
  Btn_Exchange->interactable = false;
  PersistenceData& save = PersistenceData::Instance();
  // Coins and price change in one save, so that neither is stored alone.
  save.SaveTogether([&] {
    save.AddSkillCoin(ExchangeNumber, kReason, false);
    save.AddDiamond(-Cost, kReason);
  });
  FlyToCounter(TinyAttractionType::SkillCoin, ui::ScreenPoint(Img_SkillCoin->GetObject()), ExchangeNumber);
  // Leaves the coins time to fly before the panel goes.
  After(kFlightSeconds, [this] { Close(); });
}

void ExchangePanel::Close() {
  PlayClickFeedback();
  // If the player closes during the flight, the timer must not close the panel a second time.
  CancelTimers();
  canvasGroup->interactable = false;
  tween::Kill(*canvasGroup);
  tween::Fade(*canvasGroup, 0, kFadeSeconds).OnComplete([this] {
    GetObject().SetActive(false);
    // The callback is taken out before it runs, so it runs once and may itself open a new offer
    // without having its callback wiped.
    if (const auto finish = std::exchange(OnExchangeFinish, nullptr)) finish();
  });
}

void ExchangePanel::Refresh() {
  ShowDiamondPrice(*Text_DiamondNumber, Cost, EnoughColor, NotEnoughColor);
  UIManager::Instance()->EnableTopCurrencyBar(false, false);
  UIManager::Instance()->EnableStoreLevelBar(false, false);
}

void ExchangePanel::Dismiss() {
  CancelTimers();
  tween::Kill(*canvasGroup);
  // The pending callback is not run here; the next offer replaces it.
  canvasGroup->alpha = 0;
  GetObject().SetActive(false);
}

}  // namespace Tolvane
