/*
 * Sends errors to the engine log, with the path of the object concerned in brackets after the
 * message when one is given.
 */
#include "game/util/Debug.h"

#include "engine/core/Object.h"

namespace Tolvane::Debug {

void LogError(std::string_view message, const engine::Object* context) {
  engine::Log::Error(context ? engine::Format("{0} ({1})", message, context->Path()) : message);
}

void LogException(const std::exception& exception, const engine::Object* context) {
  if (context) return LogError(exception.what(), context);
  engine::Log::Exception(exception);
}

}  // namespace Tolvane::Debug
