/*
 * Sets one shared logger threshold, so a LogManager that wakes after OpenAllLog brings it back to
 * Error.
 */
#include "game/debug/LogManager.h"

#include "game/util/Debug.h"

namespace Tolvane {

ENGINE_REGISTER(LogManager);

void LogManager::SetDefaultLog() { Debug::engineLogger().threshold = engine::LogLevel::Error; }

void LogManager::OpenAllLog() { Debug::engineLogger().threshold = engine::LogLevel::Info; }

}  // namespace Tolvane
