/*
 * Reads the command line, boots a Rig with those options and runs the script on it from a file or
 * standard input. The work happens inside RunOrReport(), so what it throws passes through there. A
 * script that ends normally is followed by a regular quit.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Launch.h"
#include "drive/QuitSignals.h"
#include "drive/Script.h"
#include "engine/core/Content.h"
#include "platform/local/TemporaryFolder.h"

int main(int argc, char** argv) {
  app::Session::Options options{.contentFolder = engine::Content::ShippedFolder(), .developer = true};
  std::int64_t now = engine::SimulatedClock::kDefaultStart;
  std::string size = "540x960";
  std::string script;

  CLI::App commandLine("Plays Quib from a script, without a window.", "quib-drive");
  commandLine.add_option("--data-dir", options.dataFolder, "Where saves go; a fresh temporary folder by default")
      ->check(app::NamedFolder());
  commandLine.add_option("--content", options.contentFolder, "The content folder");
  commandLine.add_option("--now", now, "The simulated clock's start, in Unix seconds")
      ->check(CLI::Range(std::int64_t{0}, std::int64_t{100'000'000'000}));
  commandLine.add_option("--seed", options.seed, "The seed of all chance");
  commandLine.add_option("--size", size, "The screen, as WxH");
  commandLine.add_option("script", script, "One step a line; - reads standard input")->required();
  // Returns from main at once on a bad command line or a request for help.
  CLI11_PARSE(commandLine, argc, argv);

  return app::RunOrReport("quib-drive", [&] {
    const glm::ivec2 pixels = app::ParseSize(size);
    std::ifstream file(script);
    // Opening a directory as a stream can succeed on Linux, so that case is tested separately.
    if (script != "-" && (!file || std::filesystem::is_directory(script)))
      throw drive::Failure("cannot read " + script);
    // Declared before the rig and so destroyed after it: the folder is still there while the
    // session shuts down.
    std::optional<platform::local::TemporaryFolder> temporary;
    if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().Path();

    // Comes before the rig, whose constructor already runs frames that look for a caught signal.
    drive::CatchQuitSignals();
    drive::Rig rig(options, now, {pixels.x, pixels.y});
    drive::Script(rig).Run(script == "-" ? std::cin : file, script);
    rig.Quit();
    // One that came while the next step was awaited ended the script early.
    if (const int signal = drive::CaughtQuitSignal()) throw drive::Stopped(signal);
  });
}
