#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "game/util/Singleton.h"

namespace platform {
enum class AdEvent;
}

namespace Tolvane {

class FullScreenAdCanvas;

// Shows every advert of the game, decides whether one may play, and reports each step of it.
class AdManager final : public Ovra::Util::DontDestroySingleton<AdManager> {
 public:
  struct RewardViewCompletePayload {};
  struct InterstitialUnlockedPayload {};

  // A new player is spared a kind of advert until this pad is paid.
  struct ProtectUnlock {
    static void Describe(engine::Fields<ProtectUnlock>& fields);

    bool IsPaid() const;
    bool Is(int paidBranch, int paidOrder, const std::string& paidId) const;

    int storeIndex = 0;
    int branch = 1;
    int order = 110;
    std::string id = "Shelf_Plant_2";
  };

  static constexpr float LowDevicePlayInterval = 300;

  static void Describe(engine::Fields<AdManager>& fields);

  // Any handler may be empty. They can run after the asker's scene has gone: wrap them in engine::WhileAlive.
  void ShowReward(const std::string& placement, std::function<void(float secondsWatched)> success,
                  std::function<void()> fail = nullptr);
  // Neither handler runs for the advert in flight, if it is of that placement.
  void CancelShowRewardCallback(const std::string& placement);
  // `complete` runs at once when none is shown.
  void ShowInterstitial(std::function<void()> complete, std::function<void()> playing);
  // Ignored during the boot.
  static void SetBannerVisibility(bool show);
  // The advert service's screen for trying its networks, for developers.
  static void OpenTestSuite();

  bool IsRewardAdReady() const;
  bool IsInterstitialAdReady() const;
  bool IsPlaying() const { return isPlayingReward || isPlayingInterstitial; }
  // Whether the banner lies under that point of the screen, in pixels from the bottom left.
  static bool BannerCovers(engine::Vec2 screenPoint);

  bool isPlayingReward = false;
  bool isPlayingInterstitial = false;
  bool IsBannerShowing = false;
  float bannerOffsetY = 0;  // The banner's height in screen pixels, while it shows.

 private:
  struct RewardRequest {
    std::string placement;
    std::function<void(float)> success;
    std::function<void()> fail;
  };

  void OnWake() override;
  void OnStart() override { InitAdSdk(); }
  void OnUpdate() override;
  void InitAdSdk();
  void OnSdkStarted();
  bool IsAdIntervalReady() const;

  void OnRewardEvent(platform::AdEvent event);
  void OnRewardEarned();
  void OnRewardClosed();

  bool IsInterstitialSkipped() const;
  void OnInterstitialEvent(platform::AdEvent event);
  void OnInterstitialOpened();
  void OnInterstitialClosed();
  void ConsiderNoAdsOffer();

  void ShowBanner();
  void HideBanner();
  engine::Routine ShowBannerIfEarned();
  void OnUnlock(int branch, int order, const std::string& id) const;

  ProtectUnlock interstitialProtect;
  ProtectUnlock bannerProtect;
  // The no-ads offer waits for this much of the run and this many interstitials, and comes at most this often.
  float interstitalPackageSecondsProtect = 300;
  int interstitalPackageShowCountProtect = 3;
  int interstitalPackageMaxShowCount = 3;
  engine::Ref<FullScreenAdCanvas> fullScreenAdCanvas;
  engine::Ref<engine::Object> bannerCanvas;

  float lastPlayAdTime = std::numeric_limits<float>::lowest();
  RewardRequest reward;
  float rewardDurationTime = 0;
  std::function<void()> _onInterstitialCompleteCallback;
  std::function<void()> _onInterstitialPlayingCallback;
  engine::DateTime lastShowInterstitialTime;
  int interstitalShowCount = 0;
  int interstitalPackageShowCount = 0;
  engine::Task bannerCheck;
};

}  // namespace Tolvane
