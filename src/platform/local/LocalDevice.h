#pragma once

#include "platform/BundleCache.h"
#include "platform/Device.h"
#include "platform/Review.h"
#include "platform/local/Switchboard.h"

namespace platform::local {

// A phone that lies still and has no frame timers, until it is told otherwise.
class LocalDevice final : public Device {
 public:
  LocalDevice(Switchboard& switchboard, DeviceInfo info, std::string advertisingId)
      : switchboard(switchboard), info(std::move(info)), advertisingId(std::move(advertisingId)) {}

  const DeviceInfo& Info() const override { return info; }
  bool IsNetworkReachable() const override { return switchboard.ModeOf(Line::Network) != Mode::Fail; }
  std::array<float, 3> Acceleration() const override { return acceleration; }
  std::string AdvertisingId() const override { return switchboard.Works(Line::AdvertisingId) ? advertisingId : ""; }
  void RequestAdvertisingId(std::function<void(const std::string&, bool)> answer) override;
  bool HasFrameTimers() const override { return frameTiming.has_value(); }
  std::optional<FrameTiming> LatestFrameTiming() override { return frameTiming; }

  std::array<float, 3> acceleration{};
  std::optional<FrameTiming> frameTiming;

 private:
  Switchboard& switchboard;
  DeviceInfo info;
  std::string advertisingId;
};

// Reaches the desktop's clipboard and browser only when someone sits at it. Dialogs go to the terminal.
class LocalShell final : public Shell {
 public:
  explicit LocalShell(bool attended) : attended(attended) {}

  void CopyToClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
  void ShowDialog(const std::string& title, const std::string& message) override;

  std::string clipboard;
  std::string lastUrl;
  std::string lastDialog;

 private:
  bool attended;
};

// There is nothing to shake, so the taps are only counted.
class LocalHaptics final : public Haptics {
 public:
  void SetEnabled(bool on) override { enabled = on; }
  void LightImpact() override { impacts += enabled; }

  bool enabled = true;
  int impacts = 0;
};

// Succeeds without showing anything.
class LocalReview final : public Review {
 public:
  explicit LocalReview(Switchboard& switchboard) : switchboard(switchboard) {}

  void RequestFlow(Answer answer) override;
  void LaunchFlow(Answer answer) override { RequestFlow(std::move(answer)); }

 private:
  Switchboard& switchboard;
};

// All content ships with the game, so the cache is always empty.
class LocalBundleCache final : public BundleCache {
 public:
  bool ClearAllVersions(const std::string& name) override;

  std::vector<std::string> cleared;
};

}  // namespace platform::local
