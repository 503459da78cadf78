#include "game/interface/views/AdBufferView.h"

#include <fmt/format.h>

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/popups/DiamondPrice.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/staff/StaffManager.h"
#include "game/store/thieves/PatrolAssigner.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane::AdBuffer {
namespace {

using Manager = CircleAdReward::CircleAdRewardManager;
using RewardType = Manager::RewardType;

constexpr int kMoneyIcons = 40;

std::string KindName(RewardType kind) {
  switch (kind) {
    case RewardType::Movement:
      return "Movement";
    case RewardType::Money:
      return "Money";
    case RewardType::Carry:
      return "Carry";
    case RewardType::Security:
      return "Security";
    case RewardType::Diamond:
      return "Diamond";
    case RewardType::Cleaner:
      return "Cleaner";
    case RewardType::Staff:
      return "Staff";
    case RewardType::None:
      break;
  }
  return "None";
}

std::string Placement(RewardType kind) { return "AdBuffer_" + KindName(kind); }

bool ShowsNoAmount(RewardType kind) {
  return kind == RewardType::Security || kind == RewardType::Cleaner || kind == RewardType::Staff;
}

void RecordSecurityPayment(PatrolAssigner::LastAdBuffPayType how) {
  if (PatrolAssigner* guards = StaffManager::Instance().patrolAssigner.Get()) guards->lastAdBuffPayType = how;
}

}  // namespace

void AdBufferView::Describe(engine::Fields<AdBufferView>& fields) {
  fields.Inherit<ui::View>();
  ENGINE_FIELDS(fields, closeButton, title, description, amount, descriptionOnly, durationIcon, durationText, kindIcons,
                diamondDuration, advertDuration, advertButton, diamondButton, diamondPrice, DiamondActiveColor,
                DiamondInActiveColor, purchaseArea);
}

ENGINE_REGISTER(AdBufferView);

void AdBufferView::OnWake() {
  View::OnWake();
  engine::EventBus::Subscribe<AdBufferPayload>(*this, &AdBufferView::OnOffer);
  closeButton->onClick.Add(*this, [this] {
    PlayClickFeedback();
    Close();
  });
  advertButton->onClick.Add(*this, &AdBufferView::WatchAdvert);
  diamondButton->onClick.Add(*this, &AdBufferView::PayDiamonds);
}

void AdBufferView::OnDestroy() { engine::EventBus::Unsubscribe<AdBufferPayload>(*this); }

void AdBufferView::Close() {
  Brimwork::UIJoystick::Flags().EnableForAdBuffer = true;
  Hide();
}

void AdBufferView::OnOffer(const AdBufferPayload& payload) {
  Brimwork::UIJoystick::Flags().EnableForAdBuffer = false;
  offer = payload;
  const RewardType kind = offer.rewardType;
  Analytics::OpenUI(Placement(kind));

  title->SetText(offer.title);
  const bool alone = ShowsNoAmount(kind);
  description->GetObject().SetActive(!alone);
  amount->GetObject().SetActive(!alone);
  descriptionOnly->GetObject().SetActive(alone);
  (alone ? descriptionOnly : description)->SetText(offer.description);
  amount->SetText(offer.descriptionAmount);

  durationIcon->SetActive(offer.durationMinutes > 0);
  durationText->SetText(fmt::format("{}M", offer.durationMinutes));

  const bool canShowShop = Account().ShopSaveData.CanShowShop;
  diamondButton->GetObject().SetActive(canShowShop && kind != RewardType::Diamond);
  for (std::size_t i = 0; i < kindIcons.size(); ++i) {
    kindIcons[i]->SetActive(static_cast<int>(i) + 1 == static_cast<int>(kind));
  }
  ShowDurations(kind);
  // The shop is not yet open to the player here, so nothing points at a permanent purchase.
  if (purchaseArea) purchaseArea->SetActive(false);

  Analytics::RewardAdButtonShow(Placement(kind), true);
  price = kind == RewardType::Cleaner || kind == RewardType::Staff ? Manager::CostDiamond() : AdvertPriceInDiamonds();
  ShowPrice();
  if (!IsVisible()) Show();
}

