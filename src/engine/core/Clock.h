#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Registry.h"

namespace date {
class time_zone;
}

namespace engine {

// The device's clocks and time zone.
class Clock {
 public:
  static Clock& Instance() { return Service<Clock>(); }
  virtual ~Clock() = default;

  // Never goes back; counts from no particular moment.
  virtual double SteadySeconds() const = 0;
  virtual std::int64_t UnixMilliseconds() const = 0;
  std::int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }

  // Local time less UTC at that moment.
  virtual int UtcOffsetSeconds(std::int64_t unixSeconds) const = 0;
};

class SystemClock final : public Clock {
 public:
  double SteadySeconds() const override;
  std::int64_t UnixMilliseconds() const override;
  int UtcOffsetSeconds(std::int64_t unixSeconds) const override;
};

// Moves only when told to. It starts in UTC.
class SimulatedClock final : public Clock {
 public:
  // Monday 5 January 2026, noon UTC.
  static constexpr std::int64_t kDefaultStart = 1767614400;

  explicit SimulatedClock(std::int64_t unixSeconds = kDefaultStart) : start(unixSeconds) {}

  void Advance(double seconds) { elapsed += seconds; }
  // Sets the wall clock, as whoever holds the device can; steady time is not affected.
  void SetUnixSeconds(std::int64_t unixSeconds) { start = unixSeconds - static_cast<std::int64_t>(elapsed); }
  // Takes a name such as "Europe/Berlin".
  void SetZone(const std::string& name);

  double SteadySeconds() const override { return elapsed; }
  std::int64_t UnixMilliseconds() const override;
  int UtcOffsetSeconds(std::int64_t unixSeconds) const override;

 private:
  std::int64_t start;
  double elapsed = 0;
  const date::time_zone* zone = nullptr;
};

}  // namespace engine
