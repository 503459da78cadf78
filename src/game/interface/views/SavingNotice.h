#pragma once

#include "engine/core/Component.h"

namespace Tolvane::Plyview {

// Tells the player, once, that his progress is not reaching the disk and why, and tells him again once it does. It
// lives beside the game's message box, which every store and the boot share.
class SavingNotice final : public engine::Component {
 public:
  static void Describe(engine::Fields<SavingNotice>& fields);

  // For a purchase that was refused because its order could not be saved: nothing was paid, and this is why.
  static void TellPurchaseRefused();

 private:
  void OnWake() override;
  void OnSavingTroubleChange();

  bool isTold = false;
};

}  // namespace Tolvane::Plyview

namespace Tolvane {
using Plyview::SavingNotice;
}
