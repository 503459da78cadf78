#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

// The placeholder for a full-screen advert. The game stands still behind it, as it would behind a real one.
// When its countdown ends a rewarded advert has been earned, and an interstitial closes.
class FullScreenAdCanvas final : public engine::Component {
 public:
  static void Describe(engine::Fields<FullScreenAdCanvas>& fields);

  // The reward is handed over as the card closes, before `onClose`.
  void ShowRewardAd(std::function<void()> onGain, std::function<void()> onClose);
  void ShowInterstitialAd(std::function<void()> onClose) { ShowRewardAd(nullptr, std::move(onClose)); }
  void Close();

  bool RunsWhileHeld() const override { return true; }

 private:
  void OnUpdate() override;
  void ShowCountdown();
  void SetGained(bool now);
  void Gain() { SetGained(true); }

  engine::Ref<ui::Button> gainButton;
  engine::Ref<ui::Text> gainLabel;
  engine::Ref<ui::Text> countdown;
  engine::Ref<ui::Image> countdownRing;
  float seconds = 5;

  std::function<void()> gainHandler;
  std::function<void()> closeHandler;
  float secondsLeft = 0;
  bool gained = false;
};

// The placeholder for the banner: a strip as tall as the advert facade says a banner is.
class AdBannerStrip final : public engine::Component {
  void OnLateUpdate() override;
};

}  // namespace Tolvane
