#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

// Notes and warnings exist only in a build that defines ENABLE_LOG; elsewhere their arguments are not even evaluated.
// They take a message, or a text template and its values.
#define DEBUG_LOG(...) DEBUG_DETAIL_WRITE(Info, __VA_ARGS__)
#define DEBUG_LOG_WARNING(...) DEBUG_DETAIL_WRITE(Warning, __VA_ARGS__)

#define DEBUG_DETAIL_WRITE(level, message, ...)                                               \
  do {                                                                                        \
    if constexpr (::Tolvane::Debug::isDebugBuild) {                                           \
      ::engine::Log::level(__VA_OPT__(::engine::Format)(message __VA_OPT__(, ) __VA_ARGS__)); \
    }                                                                                         \
  } while (false)

namespace engine {
class Object;
}

// How game code reports trouble to developers. Nothing written here is shown to the player.
namespace Tolvane::Debug {

#ifdef ENABLE_LOG
inline constexpr bool isDebugBuild = true;
#else
inline constexpr bool isDebugBuild = false;
#endif

inline engine::Log& engineLogger() { return engine::Log::Instance(); }

// A context is the object that the message is about.
void LogError(std::string_view message, const engine::Object* context = nullptr);
void LogException(const std::exception& exception, const engine::Object* context = nullptr);

template <class... Values>
void LogErrorFormat(std::string_view pattern, const Values&... values) {
  LogError(engine::Format(pattern, values...));
}

template <class... Values>
void LogErrorFormat(const engine::Object& context, std::string_view pattern, const Values&... values) {
  LogError(engine::Format(pattern, values...), &context);
}

// Hooks for a debugging overlay. The game has none, so they do nothing.
inline void Break() {}
inline void DebugBreak() {}
inline void ClearDeveloperConsole() {}
inline bool developerConsoleVisible() { return false; }
inline void SetDeveloperConsoleVisible(bool) {}
void DrawLine(const auto&...) {}
void DrawRay(const auto&...) {}
void Assert(bool, const auto&...) {}
void AssertFormat(bool, const auto&...) {}
void LogAssertion(const auto&...) {}
void LogAssertionFormat(const auto&...) {}

}  // namespace Tolvane::Debug
