#pragma once

#include <map>

#include "platform/Adverts.h"
#include "platform/local/Switchboard.h"

namespace platform::local {

// Has no adverts to show, so it puts the game's own placeholder card and strip on the stage. Always ready once
// started, unless a card is already up.
class PlaceholderAdverts final : public Adverts {
 public:
  explicit PlaceholderAdverts(Switchboard& switchboard) : switchboard(switchboard) {}

  void Start(AdStage lentStage, Done success, TextAnswer failure) override;
  void Listen(AdKind kind, Listener listener) override { listeners[kind] = std::move(listener); }
  bool IsRewardedReady() const override { return IsReady(); }
  bool IsInterstitialReady(const std::string&) const override { return IsReady(); }
  void ShowRewarded(const std::string& placement) override { ShowCard(AdKind::Rewarded, placement); }
  void ShowInterstitial(const std::string& placement) override { ShowCard(AdKind::Interstitial, placement); }
  void ShowBanner(const std::string& placement) override;
  void RemoveBanner(const std::string&) override { HideBanner(); }
  void HideBanner() override;
  void OpenTestSuite(TextAnswer unavailable) override;

 private:
  bool IsReady() const { return started && !cardIsUp && switchboard.Works(Line::Adverts); }
  void ShowCard(AdKind kind, const std::string& placement);
  void Report(AdKind kind, AdEvent event, const std::string& placement);

  Switchboard& switchboard;
  AdStage stage;
  std::map<AdKind, Listener> listeners;
  bool started = false;
  bool cardIsUp = false;
};

}  // namespace platform::local
