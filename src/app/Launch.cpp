/*
 * Checks command-line values and turns a program's outcome into an exit status. A bad size is
 * thrown, and RunOrReport catches it when the parsing happens inside its work.
 */
#include "app/Launch.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace app {
namespace {

constexpr int kFewestPixels = 100;
constexpr int kMostPixels = 8192;

}  // namespace

glm::ivec2 ParseSize(const std::string& text) {
  const std::vector<std::string> sides = engine::Split(text, 'x');
  const auto side = [&](int index) {
    // A missing side or an unreadable number becomes 0, which the range check refuses, so "540"
    // fails with the same message as "99x960".
    const int pixels = sides.size() == 2 ? engine::TryParseInt(sides[index]).value_or(0) : 0;
    if (pixels >= kFewestPixels && pixels <= kMostPixels) return pixels;
    throw engine::ArgumentError(
        fmt::format("--size: expected WxH with both from {} to {}, found \"{}\"", kFewestPixels, kMostPixels, text));
  };
  return {side(0), side(1)};
}

CLI::Validator NamedFolder() {
  return {[](const std::string& name) { return name.empty() ? std::string("expected a folder, found \"\"") : ""; },
          "FOLDER"};
}

int RunOrReport(std::string_view program, const std::function<void()>& work,
                const std::function<void(const std::exception&)>& tell) {
  try {
    work();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program, error.what());
    // The line is printed first, so it is out even while `tell` blocks.
    if (tell) tell(error);
    return 1;
  }
}

}  // namespace app
