#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Services.h"
#include "platform/local/Files.h"
#include "platform/local/LocalSaveFileStore.h"

namespace platform::local {

// Every service as a desktop gives it, for one run of the game: make it before the game and drop it after.
class Desktop {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    bool developer = false;
    bool attended = false;  // Someone sits at the window, so the real clipboard and browser may be used.
    UnixClock now;
    ErrorLog logError;
  };

  // Throws when the settings are malformed or another game has the data folder.
  explicit Desktop(const Options& options);
  ~Desktop();

  platform::Services& Services();

  // Delivers the answers that are due. Once a frame, before the game's own.
  void Pump();
  // Lets what the game began as it quit, such as its last upload, run to the end.
  void Settle();
  // `mode` is "succeed", "fail" or "hang", and for the store also "ask" or "defer". Throws std::invalid_argument,
  // naming the choices.
  void SetMode(std::string_view service, std::string_view mode);

  // The store's orders in this data folder: paid so far, and held unconfirmed or awaiting approval.
  struct StoreFigures {
    int paid = 0;
    int pending = 0;
    std::map<std::string, int> paidFor;  // by product
    int unconfirmed = 0;                 // paid and delivered, not yet confirmed by the game

    int PaidFor(const std::string& productId) const {
      const auto count = paidFor.find(productId);
      return count == paidFor.end() ? 0 : count->second;
    }
  };
  StoreFigures Store() const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts;
};

}  // namespace platform::local
