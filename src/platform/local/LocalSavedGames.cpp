/*
 * Plays cloud saves out of a local folder, one file per game: a line of JSON, then the raw bytes.
 * Requests are posted on switchboard lines and touch the files when their callback runs, provided
 * the line was reached. Both sign-in calls set the flag that Fetch checks for Open and Read, and a
 * mark file lets a later silent sign-in succeed. Commit writes the header against which Fetch
 * checks the bytes.
 */
#include "platform/local/LocalSavedGames.h"

#include <nlohmann/json.hpp>

namespace platform::local {

LocalSavedGames::LocalSavedGames(Switchboard& switchboard, const DataFolder& dataFolder, std::filesystem::path folder,
                                 std::filesystem::path signInMark, UnixClock now)
    : switchboard(switchboard),
      dataFolder(dataFolder),
      folder(std::move(folder)),
      signInMark(std::move(signInMark)),
      now(std::move(now)) {}

int LocalSavedGames::AvailabilityCode() const { return switchboard.ModeOf(Line::SignIn) == Mode::Fail ? 1 : 0; }

void LocalSavedGames::SignInSilently(SignInAnswer answer) {
  switchboard.Post(Line::SignIn, [this, answer](bool reached) {
    if (!reached) return answer(SignInStatus::InternalError);
    // The mark's presence is what counts, not its content, so the empty file left by an
    // interactive sign-in is enough.
    signedIn = ReadFile(signInMark).has_value();
    answer(signedIn ? SignInStatus::Success : SignInStatus::Canceled);
  });
}

void LocalSavedGames::SignInInteractively(SignInAnswer answer) {
  switchboard.Post(Line::SignIn, [this, answer](bool reached) {
    // The mark is written before the flag is set, so a failed write leaves the state as it was.
    if (!reached || !dataFolder.Replace(signInMark, "")) return answer(SignInStatus::InternalError);
    signedIn = true;
    answer(SignInStatus::Success);
  });
}

void LocalSavedGames::Open(const std::string& name, OpenAnswer answer) {
  switchboard.Post(Line::SavedGames, [this, name, answer](bool reached) {
    const Stored game = reached ? Fetch(name) : Stored{};
    answer(game.status, game.info);
  });
}

void LocalSavedGames::Read(const SavedGameInfo& game, ReadAnswer answer) {
  switchboard.Post(Line::CloudDownload, [this, name = game.name, answer](bool reached) {
    const Stored stored = reached ? Fetch(name) : Stored{};
    answer(stored.status, stored.bytes);
  });
}

void LocalSavedGames::Commit(const SavedGameInfo& game, std::string bytes, CommitAnswer answer) {
  switchboard.Post(Line::CloudUpload, [this, game, bytes = std::move(bytes), answer](bool reached) {
    // Built when the upload runs, so the modified time is that of the write, not of the call.
    const nlohmann::json header = {{"playedSeconds", game.playedSeconds},
                                   {"modified", now()},
                                   {"description", game.description},
                                   {"size", bytes.size()}};
    // The dumped header is one line, since JSON escapes line breaks inside strings; the first line
    // break in the file therefore ends it.
    const bool stored = reached && dataFolder.Replace(folder / game.name, header.dump() + '\n' + bytes);
    answer(stored ? SavedGameStatus::Success : SavedGameStatus::InternalError);
  });
}

void LocalSavedGames::Delete(const SavedGameInfo& game) {
  // Behind any upload that is still on its way, which would otherwise bring the game back.
  switchboard.Post(Line::CloudUpload, [path = folder / game.name](bool reached) {
    std::error_code ignored;
    if (reached) std::filesystem::remove(path, ignored);
  });
}

LocalSavedGames::Stored LocalSavedGames::Fetch(const std::string& name) const {
  if (!signedIn) return {.status = SavedGameStatus::AuthenticationError};
  // Refusing every slash and dot keeps the path inside the folder: "../x" and "slot.1" are both
  // bad input.
  if (name.empty() || name.find_first_of("/.") != std::string::npos) return {.status = SavedGameStatus::BadInputError};

  std::error_code error;
  // A game that was never saved opens successfully with just its name and no bytes. If the check
  // itself fails, the read below decides.
  if (!std::filesystem::exists(folder / name, error) && !error) return {SavedGameStatus::Success, {.name = name}, {}};

  // A file that was cut short must not pass for a smaller saved game, or for none.
  const std::string file = ReadFile(folder / name).value_or("");
  const std::size_t headerEnd = file.find('\n');
  if (headerEnd == std::string::npos) return {};
  try {
    const auto header = nlohmann::json::parse(file.substr(0, headerEnd));
    std::string bytes = file.substr(headerEnd + 1);
    // A header that says 10 with 7 bytes behind it gives the default result instead of the
    // shortened game.
    if (header.at("size") != bytes.size()) return {};
    // A field that is absent or of the wrong type throws, and ends in the catch below.
    const SavedGameInfo info{name, header.at("playedSeconds"), header.at("modified"), header.at("description")};
    return {SavedGameStatus::Success, info, std::move(bytes)};
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

}  // namespace platform::local
