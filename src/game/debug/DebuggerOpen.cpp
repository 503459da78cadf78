/*
 * Opens and closes the debugger object with the grave key or by direct call, and starts the log
 * book's listening when it wakes. It also composes a line of text with the debug time offset, the
 * server's clock and the level catalogue's remaining spans.
 */
#include "game/debug/DebuggerOpen.h"

#include "engine/core/Input.h"
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/debug/LogBook.h"
#include "game/debug/LogManager.h"
#include "game/services/ServerTimeLoader.h"

namespace Tolvane {

void DebuggerOpen::Describe(engine::Fields<DebuggerOpen>& fields) {
  ENGINE_FIELDS(fields, debugger);
  fields.Operation<&DebuggerOpen::DebugOpen>("DebugOpen");
  fields.Operation<&DebuggerOpen::DebugClose>("DebugClose");
}
ENGINE_REGISTER(DebuggerOpen);

std::string DebuggerOpen::GetDebugTime() {
  // Dates as the developers' own devices write them: year first, no leading zeros.
  constexpr std::string_view kPattern = "yyyy/M/d H:mm:ss";
  const LevelMapperConfigDatabase& catalogue = ConfigManager::LevelMapperConfigDatabase();
  // Placeholders go by argument number, not by place in the text: {3} and {4}, the catalogue's
  // spans, are printed ahead of {1} and {2}, the UTC and local times.
  return engine::Format("DebugAddTime={0}, StartRemain[{3}], EndRemain[{4}], ServerUTCTime={1}, ServerLocalTime={2}",
                        engine::TimeSpan::FromSeconds(ServerTimeLoader::DebugAddSeconds()).ToString(),
                        ServerTimeLoader::NowUtcDateTime().ToString(kPattern),
                        ServerTimeLoader::NowLocalDateTime().ToString(kPattern),
                        catalogue.GetStartRemainSpan().ToString(), catalogue.GetEndRemainSpan().ToString());
}

void DebuggerOpen::OnWake() {
  DontDestroySingleton::OnWake();
  // Done at wake, ahead of OnStart, where LogManager opens the logs.
  LogBook::Instance().Listen();
}

void DebuggerOpen::OnStart() {
  if (debugger) debugger->SetActive(false);
  LogManager::OpenAllLog();
}

void DebuggerOpen::OnUpdate() {
  if (engine::Input::Instance().KeyDown(engine::Key::Grave)) IsOpen() ? DebugClose() : DebugOpen();
}

void DebuggerOpen::DebugOpen() {
  if (debugger) debugger->SetActive(true);
}

void DebuggerOpen::DebugClose() {
  if (debugger) debugger->SetActive(false);
}

// Without a debugger object this stays false, so the grave key keeps calling DebugOpen, which then
// does nothing.
bool DebuggerOpen::IsOpen() const { return debugger && debugger->ActiveSelf(); }

}  // namespace Tolvane
