#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tolvane {

// The dock of a clean bot, which says where the bot works and whether it has been bought.
class CleanBotStation final : public engine::Component {
 public:
  static void Describe(engine::Fields<CleanBotStation>& fields);

  bool HasPurchaseThis() const;

  // Picks the clean-bot rows of the store's work areas.
  int index = 0;
  // Its key in the store's shop record, and the id of the shop content that sells it.
  std::string id;
  // In the world.
  engine::Vec3 BinPoint;

 private:
  void OnWake() override;
};

}  // namespace Tolvane
