#pragma once

#include "engine/core/Signal.h"
#include "game/util/Singleton.h"

namespace Tolvane {

class OfflineRewardCollectPanel;

namespace Pass {
class HotelPassCollectPanel;
}

// Brings a freshly loaded store into play. In the first store after launch it also runs the opening sequence, during
// which the player cannot move and the HUD takes no taps.
class SceneEventManager final : public Pendrel::Util::DestroyableSingleton<SceneEventManager> {
 public:
  // The store can be shown.
  struct SceneLoadDonePayload {};

  // It starts last, once the pads stand.
  static constexpr int kOrder = 200;

  static void Describe(engine::Fields<SceneEventManager>& fields);

  engine::Signal<> OnSceneLoadDone;
  engine::Signal<> OnAllPopUIDone;

  engine::Ref<OfflineRewardCollectPanel> offlineRewardCollectPanel;
  engine::Ref<Pass::HotelPassCollectPanel> hotelPassCollectPanel;

 private:
  void OnStart() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;

  engine::Routine OnSceneLoad();
  engine::Routine FirstOpenUIPopSequence();
  engine::Routine OfferOfflineMoney();
  engine::Routine OfferDailyLogin();
  engine::Routine RemindOfPass();
  engine::Routine OfferPacks();
  void SetGatesOpen(bool open);

  // The breath after each popup of the opening sequence.
  float _delayTime = 1;

  bool holdsGates = false;
};

}  // namespace Tolvane
