#include "game/interface/popups/WindowTurns.h"

#include "engine/core/Time.h"
#include "engine/ui/View.h"
#include "game/events/pass/HotelPassCollectPanel.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/progression/map/ChoseScenceManager.h"
#include "game/progression/offline/OfflineRewardCollectPanel.h"
#include "game/progression/unlocks/SceneEventManager.h"

namespace Tolvane {

bool WindowTurns::AnyWindowOpen() {
  if (const auto popups = PopPanelManager::Instance(); popups && popups->AnyPopPanelOpen()) return true;
  if (const auto hud = UIManager::Instance(); hud && hud->IsCovered()) return true;
  if (const auto map = ChoseScenceManager::Instance(); map && map->IsOpen()) return true;
  if (const auto reminder = Pass::HotelPassCollectPanel::Instance(); reminder && reminder->IsOpen()) return true;
  if (const auto scene = SceneEventManager::Instance();
      scene && scene->offlineRewardCollectPanel && scene->offlineRewardCollectPanel->IsOpen())
    return true;
  return ui::Views::AnyVisible();
}

bool WindowTurns::PlayerHasTheStore() { return !AnyWindowOpen() && Brimwork::UIJoystick::IsJoystickEnable(); }

// Windows that wait take their turns one by one: the first to open is open for the next when it looks.
engine::Routine WindowTurns::InTurn(std::function<void()> open) {
  co_await engine::Until(PlayerHasTheStore);
  open();
}

engine::Routine WindowTurns::UntilPlayerHasHadTheStore(float seconds) {
  for (float had = 0; had < seconds;) {
    co_await engine::NextFrame();
    had = PlayerHasTheStore() ? had + engine::Time::UnscaledDelta() : 0;
  }
}

}  // namespace Tolvane
