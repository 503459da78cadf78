#include "game/interface/hud/OfferButtons.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/AreaManagerStaffDataBase.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/popups/PopCanvasPanelBase.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/services/ServerTimeLoader.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/ShopPanelConfigSO.h"
#include "game/util/UITimeUtils.h"

namespace Tolvane {
namespace {

bool HasEarnedShop() {
  const auto& row = GlobalConfigManager::Instance()->shopPanelConfigSO()._ShowShowButtonOnUnlockerConfig;
  return ConfigManager::CurrentStoreIndex() > 0 ||
         PersistenceData::Instance().IsUnlocked(row.branch, row.order, row.id);
}

}  // namespace

void AddButtonBase::Describe(engine::Fields<AddButtonBase>& fields) { ENGINE_FIELDS(fields, button, _shopPanel); }
ENGINE_REGISTER(AddButtonBase);

void AddButtonBase::OnStart() {
  button->onClick.Add(*this, &AddButtonBase::OnClick);
  Refresh();
  Every(1, 0.1f, [this] { Refresh(); });
}

void AddButtonBase::Refresh() {
  const bool canOpenShop = Account().ShopSaveData.CanShowShop && _shopPanel && !_shopPanel->IsShowing();
  button->GetObject().SetActive(canOpenShop && activeByOther);
}

void AddButtonBase::SetVisible(bool value) {
  activeByOther = value;
  Refresh();
}

void AddButtonBase::OnShopPanelVisibleChanged(bool value) { button->GetObject().SetActive(!value); }

void AddButtonBase::OnClick() { PlayClickFeedback(); }

void ShopButtonActive::Describe(engine::Fields<ShopButtonActive>& fields) { ENGINE_FIELDS(fields, objs); }
ENGINE_REGISTER(ShopButtonActive);

void ShopButtonActive::OnStart() {
  checking = Every(1, 1, [this] { Check(); });
  Check();
}

void ShopButtonActive::Check() {
  globalData& account = Account();
  bool& canShowShop = account.ShopSaveData.CanShowShop;
  canShowShop = canShowShop || HasEarnedShop();
  for (const auto& object : objs) object->SetActive(canShowShop);
  if (!canShowShop) return;
  checking.Stop();
  if (!std::exchange(account.ReportData.HasReportCanShowShop, true)) {
    Analytics::CreateEvent("T0Q_P").Send(Analytics::ReportPlatform::TrackingSdk);
  }
}

void AllAreaManagerButton::Describe(engine::Fields<AllAreaManagerButton>& fields) {
  ENGINE_FIELDS(fields, minLockManagerCount);
}
ENGINE_REGISTER(AllAreaManagerButton);

void AllAreaManagerButton::OnStart() {
  GetObject().SetActive(ConfigManager::AreaManagerStaffDataBase().isAnyAreaManagerUnlocked() &&
                        IsShowAllAreaManagerButton());
}

bool AllAreaManagerButton::IsShowAllAreaManagerButton() const {
  return ConfigManager::AreaManagerStaffDataBase().isShowAllAreaManagerButton(minLockManagerCount);
}

void AllAreaManagerButton::Refresh() { GetObject().SetActive(IsShowAllAreaManagerButton()); }

void HotelPassDiscountButton::Describe(engine::Fields<HotelPassDiscountButton>& fields) {
  ENGINE_FIELDS(fields, RefreshTimeStr);
}
ENGINE_REGISTER(HotelPassDiscountButton);

void HotelPassDiscountButton::Enable(bool isEnable) { GetObject().SetActive(isEnable); }

void HotelPassDiscountButton::SetRefreshTime() {
  const std::int64_t end = PersistenceData::Instance().CurrentStoreDataGlobal().CurPassDiscountTimeStamp;
  const engine::TimeSpan left = ServerTimeLoader::CalculateLocalDateTime(end) - ServerTimeLoader::NowLocalDateTime();
  RefreshTimeStr->SetText(Utils::UITimeUtils::GetTimeString(left));
}

}  // namespace Tolvane