void AdBufferView::ShowDurations(RewardType kind) {
  const bool timedByPayment = kind == RewardType::Cleaner || kind == RewardType::Staff;
  diamondDuration->GetObject().SetActive(timedByPayment);
  advertDuration->GetObject().SetActive(timedByPayment);
  if (!timedByPayment) return;
  const bool cleaner = kind == RewardType::Cleaner;
  const std::string minute = TranslateUtil::GetTranslationByKey("minute");
  const float byDiamond = cleaner ? Manager::CleanerBuffTimeByDiamond() : Manager::StaffBuffTimeByDiamond();
  const float byAdvert = cleaner ? Manager::CleanerBuffTimeByAD() : Manager::StaffBuffTimeByAD();
  diamondDuration->SetText(fmt::format("{} {}", byDiamond, minute));
  advertDuration->SetText(fmt::format("{} {}", byAdvert, minute));
}

void AdBufferView::ShowPrice() { ShowDiamondPrice(*diamondPrice, price, DiamondActiveColor, DiamondInActiveColor); }

void AdBufferView::WatchAdvert() {
  PlayClickFeedback();
  const RewardType kind = offer.rewardType;
  AdManager::Instance()->ShowReward(Placement(kind), engine::WhileAlive(*this, [this, kind](float seconds) {
                                      if (offer.rewardType != kind || !offer.OnOK) return;
                                      FlyRewards(kind);
                                      if (kind == RewardType::Security) {
                                        RecordSecurityPayment(PatrolAssigner::LastAdBuffPayType::Ad);
                                      }
                                      if (kind == RewardType::Cleaner) Account().isCleanerBufferByDiamond = false;
                                      if (kind == RewardType::Staff) Account().isStaffBufferByDiamond = false;
                                      Close();
                                      Take(seconds);
                                    }));
}

void AdBufferView::PayDiamonds() {
  PlayClickFeedback();
  // With too few diamonds the button takes no tap, so this is only reached with enough.
  if (!PersistenceData::Instance().HasEnoughDiamond(price) || !offer.OnOK) return;
  const RewardType kind = offer.rewardType;
  PersistenceData::Instance().AddDiamond(-price, Placement(kind), true, false);
  if (kind == RewardType::Money) FlyRewards(kind);
  if (kind == RewardType::Staff) Account().isStaffBufferByDiamond = true;
  if (kind == RewardType::Cleaner) Account().isCleanerBufferByDiamond = true;
  if (kind == RewardType::Security) RecordSecurityPayment(PatrolAssigner::LastAdBuffPayType::Gem);
  Close();
  Take(0);
}

void AdBufferView::Take(float secondsWatched) {
  if (auto grant = std::exchange(offer.OnOK, nullptr)) grant(secondsWatched);
}

void AdBufferView::FlyRewards(RewardType kind) {
  const std::size_t icon = static_cast<std::size_t>(kind) - 1;
  const engine::Vec2 from = icon < kindIcons.size() ? ui::ScreenPoint(*kindIcons[icon]) : engine::Vec2(0);
  using Type = TinyAttractionPayload::TinyAttractionType;
  if (kind == RewardType::Money) {
    engine::EventBus::Publish(
        TinyAttractionPayload({from, 0}, Type::Money, kMoneyIcons, [] { PersistenceData::Instance().UpdateMoney(); }));
  } else if (kind == RewardType::Diamond) {
    engine::EventBus::Publish(TinyAttractionPayload({from, 0}, Type::Diamond, offer.count,
                                                    [] { PersistenceData::Instance().UpdateDiamond(); }));
  }
}

}  // namespace Tolvane::AdBuffer
