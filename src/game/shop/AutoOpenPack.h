#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Tolvane {

class PackPanelCanvas;
struct ShopItem;

// Opens a pack by itself when it has just come on offer, one a second, each once the player stands with the store his;
// what comes on offer while a popup or a lesson's mask is up is noticed once they are gone. The first store waits for
// the player's first free level upgrade; the others offer from the start.
class AutoOpenPack final : public engine::Component {
 public:
  struct OpenQueue {
    std::function<void(PackPanelCanvas&)> openAction;
    std::function<void(PackPanelCanvas&, const std::string&)> openActionWithId;
    std::string id;
  };

  static void Describe(engine::Fields<AutoOpenPack>& fields);
  // Null outside a store.
  static AutoOpenPack* Find();

  void EnableAutoOpenPackAfterTutorial();
  size_t QueuedCount() const { return openQueue.size(); }

 private:
  void OnStart() override;
  void StartTicking(float firstDelay);
  void UpdatePerSec();
  bool Detect();

  engine::Ref<PackPanelCanvas> packPanelCanvas;
  // The packs of the last tick go by id: entries are rebuilt when the catalogue refreshes.
  std::vector<std::string> lastDefaultPackShopItems;
  std::vector<ShopItem*> currentDefaultPackShopItems;
  std::vector<std::string> lastSequencePackShopItems;
  std::vector<ShopItem*> currentSequencePackShopItems;
  bool lastHasStarterPack = false;
  bool lastHasUnlockNewAreaPack = false;
  int64_t lastOpenTimeStamp = 0;
  bool hasInit = false;
  std::deque<OpenQueue> openQueue;
  engine::Task ticking;
};

}  // namespace Tolvane
