/*
 * Registers a console command that wraps its argument in a tutorial payload and publishes it on
 * the event bus.
 */
#include "engine/core/EventBus.h"
#include "game/debug/Console.h"
#include "game/interface/views/Payloads.h"

CONSOLE_COMMANDS(console) {
  console.Add("DebugTutorialAlert", "Shows a localised text in the tutorial view", {"locKey"},
              [](const std::string& locKey) { engine::EventBus::Publish(Tolvane::TutorialPayload{locKey}); });
}
