/*
 * Plays rewarded adverts, interstitials and the banner through the platform's advert facade, which
 * gets this game's own canvases as its stage. The facade has to start first; OnSdkStarted then
 * registers the listeners, and a full-screen advert runs from its request through Opened and
 * perhaps Rewarded to Closed. The success, fail and complete handlers wait in members between
 * those events and are taken out as they run, so one advert cannot call them twice. Both
 * full-screen kinds share lastPlayAdTime, which spaces them on the Low tier. The banner is apart
 * from this: each change of it ends in a BannerShowPayload with its visibility and height.
 */
#include "game/services/adverts/AdManager.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/boot/GlobalInstanceManager.h"
#include "game/boot/PerformanceManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/debug/DebuggerOpen.h"
#include "game/interface/hud/CanvasScalerForBanner.h"
#include "game/interface/popups/WindowTurns.h"
#include "game/interface/sound/SoundManager.h"
#include "game/interface/views/Payloads.h"
#include "game/services/Platform.h"
#include "game/services/adverts/DebugController.h"
#include "game/services/adverts/FullScreenAdCanvas.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/tutorial/TutorialUnlockerPayload.h"
#include "game/util/Debug.h"
#include "game/util/DeviceTypeChecker.h"
#include "platform/Adverts.h"

namespace Tolvane {
namespace {

using engine::EventBus;
using engine::Time;
using platform::AdEvent;
using platform::AdKind;
using BannerShowPayload = Misc::CanvasScalerForBanner::BannerShowPayload;

constexpr auto kTracking = Analytics::ReportPlatform::TrackingSdk;
constexpr auto kEventAnalytics = Analytics::ReportPlatform::EventAnalytics;

constexpr char kInterstitial[] = "inter";
constexpr char kBanner[] = "banner";
constexpr char kInStore[] = "InStore";
// The two values that i_ad_type takes in the reports.
constexpr int kInterstitialType = 1;
constexpr int kRewardedType = 2;

bool IsBootScene(std::string_view name) { return engine::Contains(name, "Booting"); }

void ShowBannerUnlessRemoved() { AdManager::SetBannerVisibility(!Account().HasPurchaseRemoveAD()); }

// The height in screen pixels, from a size in points at 160 to the inch. A phone at 480 dpi gives
// 50 * 480 / 160 = 150 pixels. Below the middle tier the result is multiplied by lowScreenScale as
// well, so a scale of 0.5 would make it 75.
float BannerHeight() {
  constexpr float kPointsPerInch = 160;
  const float points = DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Phone ? 50 : 90;
  const float scale = PerformanceManager::IsMiddleOrHigh() ? 1 : GlobalInstanceManager::Instance()->lowScreenScale;
  return points * engine::Screen::Instance().dpi / kPointsPerInch * scale;
}

// A handler that fails must not leave the advert half ended.
void Run(const auto& handler, auto... values) {
  // An empty handler is skipped here, so callers pass theirs on unchecked.
  if (handler) engine::Guarded([&] { handler(values...); });
}

// Goes out for requests that find no advert too; `ready` tells the two apart.
void ReportRequest(std::string_view placement, bool ready, int type) {
  Analytics::CreateEvent("ad_request_show", Analytics::ReportLevel::Info)
      .Record("s_ad_reward_id", placement)
      .Record("b_is_ad_ready", ready)
      .Record("i_ad_type", type)
      .Send(kEventAnalytics);
}

void ReportShown(std::string_view placement, int type) {
  Analytics::CreateEvent("ad_show_success")
      .Record("s_ad_reward_id", placement)
      .Record("i_ad_type", type)
      .Send(kEventAnalytics);
}

// Called on Opened for both full-screen kinds, so they share one count in the account. The tests
// are for equality after the increment: T_AdsA goes out when the count becomes 1 and T_AdsB when
// it becomes 8, not at the adverts after them.
void CountAdvert() {
  const int count = ++Account().ReportData.TotalAdShowTimes;
  if (count == 1) Analytics::CreateEvent("T_AdsA").Send(kTracking);
  if (count == 8) Analytics::CreateEvent("T_AdsB").Send(kTracking);
}

}  // namespace

void AdManager::ProtectUnlock::Describe(engine::Fields<ProtectUnlock>& fields) {
  ENGINE_FIELDS(fields, storeIndex, branch, order, id);
}

// Does not look at storeIndex. IsInterstitialSkipped therefore compares the store before it asks
// this.
bool AdManager::ProtectUnlock::IsPaid() const { return PersistenceData::Instance().IsUnlocked(branch, order, id); }

// Unlike IsPaid this includes the store, since the payload of a payment names a branch, order and
// id but no store.
bool AdManager::ProtectUnlock::Is(int paidBranch, int paidOrder, const std::string& paidId) const {
  return ConfigManager::CurrentStoreIndex() == storeIndex && paidBranch == branch && paidOrder == order && paidId == id;
}

void AdManager::Describe(engine::Fields<AdManager>& fields) {
  ENGINE_FIELDS(fields, interstitialProtect, bannerProtect, interstitalPackageSecondsProtect,
                interstitalPackageShowCountProtect, interstitalPackageMaxShowCount, fullScreenAdCanvas, bannerCanvas);
}
ENGINE_REGISTER(AdManager);

void AdManager::OnWake() {
  DontDestroySingleton::OnWake();
  EventBus::Subscribe<globalData::RemoveADPayload>(
      *this, [](const globalData::RemoveADPayload& change) { SetBannerVisibility(!change.hasPurchaseRemoveAD); });
  EventBus::Subscribe<TutorialUnlockerPayload>(
      *this, [this](const TutorialUnlockerPayload& paid) { OnUnlock(paid.branch, paid.order, paid.ID); });
  engine::World::Instance().sceneLoaded.Add(*this, [this](const std::string& scene) {
    // The boot scene is passed over because SetBannerVisibility ignores calls made there. The
    // Running test keeps a second scene load from starting another check while the first still
    // waits for the save.
    if (!IsBootScene(scene) && !bannerCheck.Running()) bannerCheck = StartRoutine(ShowBannerIfEarned());
  });
}

void AdManager::InitAdSdk() {
  // The three answers are, in order, the rewarded card, the interstitial card and the banner's
  // strip. The first two use the same canvas.
  const platform::AdStage stage{
      Answer(*this, [this](auto onGain, auto onClose) { fullScreenAdCanvas->ShowRewardAd(onGain, onClose); }),
      Answer(*this, [this](auto onClose) { fullScreenAdCanvas->ShowInterstitialAd(onClose); }),
      Answer(*this, [this](bool visible) { bannerCanvas->SetActive(visible); })};
  Platform().adverts.Start(stage, Answer(*this, [this] { OnSdkStarted(); }), [](const std::string& message) {
    Debug::LogError("The advert service failed to start: " + message);
  });
}

void AdManager::OnSdkStarted() {
  // Counting from the start of the service makes a Low device wait LowDevicePlayInterval, 300
  // seconds, for its first full-screen advert too.
  lastPlayAdTime = Time::Unscaled();
  platform::Adverts& adverts = Platform().adverts;
  adverts.Listen(AdKind::Rewarded, Answer(*this, [this](AdEvent event, auto&) { OnRewardEvent(event); }));
  adverts.Listen(AdKind::Interstitial, Answer(*this, [this](AdEvent event, auto&) { OnInterstitialEvent(event); }));
}

// Just the Low tier waits between adverts. Middle and high tiers are ready at once, and a tier
// that is neither Low nor middle or high gets no full-screen advert at all.
bool AdManager::IsAdIntervalReady() const {
  if (PerformanceManager::GetDeviceTier() != PerformanceManager::DeviceTier::Low) {
    return PerformanceManager::IsMiddleOrHigh();
  }
  return Time::Unscaled() - lastPlayAdTime >= LowDevicePlayInterval;
}

bool AdManager::IsRewardAdReady() const { return IsAdIntervalReady() && Platform().adverts.IsRewardedReady(); }

bool AdManager::IsInterstitialAdReady() const {
  return IsAdIntervalReady() && Platform().adverts.IsInterstitialReady(kInterstitial);
}

// There are four ways out. The developer switch pays at once and reports nothing; SkipAd pays at
// once, but after the request is reported; with no advert ready the player gets an alert whose OK
// runs `fail`; otherwise the advert plays and its events decide. The first two pass 0 as the
// seconds watched.
void AdManager::ShowReward(const std::string& placement, std::function<void(float)> success,
                           std::function<void()> fail) {
  rewardDurationTime = Time::Real();
  if (DebuggerOpen::Switches().IsDisableRewardAD) return Run(success, 0.f);

  const bool ready = IsRewardAdReady();
  ReportRequest(placement, ready, kRewardedType);
  Analytics::CreateEvent("T0O")
      .Record("AD_ENTRANCE", placement)
      .Record("AD_CACHE", Analytics::Flag(ready))
      .Record("AD_BUTTON", "1")
      .Send(kTracking);
  if (DebugController::SkipAd()) return Run(success, 0.f);
  if (!ready) {
    Debug::LogError("No RewardedAdReady in ShowReward");
    return EventBus::Publish(
        AlertPayload{.Title = "AlertTitle_NoADS", .Description = "AlertContent_NoADS", .OnOK = [fail] { Run(fail); }});
  }

  // Stored before the facade is asked to show, so that the request is in place whenever its events
  // arrive. The moves come after the early exits, which still need the handlers.
  reward = {placement, std::move(success), std::move(fail)};
  Analytics::UserAdd("total_rwd_ads", 1);
  SoundManager::PauseAllSoundSettingStatic();
  isPlayingReward = true;
  Platform().adverts.ShowRewarded(placement);
}

void AdManager::CancelShowRewardCallback(const std::string& placement) {
  // A request for another placement is left alone, so a caller that leaves late cannot drop
  // someone else's handlers.
  if (placement == reward.placement) reward = {};
}

void AdManager::OnRewardEvent(AdEvent event) {
  if (event == AdEvent::Opened) CountAdvert();
  if (event == AdEvent::Rewarded) OnRewardEarned();
  if (event == AdEvent::Closed) OnRewardClosed();
}

void AdManager::OnRewardEarned() {
  // Emptying `reward` here is what tells OnRewardClosed that the advert was earned: it then finds
  // no `fail` to run. This relies on Rewarded coming before Closed.
  const RewardRequest earned = std::exchange(reward, {});
  ReportShown(earned.placement, kRewardedType);
  Analytics::CreateEvent("T0O1").Record("AD_ENTRANCE", earned.placement).Record("RV_FINISH", "1").Send(kTracking);
  // InterstitialManager starts its cool-down again on this, so an interstitial does not follow
  // closely on a rewarded advert.
  EventBus::Publish<RewardViewCompletePayload>();
  Run(earned.success, Time::Real() - rewardDurationTime);
}

void AdManager::OnRewardClosed() {
  isPlayingReward = false;
  SoundManager::RestoreAllSoundBySettingStatic();
  lastPlayAdTime = Time::Unscaled();
  // `fail` is still here only if the player closed the advert unearned. It runs last, when the
  // sound is back and isPlayingReward is false.
  Run(std::exchange(reward, {}).fail);
}

// `complete` runs once: at once if the advert is skipped or not ready, else on Closed. `playing`
// runs twice for an advert that opens, here before the request and again on Opened, so it has to
// bear repeating.
void AdManager::ShowInterstitial(std::function<void()> complete, std::function<void()> playing) {
  if (IsInterstitialSkipped()) return Run(complete);

  const bool ready = IsInterstitialAdReady();
  ReportRequest(kInterstitial, ready, kInterstitialType);
  Analytics::CreateEvent("T0S")
      .Record("AD_ENTRANCE", kInStore)
      .Record("AD_CACHE", ready ? 1 : 0)
      .Record("AD_REASON", Analytics::Flag(ready))
      .Send(kTracking);
  if (!ready) {
    Run(complete);
    Analytics::CreateEvent("ad_inter_trigger_failed", Analytics::ReportLevel::Info).Send(kEventAnalytics);
    return;
  }

  _onInterstitialCompleteCallback = std::move(complete);
  _onInterstitialPlayingCallback = std::move(playing);
  // Taken at the request, not at Opened, so the seconds reported in T0S1 include any wait for the
  // advert to open.
  lastShowInterstitialTime = engine::DateTime::Now();
  Analytics::UserAdd("total_inter_ads", 1);
  Run(_onInterstitialPlayingCallback);
  SoundManager::PauseAllSoundSettingStatic();
  isPlayingInterstitial = true;
  Platform().adverts.ShowInterstitial(kInterstitial);
}

// Stores before the protected one show no interstitials, the protected store shows them once its
// pad is paid, and later stores show them freely. With storeIndex 0, store 0 waits for the pad and
// store 1 does not.
bool AdManager::IsInterstitialSkipped() const {
  if (DebuggerOpen::Switches().IsDisableBannerAndInterAD || Account().HasPurchaseRemoveAD()) return true;
  const int store = ConfigManager::CurrentStoreIndex();
  return store == interstitialProtect.storeIndex ? !interstitialProtect.IsPaid()
                                                 : store < interstitialProtect.storeIndex;
}

void AdManager::OnInterstitialEvent(AdEvent event) {
  if (event == AdEvent::Opened) OnInterstitialOpened();
  if (event == AdEvent::Closed) OnInterstitialClosed();
}

void AdManager::OnInterstitialOpened() {
  ++interstitalShowCount;
  ReportShown(kInterstitial, kInterstitialType);
  CountAdvert();
  Run(_onInterstitialPlayingCallback);
}

void AdManager::OnInterstitialClosed() {
  isPlayingInterstitial = false;
  SoundManager::RestoreAllSoundBySettingStatic();
  // Taken out of the member before it runs, so a handler that asks for another interstitial can
  // store its own without losing it here.
  Run(std::exchange(_onInterstitialCompleteCallback, nullptr));
  const double seconds = (engine::DateTime::Now() - lastShowInterstitialTime).TotalSeconds();
  Analytics::CreateEvent("T0S1")
      .Record("AD_ENTRANCE", kInStore)
      .Record("IS_TIME", engine::ToText(seconds, "F1"))
      .Send(kTracking);
  lastPlayAdTime = Time::Unscaled();
  // Comes after Opened has raised interstitalShowCount, so the advert that has just closed counts
  // towards the offer.
  ConsiderNoAdsOffer();
}

// With the default values the offer is due as the third, fourth and fifth interstitials close,
// provided more than 300 seconds have passed; one that closes earlier uses up none of the three
// offers.
void AdManager::ConsiderNoAdsOffer() {
  const bool isDue = interstitalShowCount >= interstitalPackageShowCountProtect &&
                     Time::Unscaled() > interstitalPackageSecondsProtect &&
                     interstitalPackageShowCount < interstitalPackageMaxShowCount;
  if (!isDue) return;
  // Counted when the offer is queued, not when it opens, so offers still waiting for their turn
  // count against the maximum.
  ++interstitalPackageShowCount;
  // It comes by itself, so it waits, as the others do, until the player has the store and stands with every finger up.
  StartLastingRoutine(WindowTurns::InTurn([] {
    // Set before the panel opens, so that shop reports made from then on name this entrance.
    Analytics::SetShopEntrance("InterstitialPopup");
    if (PackPanelCanvas* packs = PackPanelCanvas::Find()) packs->OpenNoADsPackPanelIfNotHaveRemoveADs();
  }));
}

void AdManager::SetBannerVisibility(bool show) {
  if (!Instance() || IsBootScene(engine::World::Instance().SceneName())) return;
  AdManager& manager = *Instance();
  show && !DebuggerOpen::Switches().IsDisableBannerAndInterAD ? manager.ShowBanner() : manager.HideBanner();
  // Published after the change, so the payload holds the new height, or 0 when hidden. It goes out
  // even if nothing changed.
  EventBus::Publish(BannerShowPayload{manager.IsBannerShowing, manager.bannerOffsetY});
}

bool AdManager::BannerCovers(engine::Vec2 screenPoint) {
  const AdManager* manager = Instance();
  // The edge itself is outside: with a banner 150 pixels high, y = 149 is covered and y = 150 is
  // not.
  return manager && manager->IsBannerShowing && screenPoint.y < manager->bannerOffsetY;
}

void AdManager::OpenTestSuite() {
  Platform().adverts.OpenTestSuite([](const std::string& reason) { Debug::LogError(reason); });
}

// A desktop's window can change its size under the banner. The low tiers' screen keeps its width whatever the window
// does.
void AdManager::OnUpdate() {
  // Comparing floats exactly works because the same inputs give the same height again. Listeners
  // hear of a change, not of each frame.
  if (!IsBannerShowing || !PerformanceManager::IsMiddleOrHigh() || bannerOffsetY == BannerHeight()) return;
  bannerOffsetY = BannerHeight();
  EventBus::Publish(BannerShowPayload{true, bannerOffsetY});
}

void AdManager::ShowBanner() {
  // Asking again while a banner shows replaces it; the old one is removed first.
  if (IsBannerShowing) Platform().adverts.RemoveBanner(kBanner);
  Platform().adverts.ShowBanner(kBanner);
  Analytics::CreateEvent("T0T")
      .Record("AD_ENTRANCE", kInStore)
      .Record("AD_CACHE", 1)
      .Record("AD_REASON", "1")
      .Send(kTracking);
  IsBannerShowing = true;
  bannerOffsetY = BannerHeight();
}

void AdManager::HideBanner() {
  if (IsBannerShowing) Platform().adverts.HideBanner();
  IsBannerShowing = false;
  bannerOffsetY = 0;
}

// Waits until both the configuration and the save can be read, then decides once. A later store,
// any rebirth or the paid pad ends the protection; after that the purchase of ad removal still
// hides the banner.
engine::Routine AdManager::ShowBannerIfEarned() {
  const PersistenceData& save = PersistenceData::Instance();
  co_await engine::Until([&] { return ConfigManager::Instance() && save.HasLoaded(); });
  const bool isPastProtection = bannerProtect.storeIndex < ConfigManager::CurrentStoreIndex() ||
                                save.CurrentRebirthCount() > 0 || bannerProtect.IsPaid();
  isPastProtection ? ShowBannerUnlessRemoved() : SetBannerVisibility(false);
}

// One payment can match both pads, as it does with the default values, so the tests are
// independent. The payload makes InterstitialManager drop what is left of its cool-down.
void AdManager::OnUnlock(int branch, int order, const std::string& id) const {
  if (bannerProtect.Is(branch, order, id)) ShowBannerUnlessRemoved();
  if (interstitialProtect.Is(branch, order, id)) EventBus::Publish<InterstitialUnlockedPayload>();
}

}  // namespace Tolvane
