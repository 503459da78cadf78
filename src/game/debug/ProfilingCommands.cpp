/*
 * Registers the console commands for measuring and filming: they switch whole kinds of component
 * off, change the pace of physics and game time, silence the log and show the frame rate. Most act
 * once on what the world holds at that moment, so things created afterwards are not touched.
 * Values are checked before they are set, and a refusal is thrown as an error.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Model.h"
#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "game/debug/Console.h"
#include "game/debug/DisplayFPS.h"
#include "game/interface/hud/UIManager.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

// Far shorter steps would leave no time for the frames between them.
constexpr float kShortestFixedStep = 0.0001f;
constexpr float kFastestTime = 100;

template <class T>
void DisableAll() {
  // Switches the components and not their objects, so other components on the same object go on
  // working.
  for (T* component : engine::World::Instance().FindAll<T>()) component->SetEnabled(false);
}

void SetFixedUpdate(float seconds) {
  // The negated test also refuses NaN, which would pass a plain "less than" check.
  if (!(seconds >= kShortestFixedStep)) throw engine::ArgumentError("The physics step is at least 0.0001 seconds");
  engine::Time::SetFixedDelta(seconds);
}

void SetTimeScale(float scale) {
  // 0 is allowed and stops game time, while the upper bound also keeps infinity out.
  if (!(scale >= 0 && scale <= kFastestTime)) throw engine::ArgumentError("The time scale lies from 0 to 100");
  engine::Time::SetScale(scale);
}

void EnterPerformanceMode() {
  // Goes through the console by name, so each line has to match a registered command, and
  // SetDRMinScale still applies its own range check to 0.1.
  for (const char* line : {"LogDisable", "DisableBIAD", "DisableRewardAD", "SetDRMinScale 0.1"}) {
    Console::Instance().Execute(line);
  }
}

void ShowFrameRate() {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  if (!camera) throw engine::InvalidOperation("There is no camera to show the frame rate on");
  camera->GetObject().Add<DisplayFPS>();
}

void HideHud() {
  const UIManager* hud = UIManager::Instance();
  if (!hud) return;
  // Only the canvases go off; the HUD's objects stay active and their logic runs on.
  for (auto* canvas : hud->GetObject().GetAllInChildren<ui::Canvas>()) canvas->SetEnabled(false);
}

void AddSwitchOffCommands(Console& console) {
  console.Add("DisableAllCollider", "Switches off every collider, and gravity", [] {
    DisableAll<engine::Collider>();
    // With no colliders left nothing would hold the bodies up, and they would fall out of the
    // scene.
    engine::Physics::Instance().gravityScale = 0;
  });
  console.Add("DisableAllAnimation", "Switches off every animator", &DisableAll<engine::Animator>);
  console.Add("DisableAllRenderers", "Hides every model and effect", [] {
    DisableAll<engine::Model>();
    DisableAll<engine::ParticleEmitter>();
  });
  console.Add("DisableAllRigidbody", "Stops every body from moving by itself", [] {
    // A kinematic body no longer answers to forces or gravity, but code can still move it.
    for (auto* body : engine::World::Instance().FindAll<engine::Body>()) body->kinematic = true;
  });
}

}  // namespace

CONSOLE_COMMANDS(console) {
  AddSwitchOffCommands(console);
  console.Add("SetFixedUpdate", "Sets the physics step, in seconds", {"time"}, &SetFixedUpdate);
  console.Add("SetTimeScale", "Sets the pace of game time", {"scale"}, &SetTimeScale);
  // Separate from the threshold that LogManager sets, so LogEnable brings back the same levels as
  // before.
  console.Add("LogDisable", "Silences the log", [] { Debug::engineLogger().enabled = false; });
  console.Add("LogEnable", "Writes the log again", [] { Debug::engineLogger().enabled = true; });
  console.Add("P", "For measuring: no log, no adverts, and a resolution that may drop far", &EnterPerformanceMode);
  console.Add("RecordMode", "Hides this store's HUD, for filming", &HideHud);
  console.Add("ShowFPS", "Shows the frame rate; each time adds one more", &ShowFrameRate);
}

}  // namespace Tolvane
