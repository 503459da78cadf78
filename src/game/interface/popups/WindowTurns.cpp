/*
 * Three checks build on one another: no window is open, the player is free to act, and he stands
 * still. InTurn waits for the last before it opens anything. No answer is stored, and a manager
 * that does not exist counts as having no window open.
 */
#include "game/interface/popups/WindowTurns.h"

#include "engine/core/Input.h"
#include "engine/ui/View.h"
#include "game/events/pass/HotelPassCollectPanel.h"
#include "game/gameplay/actors/Standing.h"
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

bool WindowTurns::PlayerStands() {
  // A held pointer rules it out even when he has already stood for the full second.
  return PlayerHasTheStore() && !engine::Input::Instance().PointerHeld() &&
         Brimwork::Standing::PlayerHasStoodFree(kStandSeconds);
}

engine::Routine WindowTurns::InTurn(std::function<void()> open) {
  co_await engine::Until(PlayerStands);
  // The callback should open its window at once: if it put that off, the next waiting routine
  // could still find none open.
  open();
}

}  // namespace Tolvane
