/*
 * Reads arbitrary bytes both as a save file on disk and as bare encoded records. Either way the
 * input may be refused, but not half accepted.
 */
#include "fuzz/Fuzzing.h"
#include "game/data/persistence/RecordFile.h"

namespace {

using namespace Tolvane;

template <class Record>
void TryAsRecord(const std::string& bytes) {
  std::string written;
  if (!Accepts([&] { written = RecordFile::Encode(RecordFile::Decode<Record>(bytes)); })) return;
  // Compares two encodings and not the input, which may spell the same record differently.
  Require(RecordFile::Encode(RecordFile::Decode<Record>(written)) == written, "what was read can be saved and read");
}

void TryAsFile(const std::string& bytes) {
  const FuzzedGame& game = FuzzedGame::Instance();
  game.Put("fuzzed", bytes);
  const bool isRead = Platform().saveFiles.Read("fuzzed").has_value();
  // Removing returns whether the file was there, and also clears it away before the next input.
  const bool isSetAside = std::filesystem::remove(game.dataFolder.Path() / "fuzzed.damaged-1");
  Require(isRead != isSetAside, "a file is either read or set aside");
}

}  // namespace

// A mutated file never passes its checksum, so the records are also read without one.
void Try(const std::string& input) {
  TryAsFile(input);
  TryAsRecord<globalData>(input);
  TryAsRecord<sceneData>(input);
}
