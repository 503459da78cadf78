#include "game/interface/popups/WindowTurns.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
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

namespace {

// Windows that came by themselves and whose breath is still to be had, and windows that answer a tap of the player
// and wait for him to stand.
struct Turns {
  int owedBreaths = 0;
  int waitingAnswers = 0;
};

// Counts itself in for as long as it lives, so that a routine that ends with its store leaves nothing counted.
template <int Turns::* Count>
class Counted {
 public:
  Counted() { ++(engine::State<Turns>().*Count); }
  ~Counted() { --(engine::State<Turns>().*Count); }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
};
using OwedBreath = Counted<&Turns::owedBreaths>;
using WaitingAnswer = Counted<&Turns::waitingAnswers>;

engine::Routine Breathe() {
  const OwedBreath owed;
  co_await WindowTurns::UntilPlayerHasHadTheStore(WindowTurns::kBreathSeconds);
}

}  // namespace

bool WindowTurns::PlayerStands() {
  return PlayerHasTheStore() && !engine::Input::Instance().PointerHeld() &&
         Brimwork::Standing::PlayerHasStoodFree(kStandSeconds);
}

// An answer to his tap goes before the windows that come by themselves, which then keep their breath after it.
bool WindowTurns::MayComeByItself() {
  const Turns& turns = engine::State<Turns>();
  return turns.owedBreaths == 0 && turns.waitingAnswers == 0 && PlayerStands();
}

// The breath lives with the HUD, so that it ends with the store that it was owed in.
void WindowTurns::CameByItself() {
  if (!AnyWindowOpen()) return;
  if (const auto hud = UIManager::Instance()) hud->StartLastingRoutine(Breathe());
}

// Windows that wait take their turns one by one: the first to open is open for the next when it looks.
engine::Routine WindowTurns::InTurn(std::function<void()> open) {
  co_await engine::Until(MayComeByItself);
  open();
  CameByItself();
}

engine::Routine WindowTurns::AfterHisTap(std::function<void()> open) {
  {
    const WaitingAnswer waiting;
    co_await engine::Until(PlayerStands);
  }
  open();
  CameByItself();
}

engine::Routine WindowTurns::UntilPlayerHasHadTheStore(float seconds) {
  for (float had = 0; had < seconds;) {
    co_await engine::NextFrame();
    had = PlayerHasTheStore() ? had + engine::Time::UnscaledDelta() : 0;
  }
}

}  // namespace Tolvane
