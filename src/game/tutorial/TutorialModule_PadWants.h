#pragma once

#include <string>
#include <vector>

#include "game/tutorial/TutorialModule.h"

namespace Tolvane::Brimwork::Interactables {
class Unlocker;
}

namespace Quenby::TUTORIAL_SYSTEM {

class TutorialModule_Hint;
class TutorialStage;

// Tells the player, in his lesson's hint, what the pad that the lesson sends him to still wants of him: while it
// wants goods that he does not carry, or more money than he holds, the hint says where to get the rest in place of
// its own words, and says its own again once he has it all. The lesson points at one thing at a time: while he is
// short, at where he gets the rest, if anywhere; once he has it all, at the pad.
class TutorialModule_PadWants final : public TutorialModule {
 public:
  static void Describe(engine::Fields<TutorialModule_PadWants>& fields);

  // The stage that aims at the pad, and the hint that speaks for this.
  engine::Ref<TutorialStage> stage;
  engine::Ref<TutorialModule_Hint> hint;
  // The words while the player is short of money for the pad; "{missing}" is the amount still to earn.
  std::string shortOfMoneyKey;
  // The words while the pad wants more goods than the player carries; "{missing}" is how many more to fetch.
  std::string shortOfGoodsKey;
  // What the lesson shows while he is short, such as a mark on the stock that he fills the shelves from, and what it
  // shows only once he has it all, such as the arrow over the pad.
  std::vector<engine::Ref<engine::Object>> whileShort;
  std::vector<engine::Ref<engine::Object>> onceReady;

 private:
  void Validate() const override;
  void OnLateUpdate() override;
  // The pad that the stage aims at once it shows.
  const Tolvane::Brimwork::Interactables::Unlocker* Pad() const;
  // The goods that the pad still wants beyond what the player carries of them.
  static int GoodsToFetch(const Tolvane::Brimwork::Interactables::Unlocker& pad);
  void Say(const std::string& key, int missing);
  void PointAt(bool shortOfIt);

  std::string said;
  int saidMissing = 0;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
