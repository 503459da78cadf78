#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "drive/Rig.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "platform/local/TemporaryFolder.h"

// What each fuzzer defines. It may refuse its input, but an exception that leaves it is a finding.
void Try(const std::string& input);

// The shipped game, standing at its first playable frame.
class FuzzedGame {
 public:
  static FuzzedGame& Instance() {
    static FuzzedGame game;
    return game;
  }

  void Put(const std::string& file, const std::string& bytes) const {
    std::ofstream(dataFolder.Path() / file, std::ios::binary) << bytes;
  }

  platform::local::TemporaryFolder dataFolder;
  std::optional<drive::Rig> rig;

 private:
  FuzzedGame() {
    // Without an advertising id the list of developers' devices is not read.
    Put("services.json", R"({"device": {"advertisingId": "fuzzed"}})");
    rig.emplace(
        app::Session::Options{.dataFolder = dataFolder.Path(), .contentFolder = engine::Content::ShippedFolder()},
        engine::SimulatedClock::kDefaultStart, engine::Screen{});
    engine::Log::Instance().sink = [](engine::LogLevel, std::string_view) {};
  }
};

inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "Broken: %s\n", promise);
  std::abort();
}

// False when the call refuses its input.
template <class Call>
bool Accepts(Call call) {
  try {
    call();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzedGame::Instance();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Try(std::string(data, data + size));
  return 0;
}
