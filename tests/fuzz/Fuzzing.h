#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Rig.h"
#include "engine/core/Content.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Reader.h"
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

// An authored file as the game reads it: its notes, the members whose names begin with "//", are dropped.
inline engine::Json AuthoredJson(engine::Json json) {
  if (json.IsObject()) {
    for (std::size_t i = 0; i < json.Size();) {
      json.Key(i).starts_with("//") ? json.Erase(std::string(json.Key(i))) : void(++i);
    }
  }
  for (engine::Json& item : json.Items()) item = AuthoredJson(std::move(item));
  return json;
}

// Reads a table as content is read: unknown fields and values of the wrong kind throw.
template <class Table>
void ReadAuthored(const engine::Json& json, Table& table) {
  const engine::Reader::Source source{"fuzzed"};
  engine::Reader(json, source).Read(table);
}

// An input that holds several files, one after each form feed but the first; files it lacks are empty.
inline std::vector<std::string_view> Files(std::string_view input, std::size_t count) {
  std::vector<std::string_view> files;
  while (files.size() + 1 < count) {
    const std::size_t end = input.find('\f');
    if (end == std::string_view::npos) break;
    files.push_back(input.substr(0, end));
    input.remove_prefix(end + 1);
  }
  files.push_back(input);
  files.resize(count);
  return files;
}

// False when the call refuses its input.
template <class Call>
bool Accepts(Call call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    // Tells why, for a look at whether the shipped files reach the code behind the check.
    if (std::getenv("QUIB_FUZZ_REFUSALS")) std::fprintf(stderr, "Refused: %s\n", error.what());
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
