#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace platform::local {

enum class Mode { Succeed, Fail, Hang };

// Whatever can be told to fail or hang.
enum class Line {
  Network,
  Http,
  SignIn,
  SavedGames,
  CloudDownload,
  CloudUpload,
  Adverts,
  AdvertisingId,
  Review,
  AppServices,
  RemoteConfig,
  AppAnalytics,
  EventAnalytics,
  Tracking,
  Attribution,
};

// Both throw std::invalid_argument, naming the choices.
Mode ParseMode(std::string_view name);
Line ParseLine(std::string_view name);

// Holds the answers of the local services until the next frame, and knows which of them are out of order.
class Switchboard {
 public:
  using Answer = std::function<void(bool succeeded)>;

  void SetMode(Line line, Mode mode) { modes[line] = mode; }
  Mode ModeOf(Line line) const;
  bool Works(Line line) const { return ModeOf(line) == Mode::Succeed; }

  // The outcome is settled on delivery. An answer on a hanging line waits until the line's mode changes.
  void Post(Line line, Answer answer);
  // Delivers what was posted before this call, in order. False when there was nothing to deliver.
  bool Deliver();

 private:
  struct Posted {
    Line line;
    Answer answer;
  };

  std::map<Line, Mode> modes;
  std::vector<Posted> waiting;
};

}  // namespace platform::local
