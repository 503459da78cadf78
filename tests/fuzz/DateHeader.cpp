/*
 * Parses arbitrary text as an HTTP date and checks each accepted date against its text and the
 * server clock's conversion.
 */
#include "fuzz/Fuzzing.h"
#include "game/services/HttpDate.h"
#include "game/services/ServerTimeLoader.h"

void Try(const std::string& input) {
  engine::DateTime date;
  if (!Accepts([&] { date = Tolvane::ParseHttpDate(input); })) return;
  // In "Sun, 06 Nov 1994 08:49:37 GMT" the seven characters from 12 are "1994 08".
  Require(date.ToString("yyyy HH") == input.substr(12, 7).replace(4, 1, " "), "the year and hour are the header's");
  Require(Tolvane::ServerTimeLoader::CalculateUtcDateTime(date.ToUnixSeconds()) == date, "the clock can hold the date");
}
