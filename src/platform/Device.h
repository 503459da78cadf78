#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct DeviceInfo {
  std::string uniqueId;
  int systemMemoryMb = 0;
  int graphicsMemoryMb = 0;
  bool isAndroid = false;
  bool isDeveloperCopy = false;  // Developer tools are on without the remote list naming this device.
  std::string appVersion;
  std::string versionCode;  // Empty when the package does not tell.
  std::filesystem::path dataFolder;
};

struct FrameTiming {
  double cpuMs = 0;
  double gpuMs = 0;
  std::uint64_t presentedAt = 0;
  std::uint64_t completedAt = 0;
};

// What can be asked of the phone itself.
class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceInfo& Info() const = 0;
  virtual bool IsNetworkReachable() const = 0;
  virtual std::array<float, 3> Acceleration() const = 0;

  // Empty unless the player allows tracking.
  virtual std::string AdvertisingId() const = 0;
  virtual void RequestAdvertisingId(std::function<void(const std::string& id, bool trackingEnabled)> answer) = 0;

  // False when the processor's or the graphics card's timer has no frequency.
  virtual bool HasFrameTimers() const = 0;
  virtual std::optional<FrameTiming> LatestFrameTiming() = 0;
};

// The operating system's own interface.
class Shell {
 public:
  virtual ~Shell() = default;

  virtual void CopyToClipboard(const std::string& text) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  // A notice with one button.
  virtual void ShowDialog(const std::string& title, const std::string& message) = 0;
};

class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void SetEnabled(bool enabled) = 0;
  virtual void LightImpact() = 0;
};

}  // namespace platform
