/*
 * Reads a date by fixed columns and throws a FormatError when the text is too short, a digit is
 * missing or the month is unknown.
 */
#include "game/services/HttpDate.h"

#include <algorithm>
#include <array>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace Tolvane {
namespace {

// The seconds, the last part read, fill columns 23 and 24.
constexpr std::size_t kShortestDate = 25;
constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                      "jul", "aug", "sep", "oct", "nov", "dec"};

int Number(std::string_view digits) {
  int number = 0;
  for (const char digit : digits) {
    // Signs and blanks are refused too. The callers pass four digits at most, so the sum can't
    // overflow.
    if (digit < '0' || digit > '9') throw engine::FormatError("a digit was expected");
    number = number * 10 + (digit - '0');
  }
  return number;
}

int Month(std::string_view name) {
  // Case doesn't matter: "Nov" is found at index 10 and gives 11.
  const auto month = std::ranges::find(kMonths, engine::ToLower(name));
  if (month == kMonths.end()) throw engine::FormatError("the month is unknown");
  return static_cast<int>(month - kMonths.begin()) + 1;
}

}  // namespace

engine::DateTime ParseHttpDate(std::string_view text) {
  if (text.size() < kShortestDate) throw engine::FormatError("the date is too short");
  return {Number(text.substr(12, 4)), Month(text.substr(8, 3)),   Number(text.substr(5, 2)), Number(text.substr(17, 2)),
          Number(text.substr(20, 2)), Number(text.substr(23, 2)), engine::DateTimeKind::Utc};
}

}  // namespace Tolvane
