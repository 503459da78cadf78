#pragma once

#include <functional>
#include <string>

#include "platform/Answer.h"

namespace platform {

enum class AdKind { Rewarded, Interstitial, Banner };
enum class AdEvent { Opened, Clicked, Rewarded, Closed };

// What the game lends to a service that has no window of its own to show adverts in.
struct AdStage {
  std::function<void(Done onGain, Done onClose)> showRewarded;
  std::function<void(Done onClose)> showInterstitial;
  std::function<void(bool visible)> showBanner;
};

// Advert mediation. A full-screen advert reports Opened, then Rewarded if it was earned, and always Closed.
class Adverts {
 public:
  using Listener = std::function<void(AdEvent, const std::string& placement)>;

  virtual ~Adverts() = default;

  virtual void Start(AdStage stage, Done success, TextAnswer failure) = 0;
  virtual void Listen(AdKind kind, Listener listener) = 0;

  virtual bool IsRewardedReady() const = 0;
  virtual bool IsInterstitialReady(const std::string& placement) const = 0;
  virtual void ShowRewarded(const std::string& placement) = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  // The banner is docked at the bottom of the screen.
  virtual void ShowBanner(const std::string& placement) = 0;
  virtual void RemoveBanner(const std::string& placement) = 0;
  virtual void HideBanner() = 0;

  // The service's own screen for trying its networks; `unavailable` says why it cannot open.
  virtual void OpenTestSuite(TextAnswer unavailable) = 0;
};

}  // namespace platform
